// The ad overlay over the game as its binary starts it, headless, through real touches: a
// rewarded ad bought for the extra tube pays when watched to the end and pays nothing when closed
// early; an interstitial after a won level waits for the cool-down; a picture of the overlay on
// three phone shapes.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/ConfigUtility/ADManager/ADManager.h"
#include "game/ConfigUtility/Platforms/Android/GoogleOpenAds.h"
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"
#include "game/ConfigUtility/Platforms/Android/ConfigUtilityClient.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"
#include "game/Service/IADService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ServiceEventData/FocusSaveEvent.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/support/RealGame.h"

namespace {

using ConfigUtility::Simulated::AdBehaviour;
using ConfigUtility::Simulated::AdLibrary;
using Vortan::Talvo::AD::ADManager;

AdBehaviour OverlayBehaviour() {
    AdBehaviour behaviour;
    behaviour.WatchSeconds = 5;
    behaviour.ConfigUpdateDelayMs = 0;
    behaviour.MediationDelayMs = 0;
    return behaviour;
}

// The game with our ad library in place of the phone's, started and agreed to on level 12.
struct HostedAds {
    AdLibrary Library{OverlayBehaviour()};
    std::unique_ptr<realgame::RealGame> Game;
    bool Started = false;

    explicit HostedAds(eng::Vector2 screen = {1080, 1920}) {
        AdLibrary::SetCurrent(&Library);
        Game = std::make_unique<realgame::RealGame>(screen, nlohmann::json{{"Level", 12}});
        Started = Game->StartAndAgree();
    }
    ~HostedAds() {
        Game.reset();
        AdLibrary::SetCurrent(nullptr);
        ConfigUtility::AdHandler::ClearForTests();
        ConfigUtility::ConfigUtilityClient::ResetSettingsForTests();
    }

    eng::Engine& Engine() { return *Game->Engine; }
    IADService& Ads() { return *MainServiceLocator::I().GetService<IADService>(); }

    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        return Engine().RunUntil(
            [&] {
                Library.WaitIdle();
                return done();
            },
            frames);
    }

    void Tap(eng::Component* component) {
        ASSERT_NE(component, nullptr);
        Game->TouchAt(Game->At(component));
    }
};

// The prop offer's road for the extra tube: a loaded ad is shown for GetAddPipeItem and pays one
// extra tube into the player's stock; none loaded shows the no-ad toast.
void BuyExtraTubeByAd(IADService& ads, IDataService& data) {
    ASSERT_TRUE(ads.IsRewardLoaded());
    ads.ShowRewardAd([&data] { data.UserData().AddPipe += 1; }, RewardADType::GetAddPipeItem);
}

TEST(AdOverlay, AWatchedRewardedAdPaysTheExtraTubeAndAnEarlyCloseNothing) {
    HostedAds host;
    ASSERT_TRUE(host.Started);
    IDataService& data = *MainServiceLocator::I().GetService<IDataService>();
    ASSERT_TRUE(host.RunUntil([&] { return host.Ads().IsRewardLoaded(); }));
    const int stock = data.UserData().AddPipe;

    // Closed early: no tube. While the ad shows the game has lost focus, and saved.
    int saves = 0;
    MainServiceLocator::I().GetEvents().Register<FocusSaveEvent>(
        Vortan::VFramework::EventHandler<FocusSaveEvent>(&saves, "ad test", [&saves](const FocusSaveEvent&) { ++saves; }));
    BuyExtraTubeByAd(host.Ads(), data);
    ASSERT_TRUE(host.RunUntil([] { return ADShowUIForm::Showing() != nullptr; }));
    host.Engine().RunFrames(2);
    EXPECT_EQ(saves, 1);
    ADShowUIForm* overlay = ADShowUIForm::Showing();
    host.Engine().RunFor(0.5f); // the fade-in
    EXPECT_GT(overlay->SecondsLeft(), 3.0f);
    host.Tap(overlay->btnClose.Get());
    EXPECT_EQ(ADShowUIForm::Showing(), nullptr);
    host.RunUntil([] { return false; }, 10);
    EXPECT_EQ(data.UserData().AddPipe, stock) << "a dismissal without reward pays nothing";

    // Watched to the end: one tube, once.
    ASSERT_TRUE(host.RunUntil([&] { return host.Ads().IsRewardLoaded(); }));
    BuyExtraTubeByAd(host.Ads(), data);
    ASSERT_TRUE(host.RunUntil([] { return ADShowUIForm::Showing() != nullptr; }));
    overlay = ADShowUIForm::Showing();
    host.Engine().RunFor(5.2f);
    EXPECT_TRUE(overlay->Watched());
    EXPECT_EQ(overlay->countDownText->GetText(), "0");
    host.Tap(overlay->btnClose.Get());
    host.RunUntil([] { return false; }, 10);
    EXPECT_EQ(data.UserData().AddPipe, stock + 1);
}

