/*
 * Builds a tube from level data, answers touches on it and lays out its liquid each frame. The
 * units live twice, as handles in Container (index 0 is the top) and as children of the waters
 * group (last is the bottom), and the two orders must agree: counts and colours come from
 * Container, heights from the children. A touch is judged by the tube's status together with the
 * board's SelectedPipe, and ends in a selection, a cancel, a pour started by the board or running
 * pours cut short. Moves start from and return to initPos, so that field must hold the resting
 * place before a tube is selected.
 */
#include "game/GamePlay/Pipe.h"

// Set-up, derived values, state changes and touches of a tube.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Mask.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/SpecialPipeData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/EventExtension.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IGameService.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "game/Utility/VibrationService.h"

// ---- Life cycle -------------------------------------------------------------------------------

void Pipe::Awake() {
    // Services are looked up once and may be null, so their uses below test the pointer first.
    dataService = FindMainService<IDataService>();
    audioService = FindMainService<IAudioService>();
    gameService = FindMainService<IGameService>();
    dogService = FindMainService<IDogService>();
    // A provisional resting place; the Init methods replace it with the position the board gives.
    initPos = GetTransform()->LocalPosition();
    Rect = static_cast<eng::RectTransform*>(GetTransform());
    Cg = GetComponent<eng::CanvasGroup>();
    if (eng::SceneObject* coin = completeCoin.Get())
        completeCoinCg = coin->GetComponent<eng::CanvasGroup>();
    // Climbs three levels in all: the parent here, then two more in the loop. A shorter chain
    // leaves pipeCanvas unset.
    eng::SceneObject* third = GetSceneObject()->Parent();
    for (int i = 0; i < 2 && third; ++i)
        third = third->Parent();
    if (third)
        pipeCanvas = third->GetComponent<eng::Canvas>();
    // May still be null when the tube wakes before the board; Board() covers that case.
    pipeManager = PipeManager::I();
}

// The flag keeps a repeated enable from registering UpdateCloth twice, which would handle one
// completion event twice.
void Pipe::OnEnable() {
    if (MainServiceLocator::Exists() && !m_ListeningCloth) {
        MainServiceLocator::I().GetEvents().Register<ServiceEventData::CompletePipeData>(this, &Pipe::UpdateCloth);
        m_ListeningCloth = true;
    }
}

// The flag drops even when the locator is already gone, so a later enable can register with a new
// one.
void Pipe::OnDisable() {
    if (MainServiceLocator::Exists() && m_ListeningCloth)
        MainServiceLocator::I().GetEvents().UnRegister<ServiceEventData::CompletePipeData>(this, &Pipe::UpdateCloth);
    m_ListeningCloth = false;
}

void Pipe::OnDestroy() {
    // Running tweens are bound to this tube or its parts and die quietly with them; the ones
    // bound to nothing are killed here so they never reach a freed tube.
    selectTween.Kill();
    pourSq.Kill();
    receivingSq.Kill();
    marksSequence.Kill();
    // The id must be built exactly as in SetPipeHintAnim, or the endless hint loop is not found.
    eng::Tweens::Kill("PipeHintAnim" + std::to_string(ID));
}

void Pipe::LateUpdate() {
    LayoutWaters();
    // The cloth dissolves from the top down as its material's amount rises.
    if (eng::Image* cloth = clothImage.Get())
        if (const auto& material = cloth->GetMaterial(); material && material->HasFloat("_DissloveAmount")) {
            // An amount of 0.25 leaves a fill of 0.75 and an alpha of 0.875; at 1 the fill is 0
            // while the alpha stops at 0.5.
            float amount = material->GetFloat("_DissloveAmount");
            cloth->SetFillAmount(1.0f - amount);
            cloth->SetAlpha(1.0f - 0.5f * amount);
        }
}

// Prefers the board remembered in Awake and falls back to the current instance. The result can
// still be null, so callers check it.
PipeManager* Pipe::Board() const {
    PipeManager* board = pipeManager.Get();
    return board ? board : PipeManager::I();
}

// ---- Derived values ---------------------------------------------------------------------------

Water* Pipe::TopWater() const { return Container.empty() ? nullptr : Container.front().Get(); }

Water* Pipe::BottomWater() const { return Container.empty() ? nullptr : Container.back().Get(); }

