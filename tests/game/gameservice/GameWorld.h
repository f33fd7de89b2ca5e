#pragma once
// The game service over the game's own start-up, headless: the real rows of the services this
// build has (UI root, data on a given save folder, play timer, count-downs, day change, game
// service), recording stand-ins for analytics, ads, experiments, achievements and the pet, a
// hand-moved clock, and the board screen standing where the game screen will, under the UI
// root. Levels come from the shipped files unless a test gives a kind its own lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"
#include "game/GamePlay/PipeTemplates.h"
#include "game/InGame/BoardScreen.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/PipeManager.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/Service/IAudioService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "game/Utility/SafetyUtils.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/game/startup/StandIns.h"
#include "tests/support/StartServices.h"
#include "tests/support/TestSupport.h"

namespace gametest {

// The data service's registration, then `prepare` (before the services after it start).
inline eng::Task<void> ThenPrepare(eng::Task<void> registration, std::function<void()> prepare) {
    // Both parameters are taken by value so that the coroutine frame owns them while it is
    // suspended. Awaiting first guarantees that prepare sees the records already read.
    co_await std::move(registration);
    prepare();
}

// One frame at 60 per second, so Run(0.5f) steps about 30 frames.
constexpr float kDt = 1.0f / 60.0f;

// The resource folder's level files, with any kind's file replaced by lines a test gives.
class LayeredLevels : public ILevelTextSource {
public:
    explicit LayeredLevels(std::filesystem::path folder) : m_Files(std::move(folder)) {}
    std::optional<std::string> LoadText(std::string_view path) override {
        // A test's own text wins over the file of the same path; the lookup is by exact path, and
        // an unlisted path falls through to the resource folder.
        if (auto it = Own.find(std::string(path)); it != Own.end())
            return it->second;
        return m_Files.LoadText(path);
    }
    // `lines` are JSON texts; enciphered when the kind ships enciphered.
    void Give(const std::string& path, const std::vector<std::string>& lines, bool encipher) {
        // Lines are enciphered one by one and then joined, so the line breaks stay readable as
        // separators. There is none after the last line, and a second call for the same path
        // replaces the first text.
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i)
            text += (i ? "\n" : "") +
                    (encipher ? SafetyUtils::Encrypt(lines[i], SafetyUtils::DefaultSecretKey).Value : lines[i]);
        Own[path] = text;
    }
    std::map<std::string, std::string> Own;

private:
    FileLevelTextSource m_Files;
};

// A level line: four colour ids per tube, top first.
inline std::string LevelLine(const std::vector<int>& ids, int minSteps, const std::vector<int>& hint) {
    // The ids list must hold a multiple of four entries, with 0 for an empty unit.
    return nlohmann::json{{"ids", ids}, {"minSteps", minSteps}, {"hintPath", hint}}.dump();
}

// Three tubes won in two pours: 1 -> 2 (one unit), then 1 -> 3 (three units).
inline const std::vector<int> kTwoPours = {2, 1, 1, 1, 0, 2, 2, 2, 0, 0, 0, 1};
// Pairs of source and target, counted from 1, while Pour counts from 0: this is Pour(0, 1), then
// Pour(0, 2). The first pour moves the 2 off {2,1,1,1} and fills the second tube with 2s; the next
// moves three 1s onto the single 1 of the third tube.
inline const std::vector<int> kTwoPoursHint = {1, 2, 1, 3};

// A special or bonus level line: tubes of four in a row, with no limit and no extra tube.
inline std::string SpecialLine(const std::vector<int>& ids, int minSteps, const std::vector<int>& hint) {
    // The division drops an incomplete last tube, and the per-tube lists below all take their
    // length from this count.
    const size_t tubes = ids.size() / 4;
    std::vector<float> xs, ys;
    for (size_t i = 0; i < tubes; ++i) {
        // Spreads the tubes evenly from -200 to 200: three tubes stand at -200, 0 and 200. For a
        // single tube the divisor becomes 1, which avoids 0/0 and leaves it at -200.
        xs.push_back(-200.0f + 400.0f * static_cast<float>(i) / static_cast<float>(tubes > 1 ? tubes - 1 : 1));
        ys.push_back(0.0f);
    }
    return nlohmann::json{{"ids", ids},
                          {"minSteps", minSteps},
                          {"hintPath", hint},
                          {"pipesMaxVolume", std::vector<int>(tubes, 4)},
                          {"pipesProperty", std::vector<int>(tubes, 0)},
                          {"pipesOriginPosX", xs},
                          {"pipesOriginPosY", ys},
                          {"specialLevelType", 0},
                          {"specialLevelMaxVolume", 4},
                          {"addPipePosX", 0.0f},
                          {"addPipePosY", 540.0f},
                          {"addPipeMaxVolume", 0}}
        .dump();
}

