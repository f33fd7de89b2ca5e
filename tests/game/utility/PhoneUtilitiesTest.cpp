// Share, feedback mail, toast, device language and country: what reaches the phone's services,
// with awkward text, with and without the advertising service, and in the editor.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Platform/AndroidUtils.h"
#include "game/Platform/PlatformUtils.h"
#include "game/Utility/AndroidUtils.h"
#include "tests/game/utility/UtilityFixture.h"

using eng::DeviceServices;
using Vortan::Platform::PlatformUtils;
using namespace utility;

namespace {

// Blanks, "&", "+", a line break, a question mark and non-Latin letters all in one.
const std::string Awkward = "Level 12 & more + 1?x=y\n\xC3\x84rger \xE4\xB8\xAD\xE6\x96\x87 \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A";

} // namespace

using PhoneUtilities = UtilityFixture;

TEST_F(PhoneUtilities, ShareRestartsTheAdCoolDownBeforeTheShareSheetOpens) {
    StartLocator(true);
    // No outcome of the call gives 99, so a callback that never runs fails the check for 0 instead
    // of passing by luck.
    size_t sharesAtCoolDown = 99;
    int coolDownArgument = 0;
    // The callback turns the order of two side effects into a value: it samples the number of
    // shares at the moment the cool-down restarts. Had the share sheet opened first, the sample
    // would be 1. It writes to locals captured by reference, so it must not run once this body has
    // returned.
    adService->OnCoolDown = [&](int value) {
        sharesAtCoolDown = DeviceServices::Shares().size();
        coolDownArgument = value;
    };

    AndroidUtils::NativeShare(Awkward);

    EXPECT_EQ(adService->CoolDownRestarts, 1);
    EXPECT_EQ(coolDownArgument, 2);
    EXPECT_EQ(sharesAtCoolDown, 0u) << "the cool-down restarts first";
    ASSERT_EQ(DeviceServices::Shares().size(), 1u);
    const eng::ShareIntent& share = DeviceServices::Shares()[0];
    EXPECT_EQ(share.Action, "android.intent.action.SEND");
    EXPECT_EQ(share.Type, "text/plain");
    EXPECT_EQ(share.Text, Awkward) << "the text travels unchanged";
    EXPECT_EQ(share.ChooserTitle, "Share with");

    // The platform layer's own share leaves the cool-down alone.
    Vortan::Platform::AndroidUtils::NativeShare("plain");
    // Two classes are called AndroidUtils, and only the qualified name reaches the platform one.
    // The two counts drift apart as a result: two shares by now, still one restart.
    EXPECT_EQ(adService->CoolDownRestarts, 1);
    EXPECT_EQ(DeviceServices::Shares().size(), 2u);
}

TEST_F(PhoneUtilities, ShareStillOpensWithoutAnAdvertisingServiceAndNotInTheEditor) {
    // Without the advertising service adService stays null, so this test must not touch it and
    // looks for the warning in the log instead.
    StartLocator(false);
    eng::LogCapture log;
    AndroidUtils::NativeShare("hello");
    EXPECT_EQ(DeviceServices::Shares().size(), 1u);
    EXPECT_TRUE(log.Contains("no advertising cool-down", eng::LogLevel::Warning));

    eng::Application::SetIsEditor(true);
    AndroidUtils::NativeShare("in the editor");
    PlatformUtils::NativeShare("facade in the editor");
    // The count still standing at 1 covers both editor calls above, the direct one and the one
    // through the facade.
    EXPECT_EQ(DeviceServices::Shares().size(), 1u);
    EXPECT_TRUE(log.Contains("NativeShare:facade in the editor"));

    // The editor flag has to go off first, otherwise it would be the editor and not the missing
    // activity that holds the share back.
    eng::Application::SetIsEditor(false);
    DeviceServices::SetHasActivity(false);
    AndroidUtils::NativeShare("no activity");
    EXPECT_EQ(DeviceServices::Shares().size(), 1u) << "nothing to start it from";
}