// Counts the unbroken run of one colour from the top: types 3, 3, 1, 3 give 2, because the 1 ends
// the run. A dead handle ends it too.
int Pipe::TopWaterCount() const {
    Water* top = TopWater();
    if (!top)
        return 0;
    int total = 0;
    for (const auto& handle : Container) {
        Water* w = handle.Get();
        if (!w || w->type != top->type)
            break;
        total += w->count;
    }
    return total;
}

// The same run counted upwards from the bottom: types 3, 1, 1 give 2.
int Pipe::BottomWaterCount() const {
    Water* bottom = BottomWater();
    if (!bottom)
        return 0;
    int total = 0;
    for (auto it = Container.rbegin(); it != Container.rend(); ++it) {
        Water* w = it->Get();
        if (!w || w->type != bottom->type)
            break;
        total += w->count;
    }
    return total;
}

// Dead handles add nothing here, whereas HasWater goes by the size of Container alone. PipeEmpty
// takes its free room from this sum.
int Pipe::WaterCount() const {
    int total = 0;
    for (const auto& handle : Container)
        if (Water* w = handle.Get())
            total += w->count;
    return total;
}

// 0 can stand for an empty tube because AddWaters refuses types of 0 and below.
int Pipe::TopType() const {
    Water* top = TopWater();
    return top ? top->type : 0;
}

int Pipe::BottomType() const {
    Water* bottom = BottomWater();
    return bottom ? bottom->type : 0;
}

std::vector<int> Pipe::Types() const {
    std::vector<int> types;
    for (const auto& handle : Container)
        if (Water* w = handle.Get())
            types.push_back(w->type);
    return types;
}

float Pipe::GlassHeight() const {
    eng::Image* glass = pipeImage.Get();
    return glass ? glass->GetRectTransform()->GetRect().height : 0.0f;
}

// Height of one unit: a field of 0.88, a glass 400 high and a volume of 4 give 88. A volume of 0
// gives 0 instead of a division by zero.
float Pipe::UnitHeight() const {
    return maxVolume > 0 ? waterField * GlassHeight() / static_cast<float>(maxVolume) : 0.0f;
}

eng::Vector2 Pipe::PourPivot(int units) const {
    if (pourPivots.empty()) {
        eng::Log::Error("Tube " + std::to_string(ID) + " has no pour pivots; pouring about its top centre");
        return {0.5f, 0.99f};
    }
    int index = units - 1;
    int last = static_cast<int>(pourPivots.size()) - 1;
    // With four pivots, 5 units ask for index 4 and get 3, while 0 units ask for -1 and get 0.
    if (index < 0 || index > last) {
        int clamped = std::clamp(index, 0, last);
        eng::Log::Warning("Pour pivot " + std::to_string(index) + " is outside the skin's " +
                          std::to_string(pourPivots.size()) + " pivots; using " + std::to_string(clamped));
        index = clamped;
    }
    return pourPivots[static_cast<size_t>(index)];
}

// ---- Set-up -----------------------------------------------------------------------------------

void Pipe::InitNormalPipe(int id, eng::Vector3 localPos, const PipeData* pipeData, int currentMax) {
    ID = id;
    // A normal tube has a fixed full size of 4; currentMax below that means a shortened glass.
    // UpdatePipePiece then reads pourPivots, which must be filled beforehand as this method does
    // not set them.
    maxVolume = 4;
    currentMaxVolume = currentMax;
    GetTransform()->SetLocalPosition(localPos);
    initPos = localPos;
    Rect->SetPivot({0.5f, 0.99f});
    SetTap(false);
    HideCrossAndCheck();
    HideMarks();
    pipeProperty = PipeProperty::Default;
    if (!pipeData)
        return;
    // Runs are listed from the top down, since each is appended below the last: two of type 3
    // followed by one of type 1 give a Container of 3, 3, 1.
    for (const WaterData& run : pipeData->waterDatas)
        AddWaterToBottom(run.type, run.count);
    UpdatePipePiece();
}

