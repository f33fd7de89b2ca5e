/*
 * Decides which mood the pet is in, puts the matching view under the game screen's anchor and
 * answers taps. UpdateDogState is the hub: it throws the old view away and derives state and view
 * afresh from the game mode and the player record, so a change to the record shows only after it
 * has run again. DogFadeIn does that rebuild itself, and m_IsInteracting blocks taps from the
 * start of a fade-out until a later fade-in has finished. The per-frame Update drives speech, the
 * sleep timer and pet time.
 */
#include "game/Service/DogService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Dog/DogControl.h"
#include "game/Dog/DogViews.h"
#include "game/Experiment/RemoveDogExperiment.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/SaveHandler.h"
#include "game/PopMsg/PopMsgSystem.h"
#include "game/Service/AchieveRequestType.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/Service/IUIService.h"
#include "game/Splash/Splash.h"
#include "game/UI/ScreenByName.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace {

// A set-up step: logged by its name, and the start-up screen's sub-title moves on.
void SubTitle(const char* step) {
    eng::Log::Info(step);
    if (Splash* splash = Splash::I())
        splash->SetSubTitle();
}

} // namespace

DogService::DogService() = default;

DogService::~DogService() {
    // The ticker sits on a persistent object and may outlive the service; without this it would
    // keep a dangling pointer.
    if (DogMono* mono = m_Mono.Get())
        mono->Service = nullptr;
}

// ---- Set-up ------------------------------------------------------------------------------------

eng::Task<void> DogService::InitAsync(Vortan::VFramework::IProgress*) {
    // Each title below is set a frame before its step runs, so it can be drawn before the work
    // holds up the frame.
    FetchServices();
    SubTitle("生成宠物挂载点");
    co_await eng::Scheduler::NextFrame();
    CreateMono();
    SubTitle("加载不同宠物预制体");
    co_await eng::Scheduler::NextFrame();
    LoadResource();
    SubTitle("初始化宠物台词");
    co_await eng::Scheduler::NextFrame();
    InitSpeak();
    m_CanWang = true;
}

void DogService::Init() {
    FetchServices();
    CreateMono();
    LoadResource();
    InitSpeak();
    m_CanWang = true;
}

void DogService::Start() {
    FetchServices();
    // Until these are found, sounds and achievement reports are dropped and the locked message
    // shows its raw key.
    audioService = FindMainService<IAudioService>();
    localizationService = FindMainService<ILocalizationService>();
    achievementService = FindMainService<IAchievementService>();
    experimentService = FindMainService<IExperimentService>();
}

// Looks up just the pointers that are still null, so several entry points can call it again to
// catch a service that was missing earlier.
void DogService::FetchServices() {
    if (!dataService)
        dataService = FindMainService<IDataService>();
    if (!gameService)
        gameService = FindMainService<IGameService>();
    if (!uiService)
        uiService = FindMainService<IUIService>();
}

void DogService::CreateMono() {
    // Needs a current scene; while there is no ticker, StartRoutine falls back to the scheduler.
    if (!m_Mono.Get() && eng::Scene::CurrentOrNull())
        m_Mono = DogMono::Create<DogMono>("DogMono", this);
}

void DogService::LoadResource() {
    DogViews::RegisterTemplates();
    // A failed load keeps the resource already in use instead of replacing it with null.
    if (auto loaded = DogResource::Load())
        dogResource = std::move(loaded);
}

bool DogService::UseResource(std::shared_ptr<const DogResource> resource) {
    if (!resource)
        return false;
    dogResource = std::move(resource);
    InitSpeak();
    return true;
}

// ---- State and view ----------------------------------------------------------------------------

int DogService::CurrentDogLevel() const {
    // Maps the running level number to a position from 1 to 3: 4 gives 1, 5 gives 2, and 6 has
    // remainder 0 and gives 3. Without player data the answer is 1.
    const int level = dataService ? dataService->UserData().dogLevel : 1;
    const int position = level % 3;
    return position == 0 ? 3 : position;
}

GameUIForm* DogService::GameScreen() const {
    Vortan::UI::IUIManager* ui = UI();
    return ui ? ui->GetUI<GameUIForm>() : nullptr;
}