// Turns the pet calls that tests count into journal entries; an entry carries the service's name
// too, as in "ResetDogLevelProgress IDogService".
class RecordingDog : public standin::DogService {
public:
    using DogService::DogService;
    void SpeakPraise1() override { Note("SpeakPraise1"); }
    void SpeakPraise2() override { Note("SpeakPraise2"); }
    void ResetDogLevelProgress() override { Note("ResetDogLevelProgress"); }
};

class RecordingAchievements : public standin::AchievementService {
public:
    using AchievementService::AchievementService;
    void UpdateAchieveProgress(AchieveRequestType type, int amount) override {
        // The type is written as its enum number: type 3 with amount 1 gives "Update3+1" ahead of
        // whatever Note appends. Reordering the enum changes these texts.
        Note("Update" + std::to_string(static_cast<int>(type)) + "+" + std::to_string(amount));
    }
    void RefreshAllDailyAchieve() override { Note("RefreshAllDailyAchieve"); }
};

// Keeps the order of one-shot sounds without playing them. Loops and fade-ins are dropped, so
// Count returns 0 for a clip started solely that way.
class RecordingAudio : public Vortan::VFramework::AbstractService, public IAudioService {
public:
    std::vector<AudioClipEnum> Played;
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    void PlaySE(AudioClipEnum clip, float, float) override { Played.push_back(clip); }
    void PlayLoopSE(AudioClipEnum) override {}
    void PlaySEAndFadeIn(AudioClipEnum, float, float) override {}
    void PlaySEAndFadeOut(AudioClipEnum clip, float, float, float) override { Played.push_back(clip); }
    void FadeOutAudio(AudioClipEnum, float) override {}
    int Count(AudioClipEnum clip) const {
        int n = 0;
        for (AudioClipEnum c : Played)
            n += c == clip;
        return n;
    }
};

// The game screen's calls, recorded.
class RecordingGameUI : public GameUIForm {
public:
    std::vector<GameMode> Layouts;
    std::vector<int> GuidePages;
    int SkipChecks = 0, ToolUpdates = 0, TapUpdates = 0;
    // Empty until BuildScreen fills them; ToolButton hands them out to code that needs a real
    // object for a button.
    eng::Handle<eng::SceneObject> UndoButton, AddPipeButton;
    void SetTopButtons(bool) override {}
    bool BonusLevelHintShowing() const override { return false; }
    void BonusLevelHintFadeOut() override {}
    void UpdateBonusCountText() override {}
    void UpdateTapBtn() override { ++TapUpdates; }
    void SetUICG(GameMode mode) override { Layouts.push_back(mode); }
    void CheckAndSetSkipBtn() override { ++SkipChecks; }
    void ShowGuidePage(int page) override { GuidePages.push_back(page); }
    // Hiding is noted as page 0 in the same list, which keeps shows and hides in order: showing
    // page 1 and then hiding gives {1, 0}.
    void HideGuidePage() override { GuidePages.push_back(0); }
    void UpdateAllToolButtons() override { ++ToolUpdates; }
    eng::SceneObject* ToolButton(bool undo) override { return undo ? UndoButton.Get() : AddPipeButton.Get(); }
};

// A screen that covers the game screen (a pop-up over it); its template is registered by the world.
class CoverScreen : public Vortan::UI::Panels::FadeUIPanel {
public:
    // Ignores the escape key, so the cover stays until Uncover goes back.
    void OnESCClick() override {}
};

template <class T>
void RegisterScreen() {
    const std::string name(Vortan::UI::detail::ShortClassName<T>());
    // The template is stored under "UI/" and the class's short name. The lambda copies the name
    // because it is called long after this function has returned.
    eng::TemplateRegistry::Instance().Register("UI/" + name, [name](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = scene.CreateObject<eng::RectTransform>(name, parent);
        root->AddComponent<eng::Canvas>();
        root->AddComponent<eng::CanvasGroup>();
        root->AddComponent<T>();
        return root;
    });
}