// Picks the skin by maxVolume, so the caller must set that first. Without the data service or a
// matching skin the tube keeps its present images, pivots and water field.
void Pipe::ApplySpecialSkin() {
    if (!dataService)
        return;
    auto& skins = dataService->SpecialPipeData().specialPipeSkinDatas;
    // A negative skin number turns into a huge unsigned value here, so the single upper bound test
    // below rejects it as well.
    size_t number = static_cast<size_t>(SpecialPipeData::SkinNumberForVolume(maxVolume));
    if (number >= skins.size())
        return;
    const SpecialPipeSkinData& skin = skins[number];
    SetPipeImage(PipeManager::ResolveSprite(skin.PipeSprite), PipeManager::ResolveSprite(skin.MaskSprite),
                 PipeManager::ResolveSprite(skin.CorkFrontSprite), PipeManager::ResolveSprite(skin.CorkBackSprite));
    if (eng::Image* hint = pipeHintImage.Get()) {
        hint->SetSprite(PipeManager::ResolveSprite(skin.pipeHintImage));
        eng::RectTransform* r = hint->GetRectTransform();
        // Anchors at the parent's corners with zero offsets stretch the hint over its whole
        // parent; SetPipeHintAnim starts from the same rectangle.
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        r->SetOffsetMin({0, 0});
        r->SetOffsetMax({0, 0});
        hint->GetSceneObject()->SetActive(false);
    }
    // The pivots must be in place before UpdatePipePiece runs, which cuts a shortened glass at one
    // of them.
    pourPivots = skin.pourPivotArr;
    pourAnimOffset = skin.pourAnimOffset;
    UpdateWaterField(skin.waterField);
}

// Order matters here: maxVolume selects the skin, the skin brings the field and pivots, and the
// liquid and the cut of the glass come after both.
void Pipe::InitSpecialPipe(int id, const PipeData& pipeData, int currentMax) {
    ID = id;
    currentMaxVolume = currentMax;
    maxVolume = pipeData.maxVolume;
    GetTransform()->SetLocalPosition(pipeData.pipeOriginPos);
    initPos = pipeData.pipeOriginPos;
    // Set before SetTap(false) below, because a tap property shows the tap even when false is
    // passed.
    pipeProperty = pipeData.pipeProperty;
    Rect->SetPivot({0.5f, 0.99f});
    ApplySpecialSkin();
    for (const WaterData& run : pipeData.waterDatas)
        AddWaterToBottom(run.type, run.count);
    SetTap(false);
    HideCrossAndCheck();
    HideMarks();
    RevealWaters(false);
    UpdatePipePiece();
}

void Pipe::InitSpecialLevelAddPipe(int id, int maxVol, int currentMax, eng::Vector3 originPos) {
    ID = id;
    maxVolume = maxVol;
    // The usable volume cannot exceed the full one: 6 asked of a tube of 5 gives 5.
    currentMaxVolume = std::min(maxVol, currentMax);
    GetTransform()->SetLocalPosition(originPos);
    initPos = originPos;
    pipeProperty = PipeProperty::Default;
    Rect->SetPivot({0.5f, 0.99f});
    ApplySpecialSkin();
    SetTap(false);
    HideCrossAndCheck();
    HideMarks();
    UpdatePipePiece();
}

// A null sprite is still assigned but leaves the image's size alone. The hint is switched off, as
// its outline belonged to the former glass.
void Pipe::SetPipeImage(eng::Sprite* pipeSprite, eng::Sprite* pipeMask, eng::Sprite* pipeCorkFront,
                        eng::Sprite* pipeCorkBack) {
    auto apply = [](eng::Image* image, eng::Sprite* sprite) {
        if (!image)
            return;
        image->SetSprite(sprite);
        if (sprite)
            image->SetNativeSize();
    };
    apply(pipeImage.Get(), pipeSprite);
    apply(maskImage.Get(), pipeMask);
    apply(pipeCorkFrontImage.Get(), pipeCorkFront);
    apply(pipeCorkBackImage.Get(), pipeCorkBack);
    // The tube's own rectangle follows the glass, and can do so only after the sprite's native
    // size was applied above.
    if (eng::Image* glass = pipeImage.Get(); glass && pipeSprite)
        Rect->SetSizeDelta(glass->GetRectTransform()->SizeDelta());
    if (eng::Image* hint = pipeHintImage.Get())
        hint->GetSceneObject()->SetActive(false);
}

void Pipe::UpdateWaterField(float field) {
    waterField = field;
    UpdateAllWatersHeight();
}

// Needed after a change of field, volume or glass, since heights are stored in the units. A unit
// of count 1 in a volume of 4 with field 0.88 and a glass 400 high becomes 88.
void Pipe::UpdateAllWatersHeight() {
    for (const auto& handle : Container)
        if (Water* w = handle.Get())
            w->SetHeight(static_cast<float>(w->count) * waterField / static_cast<float>(maxVolume) * GlassHeight());
}

