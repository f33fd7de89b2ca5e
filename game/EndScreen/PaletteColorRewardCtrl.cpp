/*
 * Fills the reward widget from the shop and challenge-progress data and builds the sequence that
 * opens a lock. Init has to run first: it picks the colour, works out which locks are on and which
 * of them belongs to the current level, and PlayUnlockAnim decides its steps from those fields.
 * The dissolve is split in two: the tween raises a float on the lock's material, and LateUpdate
 * turns that float into the lock's fill and alpha. Build makes the object tree and ties its parts
 * to the component's handles.
 */
#include "game/EndScreen/PaletteColorRewardCtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/UITweens.h"
#include "game/Data/ChallengeLevelProgressData.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"
#include "game/UI/UIForms/TemplateKit.h"

namespace EndScreen {

namespace {

constexpr const char* Atlas = "RewardUI_SA";

// Switches the picture's whole scene object, so a lock's number, built as its child, goes with it.
// An empty handle is skipped.
void Show(const eng::Handle<eng::Image>& image, bool on) {
    if (eng::Image* i = image.Get())
        i->GetSceneObject()->SetActive(on);
}

eng::RectTransform* RectOf(const eng::Handle<eng::Image>& image) {
    eng::Image* i = image.Get();
    return i ? i->GetRectTransform() : nullptr;
}

// Challenge level `level` (from 1) is finished; a level outside the record counts as not.
bool Finished(const Data::ChallengeLevelProgressData& progress, int level) {
    // Level 1 is entry 0. Level 0 gives index -1 and fails the range test before the list is read.
    int index = level - 1;
    return index >= 0 && index < static_cast<int>(progress.challengeLevelProgressList.size()) &&
           progress.challengeLevelProgressList[static_cast<size_t>(index)].isFinished;
}

} // namespace

// A service that was set beforehand is kept; the lookup runs only when there is none.
void PaletteColorRewardCtrl::Awake() {
    if (!dataService)
        dataService = FindMainService<IDataService>();
}

bool PaletteColorRewardCtrl::Init() {
    // Cleared first, so that after a failed Init PlayUnlockAnim returns an empty sequence,
    // whatever an earlier Init had found.
    m_HasColour = false;
    if (!dataService)
        return false;
    ShopData& shop = dataService->ShopData();
    int current = dataService->UserData().challengeLevel;
    auto listed = shop.challengeUnlockDic.find(current);
    const ShopData::PaletteColorData* colour =
        listed == shop.challengeUnlockDic.end() ? nullptr : shop.GetPaletteColorData(listed->second);
    // Two required levels are read below, so a colour with a shorter list is turned away like a
    // missing one.
    if (!colour || colour->challengeRequire.size() < 2) {
        eng::Log::Warning("No palette colour is unlocked by challenge level " + std::to_string(current));
        return false;
    }
    m_HasColour = true;
    int r1 = colour->challengeRequire[0];
    int r2 = colour->challengeRequire[1];
    const Data::ChallengeLevelProgressData& progress = dataService->ChallengeLevelProgressData();
    isLockOn1 = !Finished(progress, r1);
    isLockOn2 = !Finished(progress, r2);
    // With required levels 3 and 7, current level 3 targets lock 1; any other current level
    // targets lock 2.
    targetLockId = r1 == current ? 1 : 2;

    bool locked = !colour->unlocked;
    Show(cork, locked);
    if (eng::Image* liquid = water.Get()) {
        liquid->SetColor(colour->color);
        auto material = std::make_shared<eng::Material>("UI/Liquid");
        material->Name = colour->material;
        liquid->SetMaterial(material);
    }
    Show(lightFrame, !locked);
    Show(greyFrame, locked);
    if (eng::CanvasGroup* group = lockPart.Get())
        group->Alpha = locked ? 1.0f : 0.0f;
    const std::pair<const eng::Handle<eng::Image>*, bool> locks[] = {{&lock1, isLockOn1}, {&lock2, isLockOn2}};
    // Undoes what an earlier unlock left behind. Removing the material stops LateUpdate from
    // driving the lock, and fill and alpha go back to full.
    for (const auto& [lock, on] : locks) {
        Show(*lock, on);
        if (eng::Image* image = lock->Get()) {
            image->SetMaterial(nullptr);
            image->SetFillAmount(1.0f);
            image->SetAlpha(1.0f);
        }
    }
    const std::pair<const eng::Handle<eng::Text>*, int> numbers[] = {{&lockText1, r1}, {&lockText2, r2}};
    // The unlock tween leaves a number at double size and zero alpha, so scale and colour are both
    // put back.
    for (const auto& [label, number] : numbers)
        if (eng::Text* text = label->Get()) {
            text->SetText(std::to_string(number));
            text->GetTransform()->SetLocalScale({1, 1, 1});
            text->SetColor({1, 1, 1, 1});
        }
    // Two locks stand at -55 and 55; a single one stands at 0.
    bool both = isLockOn1 && isLockOn2;
    if (eng::RectTransform* r = RectOf(lock1))
        r->SetAnchoredPosition({both ? -LockOffsetX : 0.0f, 0});
    if (eng::RectTransform* r = RectOf(lock2))
        r->SetAnchoredPosition({both ? LockOffsetX : 0.0f, 0});
    return true;
}

eng::Sequence PaletteColorRewardCtrl::PlayUnlockAnim() {
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    // Progress is read at the moment of this call, so the current level must not be recorded as
    // finished yet, or the sequence comes back empty.
    if (!m_HasColour || !dataService ||
        Finished(dataService->ChallengeLevelProgressData(), dataService->UserData().challengeLevel))
        return s;
    bool first = targetLockId == 1;
    eng::Image* target = (first ? lock1 : lock2).Get();
    eng::Text* number = (first ? lockText1 : lockText2).Get();

    // 1. The lock of the level just won dissolves: its number swells and fades, then the lock goes.
    std::shared_ptr<eng::Material> material =
        dissolveMat ? dissolveMat->Instantiate() : std::make_shared<eng::Material>("UI/Dissolve");
    // The material goes on while the sequence is being built, not when it starts to play. The
    // template's material holds amount 0, which LateUpdate turns into full fill and alpha, so the
    // lock stays whole until the dissolve step. Working on an instance leaves dissolveMat itself
    // at 0 for the next unlock.
    if (target)
        target->SetMaterial(material);
    if (number) {
        s.Append(eng::TransformTweens::Scale(number->GetTransform(), 2.0f, 0.5f).SetEase(eng::Ease::InBack));
        s.Join(eng::UITweens::Fade(number, 0.0f, 0.5f).SetEase(eng::Ease::InBack));
    } else {
        // Holds the place of the number's tween, so the dissolve starts at 0.5 seconds with or
        // without a number.
        s.AppendInterval(0.5f);
    }
    // Added even when the lock picture is missing, so the next step starts at 1.5 seconds in
    // either case.
    s.Append(eng::UITweens::Float(material, DissolveAmount, 1.0f, 1.0f));

    // 2. The other lock takes the middle, or the colour is free: a pop and the bright frame.
    if (isLockOn1 && isLockOn2) {
        // The flags are still those Init set before the dissolve, so both being on means that one
        // lock remains afterwards.
        if (eng::RectTransform* other = RectOf(first ? lock2 : lock1))
            s.Append(eng::UITweens::AnchorPosX(other, 0.0f, 0.5f).SetEase(eng::Ease::OutBack));
    } else {
        // Taken before the pop is appended, so the callback falls inside the pop: a start at 1.5
        // seconds gives 1.7. Read after the append, the duration would already include the pop.
        float at = s.Duration();
        s.Append(eng::TransformTweens::PunchScale(GetTransform(), {0.1f, 0.1f, 0.1f}, 1.0f, 5, 1.0f));
        // The callback runs later, when the component may be gone; it holds a handle and looks the
        // component up then, instead of keeping a raw `this`.
        eng::Handle<PaletteColorRewardCtrl> self = this;
        s.InsertCallback(at + 0.2f, [self] {
            PaletteColorRewardCtrl* me = self.Get();
            if (!me)
                return;
            Show(me->lightFrame, true);
            if (eng::CanvasGroup* group = me->lockPart.Get())
                group->Alpha = 0.0f;
        });
    }
    return s;
}

void PaletteColorRewardCtrl::LateUpdate() {
    for (const auto& handle : {lock1, lock2})
        if (eng::Image* lock = handle.Get())
            if (const auto& material = lock->GetMaterial(); material && material->HasFloat(DissolveAmount)) {
                // Reached only for a lock whose material carries the dissolve float; other locks
                // keep the fill and alpha that Init gave them. At amount 0.4 the fill is 0.6 and
                // the alpha 0.8. At 1 the alpha is still 0.5, but the fill is 0, so nothing of the
                // lock remains.
                float amount = material->GetFloat(DissolveAmount);
                lock->SetFillAmount(1.0f - amount);
                lock->SetAlpha(1.0f - 0.5f * amount);
            }
}

// ---- Template ----------------------------------------------------------------------------------

namespace {

using namespace TemplateKit;

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = Box(scene, parent, "PaletteColorRewardCtrl", {0.5f, 0.5f}, {0, 0}, {300, 400});
    auto* ctrl = root->AddComponent<PaletteColorRewardCtrl>();
    ctrl->greyFrame = Picture(scene, root, "greyFrame", Atlas, "pt_frame_grey", {0.5f, 0.5f}, {0, 0}, {270, 360});
    ctrl->lightFrame = Picture(scene, root, "lightFrame", Atlas, "pt_frame_light", {0.5f, 0.5f}, {0, 0}, {270, 360});
    ctrl->water = Picture(scene, root, "water", Atlas, "pt_liquid", {0.5f, 0.5f}, {0, -14}, {112, 280});
    ctrl->pipe = Picture(scene, root, "pipe", Atlas, "pt_glass", {0.5f, 0.5f}, {0, -14}, {112, 280});
    ctrl->cork = Picture(scene, root, "cork", Atlas, "pt_cap", {0.5f, 0.5f}, {0, 112}, {112, 56});

