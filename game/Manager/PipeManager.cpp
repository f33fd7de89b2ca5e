/*
 * Builds the board of tubes, lays it out, dresses it, and judges pours, wins and dead ends. Awake
 * fetches the services and makes PipeStandard, the template whose look normal tubes copy. The
 * level set-ups append to Pipes, so Init has to clear the old board first; a tube's id is its
 * index in that list. A pour runs from SelectedPipe to TargetPipe through GetPourCount and
 * StartPouring, and finished tubes lead to the win checks through onPipeComplete and the
 * CompletePipeData event. Tubes are held by handles that can be empty, so they are tested before
 * use.
 */
#include "game/Manager/PipeManager.h"

// Sections: life cycle - context - set-up and layout - skins and colours - whole-board
// refreshes - pour rule, win, dead end and hints.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "game/Data/NewLevelData.h"
#include "game/Data/SpecialLevelData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/SpriteAtlasManager.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/IAudioService.h"
#include "game/Service/ICountDownService.h"
#include "game/Utility/PublicPara.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "game/Utility/VibrationService.h"

// ---- Life cycle -------------------------------------------------------------------------------

void PipeManager::Awake() {
    MonoSingleton<PipeManager>::Awake();
    // The class copes with a null in any of these: the context getters below then answer with
    // defaults such as Normal mode, level 0 and cork on.
    dataService = FindMainService<IDataService>();
    firebaseService = FindMainService<IFirebaseService>();
    gameService = FindMainService<IGameService>();
    audioService = FindMainService<IAudioService>();
    countDownService = FindMainService<ICountDownService>();
    dragSystem = std::make_unique<DragSystem>();
    // If this fails, PipeStandard stays empty: PipeHeight then answers 1 and MakePipe hands out
    // tubes without a copied look.
    eng::SceneObject* standard = GetSceneObject()->GetScene().Instantiate(pipeTemplate, GetSceneObject());
    if (standard) {
        // The skinned template: it is copied, never shown.
        standard->SetName("PipeStandard");
        standard->GetTransform()->SetPosition({0, 200, 0});
        standard->SetActive(false);
        PipeStandard = standard->GetComponent<Pipe>();
    }
    // The canvas is expected exactly two levels up. If the board is moved in the hierarchy,
    // gameUICanvas stays empty and the win streamers are sorted as if the canvas had order 0.
    if (eng::SceneObject* parent = GetSceneObject()->Parent())
        if (eng::SceneObject* grand = parent->Parent())
            gameUICanvas = grand->GetComponent<eng::Canvas>();
    if (dataService)
        colorList.SetColorList(dataService->ShopData().GetCurrentPaletteData());
    // Reached without a data service and also when the shop's palette is empty; the built-in first
    // palette then fills in, with one shared material name.
    if (colorList.colorList.empty())
        for (const eng::Color& c : PublicPara::PaletteColor[0])
            colorList.colorList.push_back(ColorAndMat{c, "Liquid"});
    // The cast is not checked, so the board has to sit on an object whose transform is a
    // RectTransform.
    PlayAreaRect = static_cast<eng::RectTransform*>(GetTransform());
}

void PipeManager::Start() {
    // The action holds a handle and not a plain this, so it does nothing if it is called after the
    // board has gone.
    onPipeComplete.push_back([h = eng::Handle<PipeManager>(this)] {
        if (PipeManager* board = h.Get())
            board->CheckWinAndGoOn();
    });
}

void PipeManager::OnEnable() {
    // The flag keeps the board to one registration. Without a locator it stays false, and the next
    // enabling tries again.
    if (MainServiceLocator::Exists() && !m_Listening) {
        MainServiceLocator::I().GetEvents().Register<ServiceEventData::CompletePipeData>(
            this, &PipeManager::CheckWinAfterCompleteEffect);
        m_Listening = true;
    }
}

void PipeManager::OnDisable() {
    // At shutdown the locator may be gone before the board; there is nothing to unregister from
    // then, and the flag is cleared either way.
    if (MainServiceLocator::Exists() && m_Listening)
        MainServiceLocator::I().GetEvents().UnRegister<ServiceEventData::CompletePipeData>(
            this, &PipeManager::CheckWinAfterCompleteEffect);
    m_Listening = false;
}

void PipeManager::OnDestroy() {
    KillAllPipeLoopParticle();
    // Stops a win sequence that is still in its 0.7 second wait, so a destroyed board does not go
    // on to report the win.
    eng::Tweens::Kill("checkWinAndGoOn");
}

// ---- Context ----------------------------------------------------------------------------------

GameMode PipeManager::CurrentGameMode() const { return gameService ? gameService->GameMode() : GameMode::Normal; }

int PipeManager::PlayerLevel() const { return dataService ? dataService->UserData().Level : 0; }

bool PipeManager::CorkSetting() const { return dataService ? dataService->SettingsData().cork : true; }

bool PipeManager::CompleteEffectSetting() const {
    return dataService ? dataService->SettingsData().pipeCompleteEffect : true;
}

GameUIForm* PipeManager::GameUI() const { return GetSceneObject()->GetComponentInParent<GameUIForm>(true); }

Pipe* PipeManager::PipeAt(int id) const {
    // An id out of range gives null, just as a tube that no longer exists does, so callers need
    // one test only.
    if (id < 0 || id >= static_cast<int>(Pipes.size()))
        return nullptr;
    return Pipes[static_cast<size_t>(id)].Get();
}