void Pipe::UpdatePipeCorkPos(eng::Vector2 frontPos, eng::Vector2 backPos) {
    corkFrontTargetPos = frontPos;
    corkBackTargetPos = backPos;
    if (eng::Image* front = pipeCorkFrontImage.Get())
        front->GetRectTransform()->SetAnchoredPosition(frontPos);
    if (eng::Image* back = pipeCorkBackImage.Get())
        back->GetRectTransform()->SetAnchoredPosition(backPos);
}

// Cuts the glass down to the usable volume and puts a rim line on the cut. At full size the fill
// is 1 and the rim is hidden.
void Pipe::UpdatePipePiece(bool) {
    float fill = 1.0f;
    eng::Vector2 pivot{0.5f, 1.0f};
    if (currentMaxVolume != maxVolume) {
        // For 3 usable units this is entry 2 of the table. If its y is 0.75, glass and mask are
        // filled to 0.75, and on a glass 400 high the rim sits at 300.
        pivot = PourPivot(currentMaxVolume);
        fill = pivot.y;
    }
    // Glass and mask take the same cut; with the mask left whole, liquid could show above the
    // shortened glass.
    for (eng::Image* image : {pipeImage.Get(), maskImage.Get()}) {
        if (!image)
            continue;
        image->Type = eng::ImageType::Filled;
        image->Method = eng::FillMethod::Vertical;
        image->FillOrigin = static_cast<int>(eng::OriginVertical::Bottom);
        image->SetFillAmount(fill);
    }
    eng::RectTransform* rim = pipeTop.Get();
    if (!rim)
        return;
    eng::Vector2 glassSize = pipeImage.Get() ? pipeImage->GetRectTransform()->GetRect().Size() : eng::Vector2{};
    rim->GetSceneObject()->SetActive(currentMaxVolume != maxVolume);
    if (currentMaxVolume != maxVolume) {
        rim->SetAnchoredPosition({0, pivot.y * glassSize.y});
        // The pivot's x is the distance from the left edge, mirrored to the right: a glass 100
        // wide with x 0.1 gives 80, plus 4 of overlap, so 84.
        rim->SetSizeDelta({glassSize.x * (0.5f - pivot.x) * 2.0f + 4.0f, 6.0f});
    } else {
        rim->SetSizeDelta({rim->SizeDelta().x, 6.0f});
    }
    if (auto* image = rim->GetComponent<eng::Image>())
        image->SetColor(PipeTopColor);
}

void Pipe::UpdateWaterColor() {
    for (const auto& handle : Container)
        if (Water* w = handle.Get())
            w->UpdateColorAndMat();
}

// Creates a single unit under the waters group but does not enter it in Container; AddWaters does
// that. Null means no group, or a template that yields no Water.
Water* Pipe::MakeWater(int type) {
    eng::SceneObject* group = waters.Get();
    if (!group)
        return nullptr;
    eng::SceneObject* object = GetSceneObject()->GetScene().Instantiate(waterTemplate, group);
    Water* water = object ? object->GetComponent<Water>() : nullptr;
    if (!water)
        return nullptr;
    water->pipe = this;
    water->count = 1;
    water->SetType(type);
    return water;
}

void Pipe::AddWaterToBottom(int type, int count) { AddWaters(type, count, false); }

void Pipe::AddWaterToTop(int type, int count) { AddWaters(type, count, true); }

// Each unit becomes an object of its own, so adding 3 makes three entries of count 1. If one
// cannot be made, the units added before it stay.
void Pipe::AddWaters(int type, int count, bool onTop) {
    if (type <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        Water* water = MakeWater(type);
        if (!water)
            return;
        water->UpdateWaterHeight();
        if (onTop) {
            // The wave stays the group's first child; the new top unit comes right after it.
            water->GetTransform()->SetSiblingIndex(1);
            Container.insert(Container.begin(), eng::Handle<Water>(water));
        } else {
            // The end of Container is the bottom, which must match the group's last water child,
            // where LayoutWaters starts stacking.
            Container.emplace_back(water);
        }
    }
}

// Drops the entry only. The unit's object stays in the group and is still stacked while active, so
// the caller has to hide or destroy it. A unit not in the list changes nothing.
void Pipe::RemoveWater(Water* water) {
    auto it = std::find_if(Container.begin(), Container.end(), [water](const auto& h) { return h == water; });
    if (it != Container.end())
        Container.erase(it);
}

