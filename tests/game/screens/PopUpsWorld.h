#pragma once
// The small in-level pop-ups started headless on a phone shape: the game's own start-up with
// recording stand-ins for sound (what played, at what game time), advertising (a banner of a
// chosen height) and analytics, a board-only game service whose mode a test sets, and a plain
// host screen standing in for the screen below a pop-up. Stand-in screens registered under a
// name record when they were shown.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/InGame/BoardGameService.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIForms/BonusLevelEndUIForm.h"
#include "game/UI/UIForms/ChallengeLevelReviveUIForm.h"
#include "game/UI/UIForms/InLevelScreens.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/game/screens/RecordingADService.h"
#include "tests/game/screens/RecordingFirebaseService.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/StartServices.h"
#include "tests/support/TestSupport.h"

namespace popups {

struct PlayedSound {
    AudioClipEnum Clip;
    double At; // game time
};

class RecordingAudio : public Vortan::VFramework::AbstractService, public IAudioService {
public:
    std::vector<PlayedSound> Played;
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    void PlaySE(AudioClipEnum clip, float, float) override { Played.push_back({clip, eng::Time::GameTime()}); }
    void PlayLoopSE(AudioClipEnum) override {}
    void PlaySEAndFadeIn(AudioClipEnum, float, float) override {}
    void PlaySEAndFadeOut(AudioClipEnum, float, float, float) override {}
    void FadeOutAudio(AudioClipEnum, float) override {}
};

class BannerADService : public RecordingADService {
public:
    int BannerHeight = 0;
    int GetSuggestBannerHeight() override { return BannerHeight; }
};

// Every showing of a stand-in screen, by class name, at game time.
struct Shown {
    std::string Name;
    double At;
};
inline std::vector<Shown>& ShownScreens() {
    static std::vector<Shown> shown;
    return shown;
}

// A screen that only records that it was shown: the host below the pop-ups, and the screens of
// the modes this build does not carry.
class StandInScreen : public Vortan::UI::Panels::FadeUIPanel {
public:
    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override {
        ShownScreens().push_back({Name(), eng::Time::GameTime()});
        co_await FadeUIPanel::OnAnimationIn(token);
    }
    virtual std::string Name() const = 0;
};
class HostUIForm : public StandInScreen {
public:
    std::string Name() const override { return "HostUIForm"; }
};

template <class T>
void RegisterStandIn(const std::string& name) {
    if (eng::TemplateRegistry::Instance().Has("UI/" + name))
        return;
    eng::TemplateRegistry::Instance().Register("UI/" + name, [name](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = TemplateKit::ScreenRoot(scene, parent, name);
        root->AddComponent<T>();
        return root;
    });
}

struct PopUpsWorld {
    vw::test::TempDir Save;
    std::unique_ptr<eng::Engine> Engine;
    std::shared_ptr<BoardGameService> Game;
    std::shared_ptr<RecordingAudio> Audio;
    std::shared_ptr<BannerADService> Ads;

    // The screens of other modes have no template unless a test registers their stand-ins.
    explicit PopUpsWorld(eng::Vector2 screen = {1080, 1920}, int bannerHeight = 0, float safeTop = 0,
                         float safeBottom = 0) {
        Engine = vw::test::StartHeadlessScreen(screen, safeTop, safeBottom);
        ShownScreens().clear();
        Game = std::make_shared<BoardGameService>();
        Audio = std::make_shared<RecordingAudio>();
        Ads = std::make_shared<BannerADService>();
        Ads->BannerHeight = bannerHeight;
        DataManagerSettings settings;
        settings.SaveFolder = Save.Path();
        auto data = std::make_shared<DataManager>(settings, std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
        auto analytics = std::make_shared<RecordingFirebaseService>();
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        MainServiceLocator::Provide<IDataService>(9, "DataManager", [data] { return data; });
        MainServiceLocator::Provide<IGameService>(14, "GameManager", [g = Game] { return g; });
        MainServiceLocator::Provide<IADService>(6, "RecordingADService", [a = Ads] { return a; });
        MainServiceLocator::Provide<IAudioService>(11, "RecordingAudio", [a = Audio] { return a; });
        MainServiceLocator::Provide<IFirebaseService>(2, "RecordingFirebaseService", [analytics] { return analytics; });
        if (!vw::test::StartServices(*Engine))
            throw std::runtime_error("the services did not start");
        InLevelScreens::EnsureRegistered();
        RegisterStandIn<HostUIForm>("HostUIForm");
        UI()->ShowUI<HostUIForm>();
        Engine->RunFor(0.3f);
    }
    ~PopUpsWorld() {
        Engine->RunFrames(1);
        eng::TemplateRegistry::Instance().Unregister("UI/ChallengeLevelReviveUIForm");
        UIManagerExtension::ResetForTests();
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        ParticleManager::ResetForTests();
        eng::Screen::Reset();
    }

    Vortan::UI::IUIManager* UI() { return Vortan::UI::UIManager::I(); }
    eng::SceneObject* Host() { return UI()->GetUI<HostUIForm>()->GetSceneObject(); }

    // Runs frames of 1/100 s until `seconds` of game time have passed since `from`.
    void RunUntilTime(double from, double seconds) {
        Engine->RunUntil([&] {
            WatchEndScreen();
            return eng::Time::GameTime() - from >= seconds - 1e-6;
        }, 100000, 0.01f);
    }
    // The bonus end screen and the challenge revive are the game's own: each time one starts
    // showing counts as shown.
    void WatchEndScreen() {
        auto* end = UI()->GetUI<BonusLevelEndUIForm>();
        bool showing = end && end->IsShow();
        if (showing && !m_EndShowing)
            ShownScreens().push_back({"BonusLevelEndUIForm", eng::Time::GameTime()});
        m_EndShowing = showing;
        auto* revive = UI()->GetUI<UI::UIForms::ChallengeLevelReviveUIForm>();
        showing = revive && revive->IsShow();
        if (showing && !m_ReviveShowing)
            ShownScreens().push_back({"ChallengeLevelReviveUIForm", eng::Time::GameTime()});
        m_ReviveShowing = showing;
    }
    // The screens of the modes that follow a time-out are all the game's own now.
    void RegisterOtherModes() {}
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine->RunFrames(1, 0.01f);
            WatchEndScreen();
        }
    }

    // A touch down and up at a screen point (pixels, origin bottom-left).
    void TouchAt(eng::Vector2 p) {
        eng::Input::FeedPointerMove(p);
        eng::Input::FeedPointerDown(p);
        Engine->RunFrames(1);
        eng::Input::FeedPointerUp(p);
        Engine->RunFrames(1);
    }
    // The screen point at the centre of an object's rect.
    eng::Vector2 At(eng::SceneObject* object) {
        eng::Vector3 world = object->GetTransform()->Position();
        return eng::Canvas::Of(object)->WorldToScreen({world.x, world.y});
    }
    void PressBack() {
        eng::Input::FeedKeyDown(eng::KeyCode::Escape);
        Engine->RunFrames(1);
        eng::Input::FeedKeyUp(eng::KeyCode::Escape);
        Engine->RunFrames(1);
    }

private:
    bool m_EndShowing = false;
    bool m_ReviveShowing = false;
};

} // namespace popups