TEST_F(PhoneUtilities, MailLinksEscapeEveryPart) {
    struct Case {
        std::string Subject, Body, Link;
    };
    // The address is escaped like the other parts, so its "@" becomes %40. In "1+1=2" the plus
    // turns into %2B and the equals sign into %3D, which leaves the only bare "&" and "=" to the
    // link itself. Non-Latin letters are escaped byte by byte from their UTF-8 form, and empty
    // parts keep their field names.
    const Case cases[] = {
        {"Two words", "x", "mailto:feedback%40example.com?subject=Two%20words&body=x"},
        {"A&B", "1+1=2", "mailto:feedback%40example.com?subject=A%26B&body=1%2B1%3D2"},
        // A body cannot smuggle in a field of its own.
        {"s", "hi&cc=evil@example.com", "mailto:feedback%40example.com?subject=s&body=hi%26cc%3Devil%40example.com"},
        {"\xC3\x84rger \xE4\xB8\xAD\xE6\x96\x87", "line1\nline2",
         "mailto:feedback%40example.com?subject=%C3%84rger%20%E4%B8%AD%E6%96%87&body=line1%0Aline2"},
        {"", "", "mailto:feedback%40example.com?subject=&body="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Subject);
        EXPECT_EQ(PlatformUtils::MailLink("feedback@example.com", c.Subject, c.Body), c.Link);
        PlatformUtils::Feedback("feedback@example.com", c.Subject, c.Body);
        // The opener keeps the links of earlier rows, so the newest is the last one. Calling
        // back() on an empty list is undefined, hence the hard stop before it.
        ASSERT_FALSE(eng::Application::DefaultUrlOpener().Opened().empty());
        EXPECT_EQ(eng::Application::DefaultUrlOpener().Opened().back(), c.Link) << "opened through the engine";
    }
    // A blank becomes %20 and never "+", since a plus typed by the player has to stay
    // distinguishable as %2B.
    EXPECT_EQ(PlatformUtils::Escape("a b+c"), "a%20b%2Bc");
}

TEST_F(PhoneUtilities, CopiesAreJoinedByCommasAndAnEmptyListAddsNone) {
    const std::string base = "mailto:a%40example.com?subject=S&body=B";
    EXPECT_EQ(PlatformUtils::MailLink("a@example.com", "S", "B", {}), base);
    EXPECT_EQ(PlatformUtils::MailLink("a@example.com", "S", "B", {"x@example.com"}), base + "&cc=x%40example.com");
    // Each address is escaped on its own and joined afterwards, so the comma stays a bare
    // separator while the blank in "y z" becomes %20.
    EXPECT_EQ(PlatformUtils::MailLink("a@example.com", "S", "B", {"x@example.com", "y z@example.com"}),
              base + "&cc=x%40example.com,y%20z%40example.com");

    // In the editor the link without copies is only logged; the one with copies is also opened.
    eng::Application::SetIsEditor(true);
    eng::LogCapture log;
    PlatformUtils::Feedback("a@example.com", "S", "B");
    // MailLink only builds a string, so the calls above have opened nothing and an empty list
    // speaks for the Feedback call alone.
    EXPECT_TRUE(eng::Application::DefaultUrlOpener().Opened().empty());
    EXPECT_TRUE(log.Contains(base));
    PlatformUtils::Feedback("a@example.com", "S", "B", {"x@example.com"});
    ASSERT_EQ(eng::Application::DefaultUrlOpener().Opened().size(), 1u);
    EXPECT_EQ(eng::Application::DefaultUrlOpener().Opened()[0], base + "&cc=x%40example.com");
}

TEST_F(PhoneUtilities, FeedbackIntentAndToastReachTheDevice) {
    // No locator is started in this test, so feedback and toast have to work without any game
    // service.
    AndroidUtils::FeedBack("feedback@example.com", "Hi & bye", Awkward);
    ASSERT_EQ(DeviceServices::Mails().size(), 1u);
    const eng::MailIntent& mail = DeviceServices::Mails()[0];
    EXPECT_EQ(mail.Action, "android.intent.action.SENDTO");
    // Only the address goes into the link and is escaped there. Subject and text travel as
    // separate fields of the intent, so "Hi & bye" arrives as typed.
    EXPECT_EQ(mail.Data, "mailto:feedback%40example.com");
    EXPECT_EQ(mail.Subject, "Hi & bye");
    EXPECT_EQ(mail.Text, Awkward);

    AndroidUtils::Toast("hint_noad");
    PlatformUtils::Toast("\xE6\xB0\xB4\xE9\xBE\x99\xE5\xA4\xB4");
    ASSERT_EQ(DeviceServices::Toasts().size(), 2u);
    EXPECT_EQ(DeviceServices::Toasts()[0].Text, "hint_noad");
    EXPECT_TRUE(DeviceServices::Toasts()[0].Long);
    EXPECT_EQ(DeviceServices::Toasts()[1].Text, "\xE6\xB0\xB4\xE9\xBE\x99\xE5\xA4\xB4");

    eng::Application::SetIsEditor(true);
    eng::LogCapture log;
    PlatformUtils::Toast("editor");
    AndroidUtils::Toast("editor");
    AndroidUtils::FeedBack("feedback@example.com", "s", "b");
    EXPECT_EQ(DeviceServices::Toasts().size(), 2u);
    EXPECT_EQ(DeviceServices::Mails().size(), 1u);
    EXPECT_TRUE(log.Contains("Toast:editor"));
}