void Pipe::ClearWater() {
    // Whatever is lifted goes down first: the liquid it was about to pour may be what leaves.
    if (PipeManager* board = Board())
        if (Pipe* selected = board->SelectedPipe.Get(); selected && selected != this)
            selected->PipeCanceled(false);
    // Snaps the tube to its resting place without a tween and clears its selection, even if it was
    // not the one lifted.
    PipeCanceled(false);
    for (const auto& handle : Container)
        if (Water* w = handle.Get())
            GetSceneObject()->GetScene().Destroy(w->GetSceneObject());
    // HasWater looks at the size of the list, so handles to destroyed units left here would still
    // count as liquid.
    Container.clear();
}

// Runs from LateUpdate, so changes made to heights, tilt or child order earlier in the frame are
// picked up in one place. Most writes are skipped when the value is already right.
void Pipe::LayoutWaters() {
    eng::SceneObject* group = waters.Get();
    if (!group)
        return;
    eng::Transform* t = group->GetTransform();
    // The liquid stays level while the glass turns around it; the mask clips it to the glass.
    if (t->RotationZ() != 0.0f)
        t->SetRotationZ(0.0f);
    auto* groupRect = static_cast<eng::RectTransform*>(t);
    // The column reaches past the glass's length on both sides of its foot, so however far the
    // glass leans the mask finds liquid to show up to the level line, as far as the mouth.
    eng::Rect glass = maskImage.Get() ? maskImage->GetRectTransform()->GetRect() : eng::Rect{};
    // A glass 100 by 400 asks for a column 1000 wide. The width only grows here, so a smaller skin
    // keeps the wider column.
    float reach = 2.0f * (glass.width + glass.height);
    if (groupRect->SizeDelta().x < reach)
        groupRect->SetSizeDelta({reach, groupRect->SizeDelta().y});
    // On a glass 100 wide a pivot of 0 gives -50, the left corner, 0.5 gives 0 and 1 gives 50.
    float x = (m_LiquidPivotX - 0.5f) * glass.width;
    if (groupRect->AnchoredPosition().x != x)
        groupRect->SetAnchoredPositionX(x);
    // Units stack from the bottom child (the bottom unit) up.
    float y = 0.0f;
    // Counts down from the last child without the unsigned index wrapping below 0. Three units of
    // 88 land at 0, 88 and 176 and leave y at 264, the surface. Inactive children and those
    // without a Water, such as the wave, take no room.
    for (size_t i = group->ChildCount(); i-- > 0;) {
        eng::SceneObject* child = group->GetChild(i);
        if (!child->ActiveSelf() || !child->GetComponent<Water>())
            continue;
        auto* r = static_cast<eng::RectTransform*>(child->GetTransform());
        if (r->AnchoredPosition().y != y)
            r->SetAnchoredPositionY(y);
        y += r->SizeDelta().y;
    }
    // Liquid that leaves over the lip reaches it: the column's colour fills up to the mouth.
    float fill = LipAbove(y);
    if (eng::Image* image = pourFill.Get()) {
        eng::SceneObject* object = image->GetSceneObject();
        if (object->ActiveSelf() != (fill > 0.0f))
            object->SetActive(fill > 0.0f);
        if (fill > 0.0f) {
            auto* r = image->GetRectTransform();
            r->SetAnchoredPositionY(y);
            r->SetSizeDelta({r->SizeDelta().x, fill});
            if (Water* top = TopWater())
                image->SetColor(top->color);
        }
    }
    // From here on y is the visible surface, so the wave and the crown sit at the lip during a
    // pour and on the top unit otherwise.
    y += fill;
    // The wave rides on the surface.
    if (eng::Image* w = wave.Get())
        if (auto* r = w->GetRectTransform(); r->AnchoredPosition().y != y)
            r->SetAnchoredPositionY(y);
    // A falling stream throws up a small crown where it meets the liquid.
    if (eng::Image* crown = splash.Get()) {
        WaterLine* line = waterLine.Get();
        // The crown needs both a running stream and liquid to land in; an empty tube shows none
        // until its first unit arrives.
        bool on = line && line->GetSceneObject()->ActiveSelf() && HasWater();
        eng::SceneObject* object = crown->GetSceneObject();
        if (object->ActiveSelf() != on)
            object->SetActive(on);
        if (on) {
            auto* r = crown->GetRectTransform();
            r->SetAnchoredPosition({0, y});
            // The sine swings about four times a second and drives both scales: the width between
            // 0.92 and 1.08, the height between 0.65 and 1.05.
            float beat = std::sin(static_cast<float>(eng::Time::GameTime()) * 26.0f);
            r->SetLocalScale({1.0f + 0.08f * beat, 0.85f + 0.2f * beat, 1});
            if (line->img.Get())
                crown->SetColor(line->img->GetColor());
        }
    }
}