// The level end screen asks for an interstitial before the next level (its own tests pin when);
// here the ask itself: held back by the cool-down, then shown over the game with the focus.
TEST(AdOverlay, AnInterstitialWaitsForTheCoolDownAndTakesTheFocus) {
    HostedAds host;
    ASSERT_TRUE(host.Started);
    ASSERT_TRUE(host.RunUntil([&] { return host.Ads().IsInterLoaded(); }));
    // Asked for inside the first 30 s: the cool-down holds the interstitial back.
    eng::LogCapture log;
    EXPECT_FALSE(host.Ads().ShowInterstitialAd(nullptr));
    host.RunUntil([] { return false; }, 10);
    EXPECT_TRUE(log.Contains("Try Show InterAD"));
    EXPECT_EQ(ADShowUIForm::Showing(), nullptr);
    EXPECT_EQ(host.Library.CountCalls("showInterAd"), 0);

    host.Engine().RunFor(30.0f);
    EXPECT_TRUE(host.Ads().ShowInterstitialAd(nullptr));
    ASSERT_TRUE(host.RunUntil([] { return ADShowUIForm::Showing() != nullptr; }));
    EXPECT_EQ(ADShowUIForm::Showing()->kindText->Key, "ad_kind_inter");
    EXPECT_FALSE(host.Ads().ShowInterstitialAd(nullptr)) << "the next one waits again";
    host.Engine().RunFor(0.5f);
    host.Tap(ADShowUIForm::Showing()->btnClose.Get());
    host.RunUntil([] { return false; }, 10);
    EXPECT_EQ(ADShowUIForm::Showing(), nullptr);
    // Focus came back with the close; the cool-down keeps the app-open ad away.
    EXPECT_EQ(host.Library.CountCalls("appOpen.showAdIfAvailable"), 0);
}

TEST(AdOverlay, PictureOfARewardedAdOverTheBoard) {
    struct Shape {
        const char* name;
        int width, height;
    };
    for (const Shape& shape : {Shape{"9x16", 1080, 1920}, Shape{"3x4", 1080, 1440}, Shape{"9x21", 1080, 2520}}) {
        SCOPED_TRACE(shape.name);
        HostedAds host({static_cast<float>(shape.width), static_cast<float>(shape.height)});
        ASSERT_TRUE(host.Started);
        ASSERT_TRUE(host.RunUntil([&] { return host.Ads().IsRewardLoaded(); }));
        host.Ads().ShowRewardAd(nullptr, RewardADType::GetAddPipeItem);
        ASSERT_TRUE(host.RunUntil([] { return ADShowUIForm::Showing() != nullptr; }));
        host.Engine().RunFor(1.6f);
        EXPECT_TRUE(host.Game->Shot(std::string("ad_overlay_") + shape.name));
        ADShowUIForm::Showing()->Close();
        host.RunUntil([] { return false; }, 5);
    }
    eng::Text::SetDefaultFont(nullptr);
}

