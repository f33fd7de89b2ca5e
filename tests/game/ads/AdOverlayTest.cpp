// The ad overlay over the game as its binary starts it, headless, through real touches: a
// rewarded ad bought for the extra tube pays when watched to the end and pays nothing when closed
// early; an interstitial after a won level waits for the cool-down; a picture of the overlay on
// three phone shapes.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/ConfigUtility/ADManager/ADManager.h"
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

} // namespace