// Measures in the group's own space, which LayoutWaters has just levelled, so the difference in y
// is a true vertical gap. A lip at 300 over a column of 264 gives 36; a column already above the
// lip gives 0.
float Pipe::LipAbove(float columnTop) const {
    if (status != PipeStatusEnum::Pouring || ShowTap)
        return 0.0f;
    eng::RectTransform* mask = maskRect.Get();
    eng::SceneObject* group = waters.Get();
    if (!mask || !group)
        return 0.0f;
    // The inner rim on the pouring side: the first or last point of the glass's inside outline.
    bool left = m_LiquidPivotX < 0.5f;
    // Falls back to the upper corner of the mask's rectangle when the mask has no outline.
    eng::Vector2 lip{left ? 0.0f : 1.0f, 1.0f};
    if (const auto* clip = mask->GetComponent<eng::Mask>(); clip && !clip->Outline.empty())
        lip = left ? clip->Outline.front() : clip->Outline.back();
    eng::Rect r = mask->GetRect();
    // Outline points are fractions of the rectangle, so they are scaled to it before going through
    // world space into the group's space.
    eng::Vector2 world = mask->LocalToWorldMatrix().TransformPoint({r.x + lip.x * r.width, r.y + lip.y * r.height});
    eng::Vector2 inGroup = group->GetTransform()->WorldToLocalMatrix().TransformPoint(world);
    return std::max(0.0f, inGroup.y - columnTop);
}

// A request to show counts only for a tube with liquid that is not completed. Tap tubes and tap
// levels override the request, so there even SetTap(false) leaves the tap on.
void Pipe::SetTap(bool value) {
    eng::SceneObject* tapObject = tap.Get();
    if (!tapObject)
        return;
    // Placed by world position, so the tap need not share a parent with its marker.
    if (eng::Transform* at = tapPos.Get())
        tapObject->GetTransform()->SetPosition(at->Position());
    bool show = value && HasWater() && status != PipeStatusEnum::Completed;
    PipeManager* board = Board();
    bool tapLevel = board && board->IsTapLevel();
    if (pipeProperty == PipeProperty::TapPipe || pipeProperty == PipeProperty::HideWithTapPipe || tapLevel)
        show = true;
    tapObject->SetActive(show);
}

void Pipe::ShowCheck() { SetPourHint(true, false); }

void Pipe::ShowCross() { SetPourHint(false, true); }

void Pipe::HideCrossAndCheck() { SetPourHint(false, false); }

void Pipe::SetPourHint(bool checkOn, bool crossOn) {
    if (check.Get())
        check->SetActive(checkOn);
    if (cross.Get())
        cross->SetActive(crossOn);
}

// Starts or stops an endless glow around the glass, found again by an id made from ID. Changing ID
// while it runs would leave it out of reach of this method.
void Pipe::SetPipeHintAnim(bool isOn) {
    std::string id = "PipeHintAnim" + std::to_string(ID);
    eng::Image* hint = pipeHintImage.Get();
    if (!isOn) {
        eng::Tweens::Kill(id);
        if (hint)
            hint->GetSceneObject()->SetActive(false);
        return;
    }
    if (!hint)
        return;
    eng::RectTransform* r = hint->GetRectTransform();
    auto reset = [r, hint] {
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        r->SetOffsetMin({0, 0});
        r->SetOffsetMax({0, 0});
        hint->SetColor({1, 1, 1, 0});
    };
    hint->GetSceneObject()->SetActive(true);
    reset();
    // Ends an earlier loop first, so a second call does not leave two sequences driving the same
    // image.
    eng::Tweens::Kill(id);
    // The step callback outlives this call and may run after the image is gone, so it holds a
    // handle, whereas reset, used at once, can keep raw pointers.
    eng::Handle<eng::Image> h = hint;
    // One round lasts 3 seconds: a pause of 1, a fade in of 1, then 1 in which the hint grows by
    // 24 on every side while fading out.
    eng::Sequence::Create()
        .AppendInterval(1.0f)
        .Append(eng::UITweens::Fade(hint, 1.0f, 1.0f).SetEase(eng::Ease::Linear))
        .Append(eng::UITweens::OffsetMax(r, {24, 24}, 1.0f).SetEase(eng::Ease::Linear))
        .Join(eng::UITweens::OffsetMin(r, {-24, -24}, 1.0f).SetEase(eng::Ease::Linear))
        .Join(eng::UITweens::Fade(hint, 0.0f, 1.0f).SetEase(eng::Ease::Linear))
        .OnStepComplete([h] {
            // Back to the glass's size and fully clear, so the next round starts from the same
            // state.
            if (eng::Image* img = h.Get()) {
                eng::RectTransform* rr = img->GetRectTransform();
                rr->SetOffsetMin({0, 0});
                rr->SetOffsetMax({0, 0});
                img->SetColor({1, 1, 1, 0});
            }
        })
        .SetLoops(-1)
        .SetTarget(eng::Handle<eng::Object>(hint))
        .SetId(id);
}