eng::Color PipeManager::ColorOf(int type) const {
    // Colour ids count from 1: id 3 reads entry 2. Id 0, which PipesToIntArr writes for an empty
    // unit, becomes -1 and is turned away below.
    int index = type - 1;
    if (index < 0 || index >= static_cast<int>(colorList.colorList.size())) {
        eng::Log::Error("Colour id " + std::to_string(type) + " is outside the palette of " +
                        std::to_string(colorList.colorList.size()) + " colours; drawing no colour");
        return {0, 0, 0, 0};
    }
    return colorList.colorList[static_cast<size_t>(index)].color;
}

std::shared_ptr<eng::Material> PipeManager::MaterialOf(int type) const {
    // One cache for the whole process, keyed by material name: colours with the same name share
    // one material, and a change of palette reuses those already made.
    static std::map<std::string, std::shared_ptr<eng::Material>> materials;
    int index = type - 1;
    if (index < 0 || index >= static_cast<int>(colorList.colorList.size()))
        return nullptr;
    const std::string& name = colorList.colorList[static_cast<size_t>(index)].mat;
    auto& material = materials[name];
    if (!material) {
        material = std::make_shared<eng::Material>("UI/Liquid");
        material->Name = name;
    }
    return material;
}

float PipeManager::PipeHeight() const {
    Pipe* standard = PipeStandard.Get();
    // HandleScale divides by this height, so the answer without a template is 1 and not 0.
    return standard && standard->Rect.Get() ? standard->Rect->GetRect().height : 1.0f;
}

// ---- Set-up and layout ------------------------------------------------------------------------

void PipeManager::Init() {
    eng::Scene& scene = GetSceneObject()->GetScene();
    // The template is not in Pipes and survives, ready for the next board.
    for (const auto& handle : Pipes)
        if (Pipe* pipe = handle.Get())
            scene.Destroy(pipe->GetSceneObject());
    Pipes.clear();
    // These handles name tubes of the old board; cleared, they cannot carry a selection or a drag
    // over into the new level.
    SelectedPipe.Reset();
    TargetPipe.Reset();
    if (dragSystem)
        dragSystem->DragingPipe.Reset();
    // The board's effects play over the screen the board is on, in its canvas units.
    if (eng::Canvas* screen = eng::Canvas::Of(GetSceneObject()))
        ParticleManager::I().ShowOver(*screen);
}

Pipe* PipeManager::MakePipe(const std::string& templatePath, bool fromStandard) {
    // The new tube is a child of the board but not yet in Pipes. The caller initialises it and
    // appends it, and has to handle null when the template or its Pipe component is missing.
    eng::SceneObject* object = GetSceneObject()->GetScene().Instantiate(templatePath, GetSceneObject());
    Pipe* pipe = object ? object->GetComponent<Pipe>() : nullptr;
    if (!pipe)
        return nullptr;
    Pipe* standard = PipeStandard.Get();
    // Normal tubes ask for the copied look; special-level tubes pass false and keep what the
    // template resource gives them.
    if (fromStandard && standard) {
        // A copy of the skinned template: its pictures and geometry.
        pipe->SetPipeImage(standard->pipeImage.Get() ? standard->pipeImage->GetSprite() : nullptr,
                           standard->maskImage.Get() ? standard->maskImage->GetSprite() : nullptr,
                           standard->pipeCorkFrontImage.Get() ? standard->pipeCorkFrontImage->GetSprite() : nullptr,
                           standard->pipeCorkBackImage.Get() ? standard->pipeCorkBackImage->GetSprite() : nullptr);
        pipe->pourAnimOffset = standard->pourAnimOffset;
        pipe->pourPivots = standard->pourPivots;
        pipe->UpdateWaterField(standard->waterField);
        pipe->UpdatePipeCorkPos(standard->corkFrontTargetPos, standard->corkBackTargetPos);
        pipe->corkType = standard->corkType;
    }
    return pipe;
}

float PipeManager::HandleScale(int n) {
    if (Pipe* standard = PipeStandard.Get())
        standard->GetTransform()->SetLocalScale({1, 1, 1});
    // The wanted scale depends on the number of tubes: 1.09 for 12, 1.05 for 13 or 14, 1 for 15 or
    // 16, 0.8 for 17 or 18.
    float a = 1.09f;
    if (n == 13 || n == 14)
        a = 1.05f;
    else if (n == 15 || n == 16)
        a = 1.0f;
    else if (n == 17 || n == 18)
        a = 0.8f;
    float area = PlayAreaRect.Get() ? PlayAreaRect->GetRect().height : 0.0f;
    // The largest scale at which two rows and the gap between them fit the play area. With an area
    // of 1000, a gap of 100 and tubes 450 high it is 900 * 0.5 / 450 = 1, which then wins over a
    // wanted 1.09.
    float b = (area - intervalY) * 0.5f / PipeHeight();
    return std::min(a, b);
}