class GameWorld {
public:
    std::filesystem::path SaveFolder;
    // The global clock points at this member, so the world has to stay where it was built until
    // its destructor clears the pointer.
    eng::ManualClock Clock{eng::DateTime(2026, 3, 12, 10, 0, 0)};
    std::unique_ptr<eng::Engine> Engine;
    standin::Journal Journal;
    std::shared_ptr<LayeredLevels> Levels = std::make_shared<LayeredLevels>(vw::test::AssetBuildDir());
    std::shared_ptr<DataManager> Data;
    std::shared_ptr<standin::AdService> Ads;
    std::shared_ptr<RecordingAudio> Audio = std::make_shared<RecordingAudio>();
    GameManager* Game = nullptr;
    RecordingGameUI* UI = nullptr;
    PipeManager* Board = nullptr;
    std::vector<std::string> Attributions;

    // `prepare` runs once the data service has read its records, before the game service starts.
    explicit GameWorld(std::filesystem::path saveFolder, const std::function<void(GameWorld&)>& prepare = nullptr)
        : SaveFolder(std::move(saveFolder)) {
        // Set before anything starts, so that start-up already reads the test's date and not the
        // machine's.
        eng::Clock::Set(&Clock);
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        eng::Camera::SetScreenSize({540, 960});
        // These singletons outlive a world; without the resets, state left by an earlier test in
        // the same process would leak in.
        ParticleManager::ResetForTests();
        V::RedDot::RedDotSystem::ResetForTests();
        UIManagerExtension::ResetForTests();
        Vortan::UI::UIManager::ResetForTests();
        Engine = std::make_unique<eng::Engine>();
        eng::SdlImageIO::Install();
        // A fixed seed makes random draws repeat from run to run.
        eng::Random::Default().Seed(7);
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        DataManagerSettings settings;
        settings.SaveFolder = SaveFolder;
        Data = std::make_shared<DataManager>(settings, Levels);
        Ads = std::make_shared<standin::AdService>(Journal);
        MainServiceLocator::Provide<IFirebaseService>(
            2, "FirebaseService", [this] { return std::make_shared<standin::FirebaseService>(Journal); });
        // Returns the shared member instead of a new object, so the test holds the same instance
        // that the game calls. The same goes for the data and audio rows.
        MainServiceLocator::Provide<IADService>(6, "ADService", [this] { return Ads; });
        MainServiceLocator::Provide<IDataService>(9, "DataManager", [this] { return Data; });
        MainServiceLocator::Provide<IExperimentService>(
            10, "ExperimentService", [this] { return std::make_shared<standin::ExperimentService>(Journal); });
        MainServiceLocator::Provide<IAudioService>(11, "AudioManager", [this] { return Audio; });
        MainServiceLocator::Provide<IAchievementService>(
            15, "AchievementService", [this] { return std::make_shared<RecordingAchievements>(Journal); });
        MainServiceLocator::Provide<IDogService>(16, "DogService",
                                                 [this] { return std::make_shared<RecordingDog>(Journal); });
        if (prepare) {
            auto previous = MainServiceLocator::Steps()[8].RegisterAsync;
            // Rows are numbered from 1 in Provide but indexed from 0 here, so index 8 is the data
            // service's row 9. This has to follow its Provide, whose registration it wraps;
            // previous is a copy, since the slot is overwritten and would otherwise call itself.
            MainServiceLocator::Steps()[8].RegisterAsync = [this, previous, prepare](
                                                               MainServiceLocator& locator,
                                                               Vortan::VFramework::IProgress* progress) {
                return ThenPrepare(previous(locator, progress), [this, prepare] { prepare(*this); });
            };
        }
        if (!vw::test::StartServices(*Engine))
            throw std::runtime_error("the services did not start");
        PipeTemplates::EnsureRegistered();
        Game = dynamic_cast<GameManager*>(MainServiceLocator::I().GetService<IGameService>());
        // Attribution tokens are collected in a list instead of leaving the test.
        Game->TrackAttribution = [this](const std::string& token) { Attributions.push_back(token); };
        BuildScreen();
        RegisterScreen<CoverScreen>();
        // Comes last so that counts begin at zero for the test, without the calls made during
        // start-up.
        Journal.clear();
    }