// ---- Touch and state ----------------------------------------------------------------------------

void Pipe::OnPointerDown(eng::PointerEventData&) {
    // A touch while the input lock is held (a screen on its way in or out) is not a move.
    if (UIManagerExtension::LockCount() > 0)
        return;
    // The input lock is tested only on this path; code that calls the overload without event data
    // bypasses it.
    OnPointerDown();
}

void Pipe::PlayClick() {
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_pipe_click, 0.0f, 1.0f);
}

bool Pipe::Covered() const {
    const eng::CanvasGroup* cloth = clothCg.Get();
    return ClothType > 0 || (cloth && cloth->BlocksRaycasts);
}

// The status decides what a touch means. Receiving, Selected and Normal are handled; in other
// states the touch moves nothing but still resets the pause counter.
void Pipe::OnPointerDown() {
    if (Covered())
        return;
    PipeManager* board = Board();
    if (!board)
        return;
    // With the daily challenge's moves used up, 10 made of 10 for example, a tube cannot even be
    // lifted.
    if (gameService && gameService->GameMode() == GameMode::DailyChallenge &&
        gameService->MoveStackCount() >= gameService->MaxMove())
        return;
    Pipe* selected = board->SelectedPipe.Get();
    switch (status) {
    // A tube still being filled can take another pour from the selected one. If that pour is not
    // allowed, or nothing is selected, the pours into it are finished at once.
    case PipeStatusEnum::Receiving:
        if (selected) {
            board->TargetPipe = this;
            if (board->CheckCanPour(selected, this)) {
                board->StartPouring();
            } else {
                selected->PipeCanceled(true);
                board->TargetPipe.Reset();
                StopPouringPipes();
            }
        } else {
            StopPouringPipes();
        }
        break;
    case PipeStatusEnum::Selected:
        PipeCanceled(true);
        board->CheckAndSetPipeHintAnim();
        PlayClick();
        break;
    case PipeStatusEnum::Normal:
        if (selected) {
            board->TargetPipe = this;
            if (board->CheckCanPour(selected, this)) {
                board->StartPouring();
                break;
            }
            // Must come before PipeSelected below: cancelling clears the board's SelectedPipe and
            // would wipe out the new selection. The touched tube is then lifted instead, unless it
            // is empty.
            selected->PipeCanceled(true);
            board->TargetPipe.Reset();
            if (!HasWater())
                break;
        } else if (!HasWater()) {
            break;
        }
        board->RegisterDrag(this);
        PipeSelected();
        board->KillAllPipeHintAnim();
        PlayClick();
        break;
    default:
        break;
    }
    // The early returns above, for a cloth, no board or no moves left, do not reach this.
    if (gameService)
        gameService->ResetLevelPauseCounter();
}

// On level 1 of the normal mode it also moves the guiding finger to the other tube: tube 0 points
// to 1, any other to 0.
void Pipe::PipeSelected() {
    PipeManager* board = Board();
    if (board && board->PlayerLevel() == 1 && board->CurrentGameMode() == GameMode::Normal) {
        if (GameUIForm* ui = board->GameUI()) {
            Pipe* other = board->PipeAt(ID == 0 ? 1 : 0);
            if (eng::SceneObject* finger = ui->ClickAnim.Get(); finger && other) {
                eng::Vector3 p = other->GetTransform()->Position();
                finger->GetTransform()->SetPosition({p.x, p.y - 1.0f, p.z});
            }
            if (eng::Text* text = ui->GuideText.Get())
                text->SetAlpha(1.0f);
        }
    }
    status = PipeStatusEnum::Selected;
    if (board)
        board->SelectedPipe = this;
    // Lifting and lowering share this tween; a lowering still under way would otherwise pull
    // against the lift.
    selectTween.Kill();
    // The goal is counted from initPos and not from the present position, so quick repeated
    // touches do not make the tube climb further.
    selectTween = eng::TransformTweens::LocalMove(GetTransform(), initPos + eng::Vector3{0, 50, 0}, 0.2f);
    if (board)
        board->TryShowPourHints(this);
    ForceShowTopWater();
    MoveToFront();
    VibrationService::AndroidVibrateHeavyClick();
}