eng::Vector3 PipeManager::GetNormalPipePos(int n, int i) {
    float s = HandleScale(n);
    float h = PipeHeight();
    int m = n, k = i;
    // Read as top edges, the heights centre the board on zero: a single row reaches from half a
    // tube above to half a tube below, and two rows leave half the gap on each side.
    float y = s * h * 0.5f;
    // From six tubes on there are two rows, with the odd tube in the upper one. For n = 7, t is 4:
    // tubes 0 to 3 go up, and tubes 4 to 6 become places 0 to 2 of a lower row of 3.
    if (n >= 6) {
        int t = (n + 1) / 2;
        if (i < t) {
            m = t;
            y = s * h + intervalY * 0.5f;
        } else {
            m = n - t;
            k = i - t;
            y = -intervalY * 0.5f;
        }
    }
    // Up to four tubes stand intervalX apart; beyond that the spacing shrinks so that spacing
    // times count stays at four intervals. Eight tubes stand half an interval apart.
    float d = m < 5 ? intervalX : intervalX * 4.0f / static_cast<float>(m);
    // Centres the row on x = 0: three tubes stand at -d, 0 and d.
    float x = d * static_cast<float>(k) - d * static_cast<float>(m - 1) * 0.5f;
    return {x, y, 0};
}

void PipeManager::InitColorCompleteDic(const LevelData& record) {
    colorCompleteDic.clear();
    // Counts the units of each colour on the whole board: ids 1, 1, 2 give two of colour 1 and one
    // of colour 2. The completion and hint tests compare a tube's run with these totals.
    for (int id : record.ids)
        ++colorCompleteDic[id];
}

void PipeManager::CheckInitCompletedPipe() {
    for (const auto& handle : Pipes) {
        Pipe* pipe = handle.Get();
        if (!pipe)
            continue;
        int top = pipe->TopWaterCount();
        auto it = colorCompleteDic.find(pipe->TopType());
        // -1 for a colour without a total: no run has that length, so such a tube cannot pass as
        // completed.
        int all = it == colorCompleteDic.end() ? -1 : it->second;
        // A tube is complete when one run fills it and that run is all there is of the colour.
        // Four units in a tube of four count if the total is 4, but not if the level holds 8.
        if (pipe->HasWater() && top == pipe->maxVolume && top == all) {
            pipe->status = PipeStatusEnum::Completed;
            pipe->SendEffectCompleteEvent(false);
        } else {
            pipe->status = PipeStatusEnum::Normal;
        }
    }
}

Pipe* PipeManager::MakeNormalPipe(int i, int n, const PipeData& record, float scale) {
    // The tube the player added with the prop is the last one, with the capacity it was given.
    int capacity = 4;
    if (i == n - 1 && gameService && gameService->PipeAdded())
        capacity = gameService->PipeAddCount();
    Pipe* pipe = MakePipe(pipeTemplate, true);
    if (!pipe)
        return nullptr;
    pipe->InitNormalPipe(i, GetNormalPipePos(n, i), &record, capacity);
    pipe->GetTransform()->SetLocalScale({scale, scale, scale});
    return pipe;
}

void PipeManager::InitPipes(LevelData& data) {
    pipeMaxVolume = 4;
    int n = static_cast<int>(data.pipeDatas.size());
    float scale = HandleScale(n);
    for (int i = 0; i < n; ++i) {
        Pipe* pipe = MakeNormalPipe(i, n, data.pipeDatas[static_cast<size_t>(i)], scale);
        if (!pipe)
            return;
        pipe->InitMarkData(nullptr, false);
        pipe->UpdateAllWatersHeight();
        pipe->SetCloth(0);
        Pipes.emplace_back(pipe);
    }
    specialLevelType = SpecialLevelType::Default;
    // The order matters: the totals feed CheckInitCompletedPipe, and the status it sets decides
    // which tubes get a loop effect at the end.
    InitColorCompleteDic(data);
    CheckInitCompletedPipe();
    // Runs after the tubes are in Pipes, because SetTapShow passes the state on to each of them;
    // it also ends a tap left on from the board before.
    SetTapShow(false);
    UpdateAllRevealWater(false);
    UpdateAllPipeCork();
    UpdateAllPipeLoopParticle();
}

void PipeManager::InitNewPipe(LevelData& data) {
    auto* record = dynamic_cast<Data::NewLevelData*>(&data);
    // Any record that is not a NewLevelData gets the plain set-up, without marks or cloths.
    if (!record) {
        InitPipes(data);
        return;
    }
    pipeMaxVolume = 4;
    int n = static_cast<int>(record->pipeDatas.size());
    float scale = HandleScale(n);
    for (int i = 0; i < n; ++i) {
        const PipeData& r = record->pipeDatas[static_cast<size_t>(i)];
        Pipe* pipe = MakeNormalPipe(i, n, r, scale);
        if (!pipe)
            return;
        pipe->InitMarkData(&r.markData, record->forceMarkOn);
        pipe->UpdateNewPipeMark(false);
        // The cloth list may be shorter than the tube list, for instance when a tube was added;
        // tubes past its end get 0, which CheckLose reads as uncovered.
        pipe->SetCloth(i < static_cast<int>(record->clothIds.size()) ? record->clothIds[static_cast<size_t>(i)] : 0);
        Pipes.emplace_back(pipe);
    }
    specialLevelType = SpecialLevelType::Default;
    InitColorCompleteDic(*record);
    CheckInitCompletedPipe();
    SetTapShow(false);
    UpdateAllPipeCork();
    UpdateAllPipeLoopParticle();
}

