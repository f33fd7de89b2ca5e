/*
 * Keeps a unit's logical state (type, count, hidden flag) and pushes it to the image and rect.
 * Colour and material are remembered even while the unit is hidden, so revealing it needs no new
 * lookup. Heights come from the owning tube's unit height times count, either set at once or
 * tweened. Setting the count alone does not resize the bar; UpdateWaterHeight or ChangeCount does
 * that.
 */
#include "game/Systems/Water.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "game/GamePlay/BoardServices.h"
#include "game/GamePlay/Pipe.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"

void Water::Awake() {
    dataService = FindMainService<IDataService>();
    rect = static_cast<eng::RectTransform*>(GetTransform());
    image = GetComponent<eng::Image>();
    // Tube -> mask -> liquid group -> unit.
    eng::SceneObject* third = GetSceneObject()->Parent();
    // One step up was taken above and two more follow here; a shorter chain leaves pipe null and
    // the unit height 0.
    for (int i = 0; i < 2 && third; ++i)
        third = third->Parent();
    pipe = third ? third->GetComponent<Pipe>() : nullptr;
    SetHeight(UnitHeight());
}

float Water::UnitHeight() const {
    Pipe* owner = pipe.Get();
    return owner ? owner->UnitHeight() : 0.0f;
}

float Water::GetHeight() const {
    eng::RectTransform* r = rect.Get();
    return r ? r->SizeDelta().y : 0.0f;
}

void Water::SetHeight(float height) {
    if (eng::RectTransform* r = rect.Get())
        r->SetSizeDelta({r->SizeDelta().x, height});
}

void Water::SetType(int newType) {
    type = newType;
    // Types count from 1 and palette entries from 0: type 3 uses entry 2, and type 0 becomes -1,
    // which is invisible without a log line.
    SetColor(type - 1);
}

void Water::SetColor(int colorId) {
    eng::Image* img = image.Get();
    PipeManager* board = PipeManager::I();
    // Without a board the palette counts as empty, so even a valid id is logged and draws nothing.
    int paletteSize = board ? static_cast<int>(board->colorList.colorList.size()) : 0;
    if (colorId < 0 || colorId >= paletteSize) {
        if (colorId >= 0)
            eng::Log::Error("Colour id " + std::to_string(colorId + 1) + " is outside the palette of " +
                            std::to_string(paletteSize) + " colours; the unit draws no colour");
        material.reset();
        color = eng::Color(0, 0, 0, 0);
        if (img) {
            img->SetMaterial(nullptr);
            img->SetColor(color);
        }
        return;
    }
    color = board->colorList.colorList[static_cast<size_t>(colorId)].color;
    material = board->MaterialOf(colorId + 1);
    if (img) {
        img->SetColor(m_Hidden ? HiddenColor : color);
        img->SetMaterial(m_Hidden ? nullptr : material);
    }
}

void Water::UpdateColorAndMat() { SetColor(type - 1); }

void Water::UpdateWaterHeight() { SetHeight(UnitHeight() * static_cast<float>(count)); }

void Water::UpdateWaterHeight(float forceUnitHeight) { SetHeight(static_cast<float>(count) * forceUnitHeight); }

eng::Tween Water::ChangeHeight(float height, float duration) {
    // The tween may outlive the unit, so its callbacks go through a handle and do nothing once the
    // unit is gone.
    eng::Handle<Water> self = this;
    return eng::Tween::To(
               eng::Handle<eng::Object>(this), [self] { return self.Get() ? self->GetHeight() : 0.0f; },
               [self](float h) {
                   if (Water* w = self.Get())
                       w->SetHeight(h);
               },
               height, duration)
        .SetEase(eng::Ease::Linear);
}

eng::Tween Water::ChangeCount(int delta, float duration) {
    recievingSq.Kill();
    // The count changes at once, the height follows. With unit height 40 and count 1, a delta of 2
    // aims at 120; another 1 midway aims at 160 from the height reached.
    count += delta;
    recievingSq = ChangeHeight(UnitHeight() * static_cast<float>(count), duration);
    return recievingSq;
}

void Water::HideColor(bool animate) { ShowAs(true, animate); }

void Water::ShowColor(bool animate) { ShowAs(false, animate); }

void Water::ShowAs(bool hidden, bool animate) {
    // A fade still running would keep writing its old target over the new colour.
    revealColorTween.Kill();
    // Stored before the image check, so SetColor respects it later.
    m_Hidden = hidden;
    eng::Image* img = image.Get();
    if (!img)
        return;
    // A hidden unit is flat grey: its liquid material would show through.
    img->SetMaterial(hidden ? nullptr : material);
    eng::Color target = hidden ? HiddenColor : color;
    if (animate)
        revealColorTween = eng::UITweens::Color(img, target, 0.2f);
    else
        img->SetColor(target);
}