TEST_F(PhoneUtilities, DeviceLanguageFollowsTheLocaleCodes) {
    struct Case {
        const char* Locale;
        MySystemLanguage Expected;
    };
    // For Chinese the region decides: HK and TW give ChineseTW, while CN or no region gives
    // ChineseSimplified. Most other rows pair a language code with one value, a language without a
    // match gives Unknown, and the bare "C" locale counts as English.
    const Case cases[] = {
        {"pt_BR.UTF-8", MySystemLanguage::Portuguese}, {"zh_HK", MySystemLanguage::ChineseTW},
        {"zh_TW", MySystemLanguage::ChineseTW},        {"zh_CN", MySystemLanguage::ChineseSimplified},
        {"zh", MySystemLanguage::ChineseSimplified},   {"in_ID", MySystemLanguage::Indonesian},
        {"nn_NO", MySystemLanguage::Norwegian},        {"sr_RS", MySystemLanguage::SerboCroatian},
        {"ca_ES", MySystemLanguage::Catalan},          {"he_IL", MySystemLanguage::Hebrew},
        {"ms_MY", MySystemLanguage::Malay},            {"lb_LU", MySystemLanguage::Unknown},
        {"C", MySystemLanguage::English},
    };
    for (const Case& c : cases) {
        eng::Device::SetLocale(c.Locale);
        EXPECT_EQ(AndroidUtils::SystemLanguange(), c.Expected) << c.Locale;
        // The two functions return different enum types, so the comparison goes through int. The
        // enumerators of both must therefore keep the same numbers.
        EXPECT_EQ(static_cast<int>(PlatformUtils::GetSystemLanguage()), static_cast<int>(c.Expected)) << c.Locale;
    }
    eng::Device::SetLocale("pt_BR");
    eng::LogCapture log;
    Vortan::Platform::AndroidUtils::GetSystemLanguage();
    EXPECT_TRUE(log.Contains("SystemLanguage:pt-BR-Portuguese"));

    eng::Application::SetIsEditor(true);
    // The locale is still pt_BR, so the answer English shows that the editor does not consult it.
    EXPECT_EQ(AndroidUtils::SystemLanguange(), MySystemLanguage::English);
    EXPECT_EQ(PlatformUtils::GetSystemLanguage(), Vortan::Platform::SystemLanguage::English);
}

TEST_F(PhoneUtilities, CountryIsATwoLetterCodeFromTheSettingOrTheLocale) {
    eng::Device::SetLocale("de_DE.UTF-8");
    eng::LogCapture log;
    EXPECT_EQ(AndroidUtils::GetCountry(), "DE");
    EXPECT_TRUE(log.Contains("country:DE"));

    DeviceServices::SetConfigurationCountry("br");
    // The setting wins over the locale's DE, and its lower-case letters come back in capitals.
    EXPECT_EQ(PlatformUtils::GetCountry(), "BR");
    DeviceServices::SetConfigurationCountry("BRL"); // a currency code is no country
    EXPECT_EQ(PlatformUtils::GetCountry(), "DE");

    // The editor answers with the country too, never a currency code.
    eng::Application::SetIsEditor(true);
    EXPECT_EQ(PlatformUtils::GetCountry(), "DE");
    eng::Device::SetLocale("en");
    // Neither source helps now: the setting still holds the three-letter BRL and the locale "en"
    // has no region, so the answer is an empty string.
    EXPECT_EQ(PlatformUtils::GetCountry(), "");
}