void PipeManager::InitSpecialLevelPipes(LevelData* data) {
    auto* record = dynamic_cast<SpecialLevelData*>(data);
    // The cast gives null both for a null pointer and for a record of another type, so one test
    // covers the two.
    if (!record) {
        eng::Log::Error("SpecialLevelData is null");
        return;
    }
    specialLevelType = record->specialLevelType;
    pipeMaxVolume = record->specialLevelMaxVolume;
    int n = static_cast<int>(record->pipeDatas.size());
    for (int i = 0; i < n; ++i) {
        const PipeData& r = record->pipeDatas[static_cast<size_t>(i)];
        int capacity = r.maxVolume;
        // As on normal boards, the last tube is the player's added one and takes its capacity from
        // the game service, not from the record.
        if (i == n - 1 && gameService && gameService->PipeAdded())
            capacity = gameService->PipeAddCount();
        Pipe* pipe = MakePipe(pipeTemplate, false);
        if (!pipe)
            return;
        // No scale or grid position is worked out here; the tube is set up from its own record,
        // and RangePipes leaves special levels alone for the same reason.
        pipe->InitSpecialPipe(i, r, capacity);
        pipe->UpdateAllWatersHeight();
        pipe->SetCloth(0);
        Pipes.emplace_back(pipe);
    }
    InitColorCompleteDic(*record);
    CheckInitCompletedPipe();
    UpdateAllPipeCork();
    UpdateAllPipeLoopParticle();
}

void PipeManager::RangePipes() {
    if (CurrentGameMode() == GameMode::SpecialLevel)
        return;
    int n = static_cast<int>(Pipes.size());
    // Worked out again from the present count, so a board that grew from 12 to 13 tubes drops from
    // 1.09 to 1.05 at most.
    float scale = HandleScale(n);
    for (int i = 0; i < n; ++i) {
        Pipe* pipe = Pipes[static_cast<size_t>(i)].Get();
        if (!pipe)
            continue;
        pipe->GetTransform()->SetLocalScale({scale, scale, scale});
        eng::Vector3 pos = GetNormalPipePos(n, i);
        // Set even for the tubes that are skipped below, since this is the place they return to
        // later.
        pipe->initPos = pos;
        // A tube in a pour goes back to its new place when the pour ends; one that is lifted or
        // on its way down takes its new place now, so no tween leaves it on the old one.
        // The tube under the finger follows the finger.
        const bool dragged = dragSystem && dragSystem->IsDragging() && dragSystem->DragingPipe.Get() == pipe;
        if (dragged || pipe->status == PipeStatusEnum::Preparing || pipe->status == PipeStatusEnum::Pouring ||
            pipe->status == PipeStatusEnum::Returning)
            continue;
        // The tween goes first; left running, it would overwrite the position set below.
        pipe->selectTween.Kill();
        const bool lifted = pipe->status == PipeStatusEnum::Selected;
        // A lifted tube keeps its lift of 50 units above the new place, so the selection still
        // shows.
        pipe->GetTransform()->SetLocalPosition(lifted ? pos + eng::Vector3{0, 50, 0} : pos);
    }
    UpdateAllRevealWater(false);
    UpdateAllWaterHeight();
    UpdateAllPipePieces();
    UpdateAllPipeCork();
    UpdateAllPipeLoopParticle();
}

void PipeManager::AddNewPiecePipe(int addVolume) {
    // A further use of the prop enlarges the added tube in place of making another. The flag is
    // read before a new tube exists, so it must still be false at the first use; otherwise the
    // last tube of the level would grow.
    if (gameService && gameService->PipeAdded() && !Pipes.empty()) {
        if (Pipe* extra = Pipes.back().Get()) {
            // Capped at the full size: with a maximum of 4, a tube at 3 that is given 2 more ends
            // at 4.
            extra->currentMaxVolume = std::min(extra->currentMaxVolume + addVolume, extra->maxVolume);
            extra->UpdatePipePiece(false);
        }
        return;
    }
    // The next free index, which keeps ids and positions in Pipes equal for PipeAt.
    int id = static_cast<int>(Pipes.size());
    if (CurrentGameMode() == GameMode::SpecialLevel) {
        // Null when the current level is of another type; the new tube then gets a maximum of 4
        // and stands at the origin.
        auto* record = dataService ? dynamic_cast<SpecialLevelData*>(&dataService->LevelData()) : nullptr;
        Pipe* pipe = MakePipe(pipeTemplate, false);
        if (!pipe)
            return;
        pipe->InitSpecialLevelAddPipe(id, record ? record->addPipeMaxVolume : 4, addVolume,
                                      record ? eng::Vector3{record->addPipePosX, record->addPipePosY, 0}
                                             : eng::Vector3{});
        Pipes.emplace_back(pipe);
        pipe->UpdatePipePiece(false);
        pipe->SetCloth(0);
        pipe->SetTap(false);
        return;
    }
    Pipe* pipe = MakePipe(pipeTemplate, true);
    if (!pipe)
        return;
    // The origin is only a starting place. RangePipes assigns the real one, together with the
    // scale for the larger count, and it is not called from here.
    pipe->InitNormalPipe(id, {0, 0, 0}, nullptr, addVolume);
    std::vector<int> clear(4, 0);
    pipe->InitMarkData(&clear, false);
    pipe->UpdateNewPipeMark(false);
    pipe->SetCloth(0);
    Pipes.emplace_back(pipe);
    pipe->UpdatePipePiece(false);
}