eng::RectTransform* DogService::DogAnchor() const {
    GameUIForm* game = GameScreen();
    return game ? game->dogPos.Get() : nullptr;
}

Vortan::UI::IUIManager* DogService::UI() const {
    return uiService ? static_cast<Vortan::UI::IUIManager*>(uiService) : Vortan::UI::UIManager::I();
}

bool DogService::GameScreenIsCurrent() const {
    GameUIForm* game = GameScreen();
    return game && game->IsCurrentIn(UI());
}

::GameMode DogService::Mode() const { return gameService ? gameService->GameMode() : ::GameMode::Normal; }

bool DogService::RemovesPetOnNormalBoard() const {
    bool groupA = false;
    // The lambda writes to a local variable, so it must run before DoExperiment returns. If it is
    // not run, the answer stays false and the pet is kept.
    if (experimentService)
        experimentService->DoExperiment<RemoveDogExperiment>(
            [&groupA](RemoveDogExperiment& e) { groupA = e.group == ExperimentGroup::A; });
    return groupA;
}

DogControl* DogService::dogControl() const { return m_DogControl.Get(); }

void DogService::RegisterDogController(DogControl* control) { m_DogControl = eng::Handle<DogControl>(control); }

void DogService::ForgetDogController(DogControl* control) {
    // A replacement may have registered already; the check keeps an old view's late goodbye from
    // clearing the new one.
    if (m_DogControl.Get() == control)
        m_DogControl = {};
}

void DogService::CreateView(const std::string& templatePath) {
    eng::RectTransform* anchor = DogAnchor();
    // Without an anchor or a known template nothing is shown, yet UpdateDogState still sets its
    // state, so a state does not prove that a view exists.
    if (!anchor || templatePath.empty() || !eng::Resources::HasTemplate(templatePath))
        return;
    eng::Resources::Instantiate(templatePath, anchor->GetSceneObject());
}

void DogService::ResetSleepTimer() {
    m_DogSleepCounter = dogSleepInterval;
    if (dataService)
        dataService->UserData().dogIsSleep = false;
}

// The branches are tried from the top and their order matters: the removal experiment beats every
// normal-board mood, and the pet-level cases come before the test that locks the pet in the
// remaining modes.
void DogService::UpdateDogState() {
    FetchServices();
    // Every view goes; the new one registers itself while it is made.
    m_DogControl = {};
    if (eng::RectTransform* anchor = DogAnchor()) {
        eng::Scene& scene = eng::Scene::Current();
        // Counts down so that the indices still to visit stay valid if a destroyed child leaves
        // the list at once.
        for (size_t i = anchor->ChildCount(); i-- > 0;)
            scene.Destroy(anchor->GetChild(i)->GetSceneObject());
    }
    DropPendingLine();
    const ::GameMode mode = Mode();
    const DogResource* res = dogResource.get();
    auto view = [res](std::string DogResource::*field) { return res ? res->*field : std::string(); };
    if (!dataService) {
        m_DogState = DogState::Locked;
        return;
    }
    ::UserData& user = dataService->UserData();
    if (mode == ::GameMode::Normal && RemovesPetOnNormalBoard()) {
        CreateView(view(&DogResource::dogNone));
        m_DogState = DogState::Locked;
    } else if (mode == ::GameMode::DogLevel && user.dogLevel % 3 == 1) {
        // The first level of a group of three, such as 4 or 7, shows a sad pet; 5 and 6 show it
        // happy.
        CreateView(view(&DogResource::dogSad2));
        m_DogState = DogState::Sad;
        ResetSleepTimer();
    } else if (mode == ::GameMode::DogLevel) {
        CreateView(view(&DogResource::dogHappy));
        m_DogState = DogState::Happy;
        ResetSleepTimer();
    } else if (mode != ::GameMode::Normal) {
        m_DogState = DogState::Locked;
    } else if (!user.dogUnlocked) {
        CreateView(view(user.Level > 4 ? &DogResource::dogShadow : &DogResource::dogNone));
        m_DogState = DogState::Locked;
    } else if (user.dogFinished && user.dogIsSleep) {
        // No timer reset here: it would clear dogIsSleep, and the next rebuild would show the pet
        // awake.
        CreateView(view(&DogResource::dogSleep));
        m_DogState = DogState::Sleep;
    } else if (user.dogFinished) {
        CreateView(view(&DogResource::dogNormal));
        m_DogState = DogState::Normal;
        ResetSleepTimer();
    } else {
        CreateView(view(&DogResource::dogSad1));
        m_DogState = DogState::Sad;
        ResetSleepTimer();
    }
}