// Clears the board's selection whichever tube it holds and forces the status to Normal, whatever
// it was. Call it on the lifted tube, or that one stays up without being selected.
void Pipe::PipeCanceled(bool anim) {
    PipeManager* board = Board();
    if (board && board->PlayerLevel() == 1)
        if (GameUIForm* ui = board->GameUI())
            if (eng::Text* text = ui->GuideText.Get())
                text->SetAlpha(0.0f);
    if (board) {
        // Tested before the reset below, since afterwards there is no telling whether a selection
        // had put hints up.
        if (board->SelectedPipe.Get())
            board->HideCanPourHints();
        board->SelectedPipe.Reset();
    }
    status = PipeStatusEnum::Normal;
    selectTween.Kill();
    if (anim)
        selectTween = eng::TransformTweens::LocalMove(GetTransform(), initPos, 0.2f);
    else
        GetTransform()->SetLocalPosition(initPos);
    UpdateNewPipeMark(anim);
}

// Finishes the pours coming into this tube, then its own. The loop ends because each pass shortens
// the list: a dead handle is erased, and a live pourer leaves during StopPipe or is taken out by
// the check after it.
void Pipe::StopPouringPipes() {
    while (!pouringPipes.empty()) {
        Pipe* first = pouringPipes.front().Get();
        if (!first) {
            pouringPipes.erase(pouringPipes.begin());
            continue;
        }
        size_t before = pouringPipes.size();
        first->StopPipe();
        // A pourer that could not leave the list (its pour already ended) must not hold us here.
        if (pouringPipes.size() == before && !pouringPipes.empty() && pouringPipes.front() == first)
            pouringPipes.erase(pouringPipes.begin());
    }
    StopPipe();
    if (PipeManager* board = Board()) {
        board->UpdateAllWaterHeight();
        if (GameUIForm* ui = board->GameUI())
            ui->SetTopButtons(true);
    }
}

// Jumps a pour to its end instead of killing it, so the sequences' final values and callbacks
// still take effect, then puts the tube back upright at rest.
void Pipe::StopPipe() {
    if (status == PipeStatusEnum::Preparing) {
        // The pour's start has not been reported yet in this state, so it is done by hand before
        // the target's receiving side is completed.
        OnPourStart();
        if (Pipe* g = target.Get())
            g->receivingSq.Complete();
    }
    if (status == PipeStatusEnum::Pouring)
        if (Pipe* g = target.Get())
            g->receivingSq.Complete();
    // Set before pourSq is completed, so a status its callbacks assign is kept. A completed tube
    // stays completed and does not become selectable again.
    if (status != PipeStatusEnum::Completed)
        status = PipeStatusEnum::Normal;
    pourSq.Complete();
    // The pose is restored after the sequence has written its last values, otherwise the tilt or
    // pour pivot could remain.
    Rect->SetPivot({0.5f, 0.99f});
    GetTransform()->SetLocalPosition(initPos);
    GetTransform()->SetLocalEulerAngles({0, 0, 0});
    if (eng::SceneObject* group = waters.Get())
        group->GetTransform()->SetLocalScale({1, 1, 1});
    // Centres the column again; the next LayoutWaters turns this into an x of 0.
    m_LiquidPivotX = 0.5f;
    if (eng::Image* w = wave.Get()) {
        // Tweens may be bound to the transform or to the image, so both targets are killed before
        // the scale is written. A y scale of 0 flattens the wave out of sight.
        eng::Tweens::Kill(eng::Handle<eng::Object>(w->GetTransform()));
        eng::Tweens::Kill(eng::Handle<eng::Object>(w));
        w->GetTransform()->SetLocalScale({1, 0, 1});
    }
}

// Changes the order among siblings, so a tube's child index says nothing lasting about which tube
// it is; use ID for that.
void Pipe::MoveToFront() { GetTransform()->SetAsLastSibling(); }

void Pipe::Vibrate() { VibrationService::AndroidVibrateHeavyClick(); }