// ---- Skins and colours ------------------------------------------------------------------------

eng::Sprite* PipeManager::ResolveSprite(const SpriteRef& ref) {
    // An empty reference is allowed and means no picture, so a skin may leave one out.
    if (ref.IsEmpty())
        return nullptr;
    // A single picture by path (the full-screen backgrounds); the resource cache keeps it.
    if (ref.Atlas.empty())
        return eng::Resources::Exists<eng::Sprite>(ref.Name) ? eng::Resources::Load<eng::Sprite>(ref.Name).get() : nullptr;
    // Comes before the look-up, because the atlas resources are asked for by path right after it.
    SpriteAtlasManager::EnsureRegistered();
    std::string path = std::string(SpriteAtlasManager::AtlasFolder) + ref.Atlas;
    if (!eng::Resources::Exists<eng::SpriteAtlas>(path))
        return nullptr;
    auto atlas = eng::Resources::Load<eng::SpriteAtlas>(path);
    return atlas ? atlas->GetSprite(ref.Name) : nullptr;
}

void PipeManager::SetPipeStandard(const PipeSkinData& skin) {
    // Only the template changes here; tubes already on the board keep their look until
    // ChangePipesSkin goes through them.
    Pipe* standard = PipeStandard.Get();
    if (!standard)
        return;
    standard->SetPipeImage(ResolveSprite(skin.PipeSprite), ResolveSprite(skin.MaskSprite),
                           ResolveSprite(skin.CorkFrontSprite), ResolveSprite(skin.CorkBackSprite));
    standard->pourAnimOffset = skin.pourAnimOffset;
    standard->pourPivots = skin.pourPivotArr;
    standard->UpdateWaterField(skin.waterField);
    standard->UpdatePipeCorkPos(skin.corkFrontTargetPos, skin.corkBackTargetPos);
    standard->corkType = skin.corkType;
}

void PipeManager::ChangePipesSkin(const PipeSkinData& skin) {
    // The template comes first: RangePipes at the end measures the tube height on it, and tubes
    // added later copy it.
    SetPipeStandard(skin);
    for (const auto& handle : Pipes) {
        Pipe* pipe = handle.Get();
        if (!pipe)
            continue;
        pipe->SetPipeImage(ResolveSprite(skin.PipeSprite), ResolveSprite(skin.MaskSprite),
                           ResolveSprite(skin.CorkFrontSprite), ResolveSprite(skin.CorkBackSprite));
        pipe->SetTap(tapShow);
        pipe->UpdatePipeCorkPos(skin.corkFrontTargetPos, skin.corkBackTargetPos);
        pipe->UpdateWaterField(skin.waterField);
        pipe->pourAnimOffset = skin.pourAnimOffset;
        pipe->pourPivots = skin.pourPivotArr;
        pipe->UpdateCorkImage();
        pipe->corkType = skin.corkType;
    }
    TryCancelSelectedPipe();
    RangePipes();
}

void PipeManager::UpdateAllWaterColor() {
    // The palette is replaced before the tubes are recoloured, so they work from the new list.
    // Without a data service the old palette stays.
    if (dataService)
        colorList.SetColorList(dataService->ShopData().GetCurrentPaletteData());
    ForEachPipe([&](Pipe& pipe) { pipe.UpdateWaterColor(); });
}

std::vector<int> PipeManager::PipesToIntArr() const {
    std::vector<int> out;
    for (const auto& handle : Pipes) {
        Pipe* pipe = handle.Get();
        if (!pipe)
            continue;
        // Empty units come first, then the waters in Container order. A tube of 4 with one unit of
        // colour 2 and two of colour 5 gives 0, 2, 5, 5. The full maxVolume is used, so units an
        // added tube has not gained yet count as empty too.
        for (int i = 0; i < pipe->maxVolume - pipe->GetTotalCount(); ++i)
            out.push_back(0);
        for (const auto& unit : pipe->Container)
            if (Water* w = unit.Get())
                for (int c = 0; c < w->count; ++c)
                    out.push_back(w->type);
    }
    return out;
}

// ---- Whole-board refreshes --------------------------------------------------------------------

void PipeManager::UpdateAllRevealWater(bool animate) {
    ForEachPipe([&](Pipe& pipe) {
        // The selected tube is passed over, so its hidden units stay as they are while it is
        // selected; RevealAllPipesWater makes no such exception.
        if (!(SelectedPipe == &pipe))
            pipe.RevealWaters(animate);
    });
}

void PipeManager::RevealAllPipesWater() {
    ForEachPipe([&](Pipe& pipe) { pipe.RevealWaters(false); });
}

void PipeManager::ForceShowAllBottomWater() {
    ForEachPipe([&](Pipe& pipe) { pipe.ForceShowBottomWater(); });
}

void PipeManager::UpdateAllPipesMark() {
    ForEachPipe([&](Pipe& pipe) { pipe.UpdateNewPipeMark(true); });
}

void PipeManager::UpdateAllPipeCork() {
    ForEachPipe([&](Pipe& pipe) { pipe.UpdateCorkImage(); });
}

void PipeManager::UpdateAllWaterHeight() {
    ForEachPipe([&](Pipe& pipe) { pipe.UpdateAllWatersHeight(); });
}

void PipeManager::UpdateAllPipePieces() {
    ForEachPipe([&](Pipe& pipe) { pipe.UpdatePipePiece(false); });
}