    // The engine goes first, while the services and the clock that its objects may use still
    // exist. The global clock pointer is cleared last, before the Clock member itself dies.
    ~GameWorld() {
        Engine.reset();
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        ParticleManager::ResetForTests();
        UIManagerExtension::ResetForTests();
        Vortan::UI::UIManager::ResetForTests();
        eng::Clock::Set(nullptr);
    }

    eng::Scene& Scene() { return Engine->GetScene(); }

    void Run(float seconds) { Engine->RunFor(seconds, kDt); }
    void Frames(int n) { Engine->RunFrames(n, kDt); }
    bool Settle(int maxFrames = 900) {
        // Waits until the board accepts tools and no pour animation holds the lock. The default
        // 900 frames are 15 s of game time; false means the board was still busy then.
        return Engine->RunUntil([this] { return Board->CheckCanUseTool() && Board->pipeAnimLock == 0; }, maxFrames,
                                kDt);
    }
    Pipe* P(int i) const { return Board->PipeAt(i); }
    // A player's two touches: lift tube `from`, pour into tube `to` (0-based).
    void Pour(int from, int to) {
        // Settling first keeps a running animation from affecting the touches. The method returns
        // without waiting for its own pour, so call Settle before checking the result.
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(P(from) && P(to)) << "no tube " << from << " or " << to;
        P(from)->OnPointerDown();
        P(to)->OnPointerDown();
    }
    // The daily challenge of day 1 on a level of `ids` with `minSteps`, started fresh.
    void StartDaily(const std::vector<int>& ids = kTwoPours, int minSteps = 2, const std::vector<int>& hint = kTwoPoursHint) {
        // The level text and the day must both be in place before StartLevel loads the challenge.
        // The text is a single line, enciphered like the shipped file.
        Levels->Give("LevelData/DailyChallengeLevelData/DailyChallengeLevelData", {LevelLine(ids, minSteps, hint)}, true);
        Data->DailyChallengeData().DayOfYear = 1;
        Game->StartLevel(GameMode::DailyChallenge);
        Frames(1);
    }
    // A screen over the game screen, open once its fade has run, and closed again.
    void Cover() {
        Vortan::UI::UIManager::I()->ShowUI<CoverScreen>();
        // Half a second lets the fade finish, so callers see the screen fully open rather than
        // halfway.
        Run(0.5f);
    }
    void Uncover() {
        Vortan::UI::UIManager::I()->Back();
        Run(0.5f);
    }
    // Compares whole entries, so a part of an entry counts as 0.
    int Count(const std::string& entry) const { return static_cast<int>(std::count(Journal.begin(), Journal.end(), entry)); }
    ::UserData& User() { return Data->UserData(); }

private:
    void BuildScreen() {
        auto* ui = dynamic_cast<Vortan::UI::UIManager*>(Vortan::UI::UIManager::I());
        ASSERT_TRUE(ui && ui->DefaultRoot());
        // Remembered before the board is built, because the build may bring its own event system
        // and this one has to survive the clean-up below.
        eng::Handle<eng::EventSystem> uiEvents = eng::EventSystem::Current();
        // The callback runs during the build, so the recording form is already in place as the
        // screen's Form when the rest of the build goes on.
        BoardScreen screen = BoardScreen::Build(Scene(), [this](BoardScreen& s) {
            UI = s.Screen->AddComponent<RecordingGameUI>();
            s.Form = UI;
            s.AddFlash();
            UI->UndoButton = Scene().CreateObject<eng::RectTransform>("Undo", s.Screen);
            UI->AddPipeButton = Scene().CreateObject<eng::RectTransform>("AddPipe", s.Screen);
        });
        // Moves the board screen under the UI root, where pop-ups can cover it. Its own scaler and
        // camera are then destroyed, since the root supplies the layout and the view.
        screen.Screen->SetParent(ui->DefaultRoot()->GetSceneObject(), false);
        TemplateKit::Stretch(screen.Screen);
        Scene().Destroy(screen.Scaler);
        Scene().Destroy(screen.Camera->GetSceneObject());
        // Leaves the UI root's event system as the single one, so that two do not compete for the
        // same input. The search includes inactive objects.
        for (eng::EventSystem* events : Scene().FindObjectsOfType<eng::EventSystem>(true))
            if (events != uiEvents.Get())
                Scene().Destroy(events->GetSceneObject());
        Board = screen.Board;
        // One frame lets the destroyed objects go and the new layout take hold before the test
        // starts.
        Frames(1);
    }
};

} // namespace gametest
