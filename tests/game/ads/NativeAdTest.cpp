// Native ads: the record reads its texts from the library, refuses a load before its view is
// registered and tears down only a view the library built; the ad-choices badge fetches and opens
// only https addresses and refuses an oversized picture.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigUtility/FBANNative/AdChoices.h"
#include "game/ConfigUtility/Platforms/Android/UniNativeAd.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"

namespace {

using ConfigUtility::AdChoices;
using ConfigUtility::UniNativeAd;
using ConfigUtility::Simulated::AdBehaviour;
using ConfigUtility::Simulated::AdLibrary;

// Members are initialised in the order they are declared: View is created in Engine's scene and Ad
// comes from Library, so both owners must stay above them.
struct NativeWorld {
    eng::Engine Engine;
    AdLibrary Library{[] {
        AdBehaviour behaviour;
        behaviour.Native.Fill = 1.0f;
        return behaviour;
    }()};
    eng::SceneObject* View = Engine.GetScene().CreateObject<eng::RectTransform>("NativeAdView");
    std::shared_ptr<ConfigUtility::Simulated::UniNativeAdObject> Ad = Library.getUniNativeAd("native");

    // The load is asked for and waited out here, so each test body begins with the library idle
    // and the ad's load behind it.
    NativeWorld() {
        AdLibrary::SetCurrent(&Library);
        Ad->load(nullptr);
        Library.WaitIdle();
    }
    // This body runs before the members are destroyed, so the library finishes its work and the
    // handlers are cleared while Library and Engine still exist.
    ~NativeWorld() {
        Library.WaitIdle();
        ConfigUtility::AdHandler::ClearForTests();
    }
};

TEST(NativeAd, ALoadBeforeTheViewIsRegisteredIsRefused) {
    NativeWorld world;
    UniNativeAd ad;
    // A try block is used instead of EXPECT_THROW because the message text is compared too. FAIL
    // is reached only when LoadAd returns normally.
    try {
        ad.LoadAd(world.Ad.get());
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Native ad was loaded before it was registered. Ensure RegisterGameObject () are called.");
    }
}

TEST(NativeAd, ReadsItsTextsWithAnEmptySponsoredTextShownAsAd) {
    NativeWorld world;
    UniNativeAd ad;
    ad.RegisterGameObject(world.View);
    ad.LoadAd(world.Ad.get());
    EXPECT_EQ(ad.Headline, "Colour Tubes");
    EXPECT_EQ(ad.CallToAction, "Install");
    EXPECT_EQ(ad.SponsoredTranslation, "Ad");
    EXPECT_TRUE(ad.IsValid());
}

TEST(NativeAd, AResetWithoutABuiltViewClearsTheTextsAndLeavesTheLibraryObjectAlone) {
    NativeWorld world;
    UniNativeAd ad;
    ad.RegisterGameObject(world.View);
    ad.LoadAd(world.Ad.get());
    // The handler must be present before Dispose, otherwise the later check that it is gone would
    // prove nothing.
    ASSERT_TRUE(ad.handler.Get());
    ad.Dispose();
    // A frame and an idle wait give a late destroy call time to be counted; without them the zero
    // below could pass too early.
    world.Engine.RunFrames(1);
    world.Library.WaitIdle();
    EXPECT_EQ(ad.Headline, "");
    EXPECT_EQ(ad.SponsoredTranslation, "");
    EXPECT_FALSE(ad.handler.Get());
    EXPECT_EQ(world.Library.CountCalls("native.destroy"), 0);

    // Once the library has built its view, a reset destroys it.
    UniNativeAd shown;
    shown.RegisterGameObject(world.View);
    shown.LoadAd(world.Ad.get());
    EXPECT_EQ(shown.RegisterGameObjectsForInteraction(static_cast<eng::RectTransform*>(world.View->GetTransform()),
                                                      nullptr, nullptr, nullptr, nullptr),
              0);
    // The view has to be finished before Dispose, since only a built view leads to the destroy
    // call counted below.
    world.Library.WaitIdle();
    shown.Dispose();
    world.Library.WaitIdle();
    // The count runs over the whole test on one Library: zero from the first ad plus one from this
    // one.
    EXPECT_EQ(world.Library.CountCalls("native.destroy"), 1);
}

TEST(AdChoicesBadge, OpensAndFetchesOnlyHttpsAddresses) {
    struct Case {
        const char* url;
        bool safe;
    };
    // The scheme is matched in either case, but https alone is not enough: an empty host, an empty
    // user part before the @ and a space in the path are refused as well.
    const Case cases[] = {
        {"https://ads.example.com/choices", true},
        {"HTTPS://ads.example.com/x.png", true},
        {"http://ads.example.com/choices", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://open#Intent;end", false},
        {"https://", false},
        {"https:///path", false},
        {"https://@evil.example", false},
        {"https://ads.example.com/a b", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdChoices::IsSafeAddress(c.url), c.safe) << c.url;

    eng::Engine engine;
    auto* badge = engine.GetScene().CreateObject<eng::RectTransform>("AdChoices")->AddComponent<AdChoices>();
    // The default opener is reached statically and keeps what it opened, so it is emptied before
    // the test counts on an empty list.
    eng::Application::DefaultUrlOpener().Clear();
    eng::LogCapture log;
    badge->SetAddresses("http://ads.example.com/choices.png", "javascript:alert(1)");
    EXPECT_FALSE(badge->AdChoicesTapped());
    EXPECT_FALSE(badge->LoadAdChoicesImage());
    EXPECT_TRUE(eng::Application::DefaultUrlOpener().Opened().empty());
    EXPECT_TRUE(log.Contains("refused to open a non-https address", eng::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("refused to fetch a picture from a non-https address", eng::LogLevel::Warning));

    badge->SetAddresses("https://ads.example.com/choices.png", "https://ads.example.com/choices");
    EXPECT_TRUE(badge->AdChoicesTapped());
    // The whole list is compared, so this also shows that the refused tap above left no entry.
    EXPECT_EQ(eng::Application::DefaultUrlOpener().Opened(), std::vector<std::string>{"https://ads.example.com/choices"});
}

TEST(AdChoicesBadge, RefusesAPictureOverTheCap) {
    eng::Engine engine;
    eng::SceneObject* object = engine.GetScene().CreateObject<eng::RectTransform>("AdChoices");
    auto* picture = object->AddComponent<eng::Image>();
    auto* badge = object->AddComponent<AdChoices>();
    badge->image = picture;
    badge->SetAddresses("https://ads.example.com/choices.png", "https://ads.example.com/choices");
    size_t asked = 0;
    int side = 16;
    AdChoices::Download = [&](const std::string&, size_t maxBytes, eng::ImageData& out) {
        asked = maxBytes;
        out.Width = out.Height = side;
        // Four bytes a pixel: side 16 gives 16 * 16 * 4 = 1024 bytes, side 512 gives 1048576.
        out.Pixels.assign(static_cast<size_t>(side) * side * 4, 255);
        return true;
    };
    EXPECT_TRUE(badge->LoadAdChoicesImage());
    EXPECT_EQ(asked, AdChoices::MaxImageBytes) << "the downloader is told the cap";
    EXPECT_NE(picture->GetSprite(), nullptr);
    side = 512; // 1 MiB of pixels
    eng::LogCapture log;
    EXPECT_FALSE(badge->LoadAdChoicesImage());
    EXPECT_TRUE(log.Contains("refused a picture over", eng::LogLevel::Warning));
    // Download is static and its lambda refers to locals of this test, so it must be cleared
    // before they go out of scope.
    AdChoices::Download = nullptr;
}

} // namespace