void PipeManager::KillAllPipeLoopParticle() {
    for (auto& [id, handle] : pipeParticles) {
        eng::ParticleSystem* system = handle.Get();
        if (!system)
            continue; // an empty placeholder, or already gone with its scene
        system->Stop();
        system->GetSceneObject()->GetScene().Destroy(system->GetSceneObject());
    }
    pipeParticles.clear();
}

void PipeManager::UpdateAllPipeLoopParticle() {
    // Starting from nothing keeps repeated calls from stacking effects. It also comes before the
    // mode and setting tests, so switching the setting off removes the loops that are already
    // running.
    KillAllPipeLoopParticle();
    GameMode mode = CurrentGameMode();
    if (mode == GameMode::SpecialLevel || mode == GameMode::BonusLevel || !CompleteEffectSetting())
        return;
    ForEachPipe([&](Pipe& pipe) {
        if (pipe.status == PipeStatusEnum::Completed)
            pipe.PlayLoopCompleteParticle();
    });
}

void PipeManager::TryCancelSelectedPipe() {
    if (Pipe* selected = SelectedPipe.Get())
        selected->PipeCanceled(false);
}

void PipeManager::RegisterDrag(Pipe* pipe) {
    if (dragSystem)
        dragSystem->RegisterDrag(this, pipe);
}

// ---- Pour rule, win, dead end and hints -------------------------------------------------------

namespace {

bool TapKind(const Pipe& pipe) {
    return pipe.pipeProperty == PipeProperty::TapPipe || pipe.pipeProperty == PipeProperty::HideWithTapPipe;
}

// What a tube will hold once the pourers still flying towards it have landed: their units
// count as already there, with their colour on top.
struct Landing {
    int total = 0;
    int topType = 0;
};

Landing LandedContents(const Pipe& to) {
    Landing landing{to.GetTotalCount(), to.TopType()};
    // Several pourers can be on their way at once. With 2 units inside and two pourers bringing 1
    // each, the total is 4.
    for (const auto& handle : to.pouringPipes) {
        Pipe* pourer = handle.Get();
        // A pourer counts only while it is preparing; in any other state it adds nothing to the
        // forecast.
        if (!pourer || pourer->status != PipeStatusEnum::Preparing)
            continue;
        landing.total += pourer->pourCount;
        // The pourer's colour becomes the top one even if the tube is empty now: after a pourer
        // with colour 3 has set off, one with colour 5 no longer matches.
        landing.topType = pourer->ShowTap ? pourer->BottomType() : pourer->TopType();
    }
    return landing;
}

} // namespace

bool PipeManager::IsTapLevel() const {
    return CurrentGameMode() == GameMode::SpecialLevel && specialLevelType == SpecialLevelType::TapLevel;
}

// Any one of three reasons is enough: the tube's own kind, a tap level, or the tap prop switched
// on.
bool PipeManager::MakesBottomPour(const Pipe& pipe) const { return TapKind(pipe) || IsTapLevel() || tapShow; }

bool PipeManager::CheckCanPour(Pipe* from, Pipe* to) const {
    if (!from || !to)
        return false;
    // Judged by what will be there after landing, so two quick pours cannot both claim the same
    // room or put different colours into one empty tube.
    Landing landing = LandedContents(*to);
    // Measured against the present capacity, so an added tube that has only grown to 2 is full at
    // 2.
    if (landing.total >= to->currentMaxVolume)
        return false;
    // An empty target takes any colour and is accepted before the source is looked at. The method
    // also does not exclude from == to; the caller has to, as TryShowPourHints does.
    if (landing.total == 0)
        return true;
    if (!from->HasWater())
        return false;
    int source = MakesBottomPour(*from) ? from->BottomType() : from->TopType();
    return source == landing.topType;
}

int PipeManager::GetPourCount() const {
    Pipe* s = SelectedPipe.Get();
    Pipe* t = TargetPipe.Get();
    if (!s || !t)
        return 0;
    // The longest piece that could move: the run of one colour at the end the tube pours from.
    int n = MakesBottomPour(*s) ? s->BottomWaterCount() : s->TopWaterCount();
    int c = s->GetTotalCount();
    // The marks are used only if there is one for each unit in the tube; otherwise the whole run
    // may move.
    if (s->tempMarkData && static_cast<int>(s->tempMarkData->size()) >= c) {
        const std::vector<bool>& flags = *s->tempMarkData;
        // Marks are indexed from the end, because the list can be longer than the content: the
        // bottom unit is at l - 1 and the top one at l - c.
        int l = static_cast<int>(flags.size());
        if (tapShow) {
            eng::Log::Info(eng::StringFormat::Format("选中瓶子底部液体体积为{0}", {s->BottomWaterCount()}));
            // The bottom unit moves even when it is marked, so the count starts at 1 and the marks
            // are read from the second unit upwards.
            n = 1;
            while (n < s->BottomWaterCount()) {
                eng::Log::Info(eng::StringFormat::Format("检查pipeMarkData[{0}]", {l - 1 - n}));
                if (flags[static_cast<size_t>(l - 1 - n)])
                    break;
                ++n;
            }
        } else {
            n = 0;
            // Stops at the first marked unit. With 4 marks and 3 units, reading starts at index 1;
            // if only index 2 is marked, 1 unit moves, and if index 1 is marked, none does.
            while (n < s->TopWaterCount() && !flags[static_cast<size_t>(l - c + n)])
                ++n;
        }
    }
    // Units still in flight take up room: a target of 4 that holds 2 and expects 1 has room for 1,
    // so a run of 3 is cut to 1.
    int room = t->currentMaxVolume - LandedContents(*t).total;
    return std::min(n, room);
}