// ---- Fades and taps ----------------------------------------------------------------------------

void DogService::DogFadeIn() {
    // Runs first because the sounds and animations below depend on the new state and the new view.
    UpdateDogState();
    dogFadeAnim.Kill();
    if (eng::RectTransform* anchor = DogAnchor()) {
        dogFadeAnim = eng::Sequence::Create()
                          .Append(eng::TransformTweens::Scale(anchor, 1.0f, FadeTime).SetEase(eng::Ease::OutBack))
                          .OnComplete([this] { m_IsInteracting = false; });
    } else {
        m_IsInteracting = false;
    }
    const ::GameMode mode = Mode();
    if (mode == ::GameMode::DogLevel && m_CanWang) {
        PlaySE(AudioClipEnum::sfx_dogBarking_wang);
        // Spent after one bark; it stays off until it is set again, for example through canWang().
        m_CanWang = false;
    }
    if (mode == ::GameMode::Normal && m_DogState == DogState::Sad) {
        m_SadSpeakCount = 0;
        if (m_CanPlayPowerlessSE) {
            PlaySE(AudioClipEnum::sfx_dogBarking_powerless);
            m_CanPlayPowerlessSE = false;
        }
    }
    if (DogControl* view = dogControl())
        view->PlayFadeInAnim();
    OfferFadeInLines();
}

void DogService::DogFadeOut() {
    m_IsInteracting = true;
    if (DogControl* view = dogControl())
        view->PlayFadeOutAnim();
    dogFadeAnim.Kill();
    if (eng::RectTransform* anchor = DogAnchor())
        dogFadeAnim = eng::Sequence::Create().Append(eng::TransformTweens::Scale(anchor, 0.0f, FadeTime).SetEase(eng::Ease::InBack));
}

void DogService::PlaySE(AudioClipEnum clip) const {
    if (audioService)
        audioService->PlaySE(clip, 0.0f, 1.0f);
}

void DogService::Report(AchieveRequestType type, int amount) const {
    if (achievementService)
        achievementService->UpdateAchieveProgress(type, amount);
}

void DogService::InteractWithDog() {
    if (m_IsInteracting)
        return;
    FetchServices();
    const bool petLevel = Mode() == ::GameMode::DogLevel;
    switch (m_DogState) {
    case DogState::Locked:
        PopMsgSystem::I().Show(localizationService ? localizationService->GetText("dog_locked") : "dog_locked");
        break;
    case DogState::Normal:
        m_DogSleepCounter = dogSleepInterval;
        if (DogControl* view = dogControl())
            view->PlayClickAnim();
        PlaySE(AudioClipEnum::sfx_dogBarking_wang);
        OnTapLine();
        Report(AchieveRequestType::interactDog, 1);
        break;
    case DogState::Happy:
        if (petLevel)
            ScreenByName::Open("DogHintUIForm", "UI");
        break;
    case DogState::Sad:
        if (petLevel) {
            ScreenByName::Open("DogHintUIForm", "UI");
            break;
        }
        // The unfinished normal level comes back when the normal board does.
        if (gameService)
            gameService->SaveHandler().Save();
        canSpeakStart3 = false;
        // Both guide flags are needed to go straight to the level. RefreshDailyDogState clears the
        // daily one, so after a refresh the tap opens the guide form first.
        if (dataService && dataService->UserData().dogGuide && dataService->UserData().dogGuideDaily)
            StartPetLevelFromTap();
        else
            ScreenByName::Open("DogGuideUIForm", "UI");
        break;
    case DogState::Sleep:
        m_DogSleepCounter = dogSleepInterval;
        RefillSleepSpeak();
        // Cleared before the view is rebuilt, or UpdateDogState would put the pet back to sleep.
        if (dataService)
            dataService->UserData().dogIsSleep = false;
        // Reported before the view wakes: a view without its wake-up clip wakes at once, and
        // the tap still counts once.
        PlaySE(AudioClipEnum::sfx_dogBarking_wang);
        Report(AchieveRequestType::awakeDog, 1);
        Report(AchieveRequestType::interactDog, 1);
        if (DogControl* view = dogControl())
            view->PlayAwakeAnim();
        else
            UpdateDogState();
        break;
    }
}

