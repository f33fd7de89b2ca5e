#pragma once
// The pet service (IDogService): the pet's mood and the view that shows it under the game
// screen's pet anchor, the view's fades, taps, the sleep timer, the day's pet-level progress in
// the player record, the achievements counted in pet time, and the pet's speech (one pending
// line with its countdown, handed to the view on the game screen; DogSpeak.cpp). Registered
// last at start-up; the locator owns it. Its ticker DogMono lives on a persistent object.
//
// Sections: set-up - state and view - fades and taps - speech - tick.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "game/Dog/DogResource.h"
#include "game/Handler/FrameDriver.h"
#include "game/Manager/AudioClipEnum.h"
#include "game/Service/AbstractService.h"
#include "game/Service/GameMode.h"
#include "game/Service/IDogService.h"

class IAchievementService;
class IAudioService;
class IDataService;
class IExperimentService;
class IGameService;
class ILocalizationService;
class IUIService;
class GameUIForm;
enum class AchieveRequestType;
namespace eng {
class RectTransform;
}
namespace Vortan::UI {
class IUIManager;
}

// Ticks the pet service once a frame on every screen; the first-meeting lines and the delayed
// sleep-line report run on it as routines.
class DogMono : public FrameDriver<IDogService> {};

class DogService : public Vortan::VFramework::AbstractService, public IDogService {
public:
    static constexpr float dogSleepInterval = 120.0f;
    static constexpr float FadeTime = 0.5f;
    // Pet time reaches the saved record in steps of this many seconds.
    static constexpr float PetTimeStep = 10.0f;

    DogService();
    ~DogService() override;

    // ---- Set-up -------------------------------------------------------------------------------
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    void Init() override;
    void Start() override;
    // The resource in use; null when it could not be loaded (the pet then shows nothing).
    const DogResource* Resource() const { return dogResource.get(); }
    // A resource of a test's own, used as it is (unchecked, so a test can show what the speech
    // does with a list the shipped asset could never have); the speech state starts again.
    bool UseResource(std::shared_ptr<const DogResource> resource);

    // ---- IDogService ----------------------------------------------------------------------------
    void Update() override;
    DogState dogState() const override { return m_DogState; }
    int CurrentDogLevel() const override;
    void UpdateDogState() override;
    void DogFadeIn() override;
    void DogFadeOut() override;
    bool& canPlayPowerlessSE() override { return m_CanPlayPowerlessSE; }
    bool& canWang() override { return m_CanWang; }
    void ResetStarSpeak4Count() override { startSpeak4Count = 0; }
    void ResetLevelSpeak() override;
    void SpeakPraise1() override;
    void SpeakPraise2() override;
    void SpeakEncourage1() override;
    void SpeakEncourage2() override;
    void SpeakEncourage3() override;
    void SpeakStart2() override;
    void LoadFirstSpeak() override;
    void InteractWithDog() override;
    void RegisterDogController(DogControl* control) override;
    void ClearSpeak() override;
    void RefreshDailyDogState() override;
    void ResetDogLevelProgress() override;
    void UpdateDogTextDisplay() override;

    // The registered view, or null; forgotten by the view itself when it goes before the next
    // UpdateDogState (its screen destroyed).
    DogControl* dogControl() const;
    void ForgetDogController(DogControl* control);
    bool isInteracting() const { return m_IsInteracting; }
    float dogSleepCounter() const { return m_DogSleepCounter; }

    // ---- The pending line (read by tests and the debug panel) ------------------------------------
    struct PendingLine {
        float dogSpeakCounter = 0;
        std::string dogSpeakText;
        AudioClipEnum sfxEnum = AudioClipEnum::none;
        bool dogHasSpoken = true;
    };
    const PendingLine& Pending() const { return m_Pending; }
    int lastSpeakIndex() const { return m_LastSpeakIndex; }
    int sadSpeakCount() const { return m_SadSpeakCount; }
    int speakInteract2Count() const { return m_SpeakInteract2Count; }

    // The delays of the sad chain and the sleep chain by count, and the idle thresholds.
    static float SadDelay(int sadSpeakCount);
    static float SleepDelay(int sleepSpeakCount);
    static float IdleThreshold(int startSpeak4Count);

private:
    // ---- State and view
    void FetchServices();
    void CreateMono();
    void LoadResource();
    eng::RectTransform* DogAnchor() const;
    Vortan::UI::IUIManager* UI() const;
    GameUIForm* GameScreen() const;
    bool GameScreenIsCurrent() const;
    ::GameMode Mode() const;
    bool RemovesPetOnNormalBoard() const;
    void CreateView(const std::string& templatePath);
    void ResetSleepTimer();
    void PlaySE(AudioClipEnum clip) const;
    void Report(AchieveRequestType type, int amount) const;
    void StartPetLevelFromTap();

    // ---- Speech (DogSpeak.cpp)
    void InitSpeak();
    void DropPendingLine();
    // A random key of `keys` scheduled after `delay`; false (and logged) for a list without keys.
    bool ScheduleRandom(const std::vector<std::string>& keys, float delay, AudioClipEnum sfx, const char* listName);
    void Schedule(const std::string& key, float delay, AudioClipEnum sfx);
    void CheckSleepSpeak();
    void CheckSadSpeak();
    void CheckIdleSpeak();
    void CheckUntouchedSpeak();
    void CountDownPendingLine();
    void CountDownCoolDowns();
    void OfferFadeInLines();
    void OnTapLine();
    void RefillSleepSpeak();
    bool EventLineAllowed() const { return m_DogState == DogState::Normal || m_DogState == DogState::Happy; }
    eng::Task<void> FirstSpeakRoutine(std::vector<std::string> keys);
    eng::Task<void> SleepSpeakReport();
    eng::TaskHandle StartRoutine(eng::Task<void> routine);

    // ---- Tick
    void TickSleepTimer();
    void TickPetTime();

    std::shared_ptr<const DogResource> dogResource;
    eng::Handle<DogMono> m_Mono;
    DogState m_DogState = DogState::Locked;
    eng::Handle<DogControl> m_DogControl;
    bool m_IsInteracting = false;
    eng::Sequence dogFadeAnim;
    float m_DogSleepCounter = dogSleepInterval;
    bool m_CanPlayPowerlessSE = false;
    bool m_CanWang = false;

    PendingLine m_Pending;
    int m_LastSpeakIndex = 0;
    int m_SadSpeakCount = 0;
    std::vector<std::string> sleepSpeakLeft;
    int sleepSpeakCount = 0;
    int startSpeak4Count = 0;
    bool canSpeakStart3 = true;
    bool canSpeakStart5 = true;
    bool canSpeakEncourage1 = true;
    bool canSpeakEncourage2 = true;
    float speakEncourage2Counter = 0;
    bool canSpeakEncourage3 = true;
    bool canSpeakEncourage4 = true;
    bool canSpeakInteract1 = true;
    float speakInteract1Counter = 0;
    int m_SpeakInteract2Count = 0;
    float m_UnsavedSleepTime = 0, m_UnsavedNormalTime = 0;

    IDataService* dataService = nullptr;
    IGameService* gameService = nullptr;
    IUIService* uiService = nullptr;
    IAudioService* audioService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IAchievementService* achievementService = nullptr;
    IExperimentService* experimentService = nullptr;
};