void PipeManager::StartPouring() {
    Pipe* s = SelectedPipe.Get();
    if (!s)
        return;
    // Fixed before the tap state is cleared below, because GetPourCount reads that state.
    int count = GetPourCount();
    if (count <= 0) {
        // Nothing can move (the top unit is hidden, or the target is full once its pourers
        // land): the pour is refused and the lifted tube goes back.
        eng::Log::Warning("A pour of 0 units from tube " + std::to_string(s->ID) + " was refused");
        s->PipeCanceled(true);
        TargetPipe.Reset();
        return;
    }
    // Reported after the refusal above, so a pour that did not happen is not counted as a use of
    // the prop.
    if (tapShow) {
        if (firebaseService) {
            if (CurrentGameMode() == GameMode::Normal)
                firebaseService->OnNormalLevelUseTap(PlayerLevel());
            firebaseService->OnPropUse(PropItemType::Tap);
        }
    }
    // Has to be read before SetTapShow(false): tapShow is one of its inputs, and an ordinary tube
    // would otherwise pour from the top after the prop was spent.
    bool tap = MakesBottomPour(*s);
    // The prop lasts for one pour; its button, the hints and the hidden units are brought up to
    // date together with it.
    if (tapShow) {
        SetTapShow(false);
        if (GameUIForm* ui = GameUI())
            ui->UpdateTapBtn();
        HideCanPourHints();
        UpdateAllRevealWater(true);
    }
    s->PrepareToPour(count, tap);
    // A refused pour has returned by now and does not start the challenge countdowns.
    if (CurrentGameMode() == GameMode::ChallengeLevel && countDownService) {
        countDownService->StartCountDown("ChallengeLevel");
        countDownService->StartCountDown("ChallengeLevelScene");
    }
    VibrationService::AndroidVibrateHeavyClick();
}

void PipeManager::SetTapShow(bool value) {
    // Change the state through this method and not through the field alone: the pour rules read
    // tapShow here, while each tube is told separately.
    tapShow = value;
    ForEachPipe([&](Pipe& pipe) { pipe.SetTap(value); });
}

void PipeManager::TryShowPourHints(Pipe* selectedPipe) {
    // Hints belong to the tap prop; in ordinary play a selection shows neither checks nor crosses.
    if (!tapShow)
        return;
    for (const auto& handle : Pipes) {
        Pipe* pipe = handle.Get();
        if (!pipe)
            continue;
        if (pipe == selectedPipe)
            pipe->HideCrossAndCheck();
        else if (CheckCanPour(selectedPipe, pipe))
            pipe->ShowCheck();
        else
            pipe->ShowCross();
    }
}

void PipeManager::HideCanPourHints() {
    ForEachPipe([&](Pipe& pipe) { pipe.HideCrossAndCheck(); });
}

bool PipeManager::CheckWin() const {
    // Once the level is won the answer is false, which keeps later completions from starting the
    // win a second time.
    if (gameService && gameService->AlreadyWon())
        return false;
    for (const auto& handle : Pipes) {
        Pipe* pipe = handle.Get();
        // Empty tubes do not stand in the way; a tube with water does until its status is
        // Completed, even if it holds a single colour.
        if (pipe && pipe->status != PipeStatusEnum::Completed && pipe->HasWater())
            return false;
    }
    return true;
}

void PipeManager::InvokePipeComplete() {
    // A copy, so an action may add to or clear the list without upsetting the loop.
    std::vector<std::function<void()>> actions = onPipeComplete;
    for (auto& action : actions)
        if (action)
            action();
}

void PipeManager::CheckWinAndGoOn() {
    // While pipeAnimLock is not zero the win is put off and nothing is queued, so a later
    // completion call has to try again.
    if (!CheckWin() || pipeAnimLock != 0)
        return;
    // The sequence outlives this call, so its steps look the board up through a handle and stop if
    // it has gone.
    eng::Handle<PipeManager> me = this;
    eng::Sequence::Create()
        .AppendCallback([me] {
            PipeManager* board = me.Get();
            if (!board)
                return;
            board->PlayLevelWinStreamers();
            if (board->audioService)
                board->audioService->PlaySE(AudioClipEnum::sfx_normal_victoryStreamers, 0.0f, 1.0f);
        })
        .AppendInterval(0.7f)
        .AppendCallback([me] {
            PipeManager* board = me.Get();
            if (!board)
                return;
            if (board->gameService)
                board->gameService->LevelWin();
            board->KillAllPipeLoopParticle();
            board->KillAllPipeHintAnim();
        })
        .SetId("checkWinAndGoOn");
    // The same id as in SetId above and in the Kill of OnDestroy. All three have to match, or the
    // lock would wait on another animation and the sequence would survive the board.
    UIManagerExtension::LockWhileAnim("checkWinAndGoOn");
}