void DogService::StartPetLevelFromTap() {
    DogFadeOut();
    GameUIForm* game = GameScreen();
    auto start = [this] {
        if (gameService)
            gameService->StartLevel(::GameMode::DogLevel);
        // Comes after StartLevel, because the fade-in picks its view from the game mode at that
        // moment.
        DogFadeIn();
    };
    if (game)
        game->GameUIFadeOut(::GameMode::Normal, start);
    else
        start();
}

// ---- The day's pet levels ----------------------------------------------------------------------

void DogService::RefreshDailyDogState() {
    if (!dataService)
        return;
    ::UserData& user = dataService->UserData();
    user.dogFinished = false;
    user.dogIsSleep = false;
    user.dogGuideDaily = false;
}

// Skips the rest of the current group: level 5 is at position 2, so 5 - 2 + 4 = 7, and levels 4
// and 6 lead to 7 as well. The pet-level save is cleared too, since it belongs to the group just
// left.
void DogService::ResetDogLevelProgress() {
    FetchServices();
    if (!dataService)
        return;
    ::UserData& user = dataService->UserData();
    user.dogFinished = false;
    // The first position of the next group of three, whatever was played yesterday.
    user.dogLevel = user.dogLevel - CurrentDogLevel() + 4;
    if (gameService)
        gameService->SaveHandler().Clear(::GameMode::DogLevel);
}

void DogService::UpdateDogTextDisplay() {
    if (DogControl* view = dogControl())
        view->UpdateSpeakText();
}

// ---- Tick --------------------------------------------------------------------------------------

void DogService::Update() {
    CheckSleepSpeak();
    CheckSadSpeak();
    CheckIdleSpeak();
    CheckUntouchedSpeak();
    CountDownPendingLine();
    // Runs before TickPetTime, so the frame in which the pet falls asleep already counts as sleep.
    TickSleepTimer();
    CountDownCoolDowns();
    TickPetTime();
}

void DogService::TickSleepTimer() {
    // The timer stands still while the view is missing or the game screen is not the current one.
    if (m_DogState != DogState::Normal || !dogControl() || !GameScreenIsCurrent())
        return;
    if (m_DogSleepCounter <= 0) {
        if (dataService)
            dataService->UserData().dogIsSleep = true;
        // Reads the flag just set and swaps in the sleeping view, so the view has to be looked up
        // again afterwards.
        UpdateDogState();
        if (DogControl* view = dogControl())
            view->PlayDefaultAnim();
        return;
    }
    m_DogSleepCounter -= eng::Time::DeltaTime();
}

void DogService::TickPetTime() {
    if (!dataService || (m_DogState != DogState::Sleep && m_DogState != DogState::Normal))
        return;
    const bool asleep = m_DogState == DogState::Sleep;
    float& unsaved = asleep ? m_UnsavedSleepTime : m_UnsavedNormalTime;
    unsaved += eng::Time::DeltaTime();
    // The saved record takes the time in steps of PetTimeStep: every change of a record is
    // written at the end of its frame, and a write every frame would be a waste.
    if (unsaved < PetTimeStep)
        return;
    UserAchieveSaveData& saved = dataService->AchieveSaveData();
    float& time = asleep ? saved.dogSleepTime : saved.dogNormalTime;
    time += unsaved;
    unsaved = 0;
    // A full minute is one achievement step and the rest is carried over: 55 plus 10.02 seconds
    // reports 1 and leaves 5.02. A plain if is enough as long as one step adds less than a minute.
    if (time >= 60.0f) {
        Report(asleep ? AchieveRequestType::DogSleepTime : AchieveRequestType::DogNormalTime, 1);
        time -= 60.0f;
    }
}

eng::TaskHandle DogService::StartRoutine(eng::Task<void> routine) {
    if (DogMono* mono = m_Mono.Get())
        return mono->StartRoutine(std::move(routine));
    return eng::Scheduler::Current().Start(std::move(routine));
}