// One full-screen ad at a time. A rewarded ad stands over the game longer than the cool-down, and
// focus comes back to the window meanwhile (the player switched away and back): no app-open ad
// takes over, the cool-down stands still under the overlay and restarts when the ad closes, so
// the close itself brings no app-open ad; the watched reward is paid and the format loads again.
TEST(AdOverlay, NoAppOpenAdTakesOverAnOpenAdAndTheCoolDownRestartsWhenItCloses) {
    HostedAds host;
    ASSERT_TRUE(host.Started);
    IDataService& data = *MainServiceLocator::I().GetService<IDataService>();
    ADManager& manager = ADManager::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return host.Ads().IsRewardLoaded(); }));
    const int stock = data.UserData().AddPipe;
    manager.adTimer = 3.0f;
    BuyExtraTubeByAd(host.Ads(), data);
    ASSERT_TRUE(host.RunUntil([] { return ADShowUIForm::Showing() != nullptr; }));
    ADShowUIForm* overlay = ADShowUIForm::Showing();
    EXPECT_TRUE(manager.IsFullScreenOpen());
    const float timerUnder = manager.adTimer;

    host.Engine().RunFor(40.0f); // open far longer than the cool-down
    host.Engine().PostApplicationFocus(true);
    host.RunUntil([] { return false; }, 30);
    EXPECT_EQ(host.Library.CountCalls("appOpen.showAdIfAvailable"), 0) << "no app-open ad over an open ad";
    EXPECT_EQ(ADShowUIForm::Showing(), overlay);
    EXPECT_EQ(overlay->kindText->Key, "ad_kind_reward") << "the open show is not replaced";
    EXPECT_FLOAT_EQ(manager.adTimer, timerUnder) << "the cool-down stands still under the overlay";

    host.Tap(overlay->btnClose.Get());
    host.RunUntil([] { return false; }, 30);
    EXPECT_EQ(ADShowUIForm::Showing(), nullptr);
    EXPECT_FALSE(manager.IsFullScreenOpen());
    EXPECT_GT(manager.adTimer, manager.adCoolDown - 1.0f) << "the close restarts the cool-down";
    EXPECT_EQ(host.Library.CountCalls("appOpen.showAdIfAvailable"), 0) << "the close brings no app-open ad";
    EXPECT_EQ(data.UserData().AddPipe, stock + 1) << "the watched reward is paid";
    EXPECT_TRUE(host.RunUntil([&] { return host.Ads().IsRewardLoaded(); })) << "the format loads again";
}

// A show the library asks for while another stands waits for it to close instead of replacing it:
// both end, in turn.
TEST(AdOverlay, ASecondShowWaitsForTheOpenOneToClose) {
    HostedAds host;
    ASSERT_TRUE(host.Started);
    ASSERT_TRUE(host.RunUntil([&] { return host.Ads().IsRewardLoaded(); }));
    host.Ads().ShowRewardAd(nullptr, RewardADType::GetAddPipeItem);
    ASSERT_TRUE(host.RunUntil([] { return ADShowUIForm::Showing() != nullptr; }));
    EXPECT_FALSE(host.Library.showReward()) << "the library itself shows one at a time";
    ConfigUtility::Simulated::FullScreenShow second{999, "open", 1};
    ADShowUIForm::Present(second);
    host.Engine().RunFor(1.0f);
    ASSERT_NE(ADShowUIForm::Showing(), nullptr);
    EXPECT_EQ(ADShowUIForm::Showing()->kindText->Key, "ad_kind_reward");
    ADShowUIForm::Showing()->Close();
    ASSERT_TRUE(host.RunUntil([] {
        ADShowUIForm* shown = ADShowUIForm::Showing();
        return shown && shown->kindText->Key == "ad_kind_open";
    })) << "the waiting show comes once the first has gone";
    ADShowUIForm::Showing()->Close();
    host.RunUntil([] { return false; }, 30);
}

// An app-open ad the library shows after the game stopped waiting for its answer still counts:
// the cool-down restarts from it and it is one ad at a time like any other.
TEST(AdOverlay, AnAppOpenAdShownAfterTheGameGaveUpCountsAsShown) {
    HostedAds host;
    ASSERT_TRUE(host.Started);
    ADManager& manager = ADManager::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return host.Ads().IsRewardLoaded(); }));
    manager.adTimer = 0.0f;
    eng::LogCapture log;
    host.Library.StallUiThread();
    host.Engine().PostApplicationFocus(true);
    host.Engine().RunFor(ConfigUtility::GoogleOpenAds::MaxPollSeconds + 1.0f);
    EXPECT_TRUE(log.Contains("Try show Open Ad: False"));
    host.Library.ReleaseUiThread();
    ASSERT_TRUE(host.RunUntil([] { return ADShowUIForm::Showing() != nullptr; }));
    EXPECT_EQ(ADShowUIForm::Showing()->kindText->Key, "ad_kind_open");
    host.RunUntil([] { return false; }, 5);
    EXPECT_TRUE(manager.IsFullScreenOpen()) << "the late show counts as shown";
    EXPECT_GT(manager.adTimer, manager.adCoolDown - 1.0f);
    host.Engine().RunFor(0.5f);
    ADShowUIForm::Showing()->Close();
    host.RunUntil([] { return false; }, 30);
    EXPECT_FALSE(manager.IsFullScreenOpen());
    // The stalled answers came back as errors of the gave-up request; nothing else failed.
    for (const eng::LogEntry& entry : host.Game->Log.Entries()) {
        if (entry.Level == eng::LogLevel::Error) {
            ASSERT_NE(entry.Message.find("no answer from the ad library"), std::string::npos) << entry.Message;
        }
    }
    host.Game->Log.Clear();
}