    eng::SceneObject* locks = Box(scene, root, "lockPart", {0.5f, 0.5f}, {0, -50}, {240, 130});
    // One group over both locks lets Init and the unlock callback hide them together through a
    // single alpha.
    ctrl->lockPart = Group(locks);
    auto lock = [&](const char* name, const char* text, eng::Handle<eng::Image>& image, eng::Handle<eng::Text>& label) {
        eng::Image* picture = Picture(scene, locks, name, Atlas, "lock", {0.5f, 0.5f}, {0, 0}, {100, 117});
        // Filled from the foot, so the dissolve takes the lock away from the top down.
        picture->Type = eng::ImageType::Filled;
        picture->Method = eng::FillMethod::Vertical;
        picture->FillOrigin = static_cast<int>(eng::OriginVertical::Bottom);
        image = picture;
        label = Label(scene, picture->GetSceneObject(), text, "1", {0.5f, 0.5f}, {0, -18}, {90, 70}, 46);
    };
    // Both locks are built at the middle of lockPart; Init moves them apart when both are on.
    lock("lock1", "lockText1", ctrl->lock1, ctrl->lockText1);
    lock("lock2", "lockText2", ctrl->lock2, ctrl->lockText2);
    ctrl->dissolveMat = std::make_shared<eng::Material>("UI/Dissolve");
    ctrl->dissolveMat->SetFloat(PaletteColorRewardCtrl::DissolveAmount, 0.0f);
    return root;
}

} // namespace

void PaletteColorRewardCtrl::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has(Template))
        eng::TemplateRegistry::Instance().Register(Template, Build);
}

} // namespace EndScreen