eng::Task<void> PipeManager::CheckWinAfterCompleteEffectAsync() {
    if (!CheckWin())
        co_return;
    if (gameService)
        gameService->LevelWinOnTheFirstTime();
    // Gives the calls above one frame before the board is judged for a dead end.
    co_await eng::Scheduler::NextFrame();
    if (CheckLose()) {
        if (gameService)
            gameService->ToolBlink();
    } else if (gameService) {
        gameService->blinkSq().Kill();
    }
}

void PipeManager::CheckWinAfterCompleteEffect(const ServiceEventData::CompletePipeData&) {
    StartRoutine(CheckWinAfterCompleteEffectAsync());
}

bool PipeManager::CheckLose() const {
    // The board is stuck when no uncovered tube is empty and no whole run fits on a matching
    // colour in another uncovered tube. The tap prop is not considered: tapShow plays no part in
    // this verdict.
    bool tapLevel = IsTapLevel();
    for (const auto& hi : Pipes) {
        Pipe* i = hi.Get();
        if (!i || i->ClothType != 0)
            continue;
        // An uncovered empty tube is enough to go on, since it takes any colour.
        if (!i->HasWater())
            return false;
        for (const auto& hj : Pipes) {
            Pipe* j = hj.Get();
            if (!j || j->ClothType != 0)
                continue;
            if (!j->HasWater())
                return false;
            // Only units already inside count, unlike in CheckCanPour, which adds those in flight.
            int room = j->currentMaxVolume - j->GetTotalCount();
            if (j == i || room <= 0)
                continue;
            if (TapKind(*i) || tapLevel) {
                // The whole run has to fit. A run of 2 facing room for 1 is no way out here,
                // although CheckCanPour would allow that pour, because splitting a run frees no
                // new colour.
                if (i->BottomType() == j->TopType() && room >= i->BottomWaterCount())
                    return false;
            } else if (i->TopType() == j->TopType() && room >= i->TopWaterCount()) {
                return false;
            }
        }
    }
    return true;
}

bool PipeManager::CheckCanUseTool() const {
    // Tools wait for tubes that are in a pour or on their way back from one; a tube that is merely
    // lifted does not block them.
    for (const auto& handle : Pipes)
        if (Pipe* pipe = handle.Get())
            if (pipe->status == PipeStatusEnum::Preparing || pipe->status == PipeStatusEnum::Pouring ||
                pipe->status == PipeStatusEnum::Returning)
                return false;
    return true;
}

int PipeManager::CheckCompletePipeCount() const {
    int count = 0;
    ForEachPipe([&](Pipe& pipe) {
        if (pipe.status == PipeStatusEnum::Completed)
            ++count;
    });
    return count;
}

void PipeManager::CheckAndSetPipeHintAnim() {
    if (CurrentGameMode() != GameMode::SpecialLevel)
        return;
    // Hints are for the end of a level, when no tube holds more than one water. Before that the
    // method leaves at once and changes no hint.
    for (const auto& handle : Pipes)
        if (Pipe* pipe = handle.Get(); pipe && pipe->Container.size() >= 2)
            return;
    for (const auto& handle : Pipes) {
        Pipe* pipe = handle.Get();
        if (!pipe)
            continue;
        bool on = false;
        if (pipe->HasWater()) {
            int run = pipe->TopWaterCount();
            auto it = colorCompleteDic.find(pipe->TopType());
            // A colour without a total counts as 0, so neither condition below can hold for a tube
            // with water in it.
            int all = it == colorCompleteDic.end() ? 0 : it->second;
            // Marks a colour that sits in a tube of the wrong size. With a total of 4, all 4 units
            // in a tube of 5 cannot fill it, and 3 units in a tube of 3 leave one outside; both
            // get the hint. Four in a tube of 4 fit and get none.
            on = (run < pipe->currentMaxVolume && run == all) || (run >= pipe->currentMaxVolume && run < all);
        }
        pipe->SetPipeHintAnim(on);
    }
}

void PipeManager::KillAllPipeHintAnim() {
    ForEachPipe([&](Pipe& pipe) { pipe.SetPipeHintAnim(false); });
}

void PipeManager::PlayLevelWinStreamers() {
    eng::Scene& scene = GetSceneObject()->GetScene();
    eng::Camera* camera = scene.FindObjectOfType<eng::Camera>();
    eng::Vector2 screen = eng::Camera::ScreenSize();
    // Half the screen's width across and a tenth of its height below zero, so the streamers start
    // outside the picture: 1080 by 1920 gives (540, -192).
    eng::Vector3 at{screen.x * 0.5f, -screen.y / 10.0f, 0};
    // Without a camera the screen position is used unconverted, so the effect is still created.
    eng::Vector3 world = camera ? camera->ScreenToWorldPoint(at) : at;
    // Ten above the game's canvas, to draw the streamers over the board.
    int order = (gameUICanvas.Get() ? gameUICanvas->SortingOrder : 0) + 10;
    ParticleManager::I().AddParticle("LevelWinStreamers", {world.x, world.y, 0}, 1.0f,
                                     [order](eng::ParticleSystem& system) {
                                         system.SortingLayerName = "UI";
                                         system.SortingOrder = order;
                                         // An effect with a canvas of its own gets the same layer
                                         // and order, or that canvas would be sorted apart from
                                         // its particles.
                                         if (auto* canvas = system.GetComponent<eng::Canvas>()) {
                                             canvas->SortingLayerName = "UI";
                                             canvas->SortingOrder = order;
                                         }
                                     });
}