// While an ad stands over the game the back key is the ad's: it closes the ad (its close button
// is live from the start; an early close pays nothing) and opens nothing under it.
TEST(AdOverlay, TheBackKeyUnderAnAdClosesTheAdAndNeverReachesTheGame) {
    HostedAds host;
    ASSERT_TRUE(host.Started);
    IDataService& data = *MainServiceLocator::I().GetService<IDataService>();
    ASSERT_TRUE(host.RunUntil([&] { return host.Ads().IsRewardLoaded(); }));
    const int stock = data.UserData().AddPipe;
    Vortan::UI::Panels::AbstractUIPanel* under = Vortan::UI::UIManager::I()->CurrentAbstractUIPanel();
    BuyExtraTubeByAd(host.Ads(), data);
    ASSERT_TRUE(host.RunUntil([] { return ADShowUIForm::Showing() != nullptr; }));
    host.Engine().RunFor(0.6f);
    eng::Input::FeedKeyDown(eng::KeyCode::Escape);
    host.Engine().RunFrames(1);
    eng::Input::FeedKeyUp(eng::KeyCode::Escape);
    host.RunUntil([] { return false; }, 60);
    EXPECT_EQ(ADShowUIForm::Showing(), nullptr) << "the back key closed the ad";
    EXPECT_EQ(Vortan::UI::UIManager::I()->CurrentAbstractUIPanel(), under) << "no screen opened under the ad";
    EXPECT_EQ(data.UserData().AddPipe, stock) << "closed early: no reward";
}

// A headless run with our ad library as the game makes it (no library of the test's): its delays
// count on the game's clock, so an ad whose load takes 8 s loads 8 s of game time in, however
// fast the run goes, and shows over the game.
TEST(AdOverlay, AHeadlessRunSeesItsAdsOnTheGamesClock) {
    std::vector<int> loadedAt;
    for (int run = 0; run < 2; ++run) {
        realgame::RealGame game({1080, 1920}, nlohmann::json{{"Level", 12}});
        game.UseSimulatedAds(realgame::RealGame::QuickAds(8000, 2));
        ASSERT_TRUE(game.StartAndAgree());
        IADService& ads = *MainServiceLocator::I().GetService<IADService>();
        const int start = eng::Time::FrameCount();
        ASSERT_TRUE(game.Engine->RunUntil([&] { return ads.IsRewardLoaded(); }, 600));
        loadedAt.push_back(eng::Time::FrameCount() - start);
        ads.ShowRewardAd(nullptr, RewardADType::GetAddPipeItem);
        ASSERT_TRUE(game.Engine->RunUntil([] { return ADShowUIForm::Showing() != nullptr; }, 60));
        game.Engine->RunFor(2.2f);
        ADShowUIForm::Showing()->Close();
        game.Engine->RunFor(0.5f);
        ConfigUtility::AdHandler::ClearForTests();
        ConfigUtility::ConfigUtilityClient::ResetSettingsForTests();
    }
    EXPECT_GT(loadedAt[0], 0) << "loaded after the start, on the game's clock";
    // The library's own delays are the same in every run; the start-up before them waits on
    // other threads' answers (the analytics check, the ad client's polled calls), which may land
    // a frame or two apart.
    EXPECT_NEAR(loadedAt[0], loadedAt[1], 3);
}

} // namespace
