/*
 * Checks the static Application and Device settings, URL opening, quitting and haptics recording
 * without touching real hardware. These calls share process-wide state, so the fixture clears it
 * before and after a test. Several tests write through one class and read through another, because
 * Application answers from Device and eng::Time. Opened URLs and haptic requests are kept in
 * recorders, and the tests compare those recorded lists.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include <cstdlib>

using eng::Application;
using eng::Device;

class PlatformTest : public ::testing::Test {
protected:
    // Clearing first gives a test the defaults even if earlier code in the process left settings
    // or haptic events behind.
    void SetUp() override { Application::ResetForTests(); eng::Haptics::Clear(); }
    // Time is reset as well, because tests here set the target frame rate and advance the clock.
    void TearDown() override { Application::ResetForTests(); eng::Haptics::Clear(); eng::Time::Reset(); }
};

TEST_F(PlatformTest, LocaleParsing) {
    struct Case {
        const char* Text;
        const char* Language;
        const char* Country;
    };
    // Encoding and modifier suffixes are dropped, and both "_" and "-" separate the parts. A
    // script part is skipped, so "zh_Hant_HK" gives "zh" and "HK", and letter case is normalised.
    // The numeric region in "es_419" leaves the country empty. Text that names no usable language
    // falls back to "en" with no country.
    const Case cases[] = {
        {"de_DE.UTF-8", "de", "DE"},  {"pt-BR", "pt", "BR"},     {"zh_TW", "zh", "TW"},
        {"fr_FR.UTF-8@euro", "fr", "FR"}, {"ja", "ja", ""},      {"C", "en", ""},
        {"C.UTF-8", "en", ""},        {"POSIX", "en", ""},       {"", "en", ""},
        {"zh_Hant_HK", "zh", "HK"},   {"EN_us", "en", "US"},     {"es_419", "es", ""},
        {"x", "en", ""},              {"../../etc", "en", ""},
    };
    for (const Case& c : cases) {
        Device::Locale l = Device::ParseLocale(c.Text);
        EXPECT_EQ(l.Language, c.Language) << c.Text;
        EXPECT_EQ(l.Country, c.Country) << c.Text;
    }
}

TEST_F(PlatformTest, LocaleComesFromTheSettingElseTheEnvironment) {
    const char* saved[3];
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Copies of the old values, since the pointers from getenv may not survive the setenv and
    // unsetenv calls below. The pointers then only tell whether a variable was set.
    std::string keep[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = std::getenv(names[i]);
        if (saved[i]) keep[i] = saved[i];
        ::unsetenv(names[i]);
    }
    ::setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Application::SystemLanguage(), "de");
    EXPECT_EQ(Application::Country(), "DE");
    ::setenv("LC_ALL", "ko_KR.UTF-8", 1); // LC_ALL wins over LANG
    EXPECT_EQ(Device::Language(), "ko");
    // LC_ALL still says ko_KR here, so getting "zh" proves that an explicit locale beats the
    // environment.
    Device::SetLocale("zh_TW");
    EXPECT_EQ(Device::Language(), "zh");
    EXPECT_EQ(Device::Country(), "TW");
    // A variable that was absent is removed again instead of being left as an empty string, which
    // is a different state for later tests.
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) ::setenv(names[i], keep[i].c_str(), 1);
        else ::unsetenv(names[i]);
    }
}

TEST_F(PlatformTest, DeviceAndApplicationSettings) {
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_EQ(Application::Platform(), "Linux");
    EXPECT_FALSE(Device::OperatingSystem().empty());
    Application::SetIsEditor(true);
    Application::SetPlatform("Android");
    Application::SetVersion("2.3.1");
    Device::SetModel("Xiaomi Redmi Note 8");
    Device::SetOperatingSystem("Android OS 10 / API-29 (QKQ1.200114.002)");
    EXPECT_TRUE(Application::IsEditor());
    EXPECT_EQ(Application::Platform(), "Android");
    EXPECT_EQ(Application::Version(), "2.3.1");
    // Set through Device and read through Application: both must see the same value.
    EXPECT_EQ(Application::DeviceModel(), "Xiaomi Redmi Note 8");
    EXPECT_EQ(Application::OperatingSystem(), "Android OS 10 / API-29 (QKQ1.200114.002)");

    Application::SetTargetFrameRate(30);
    EXPECT_EQ(eng::Time::TargetFrameRate(), 30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(PlatformTest, OpenUrlGoesToTheInstalledOpenerOnly) {
    // With no opener installed, the default one records the URL and reports success.
    EXPECT_TRUE(Application::OpenURL("mailto:help@example.com?subject=Hi%20there"));
    EXPECT_EQ(Application::DefaultUrlOpener().Opened(),
              std::vector<std::string>{"mailto:help@example.com?subject=Hi%20there"});

    eng::RecordingUrlOpener mine;
    // Makes this opener refuse, so the test can see OpenURL pass the failure back and log a
    // warning.
    mine.SetResult(false);
    Application::SetUrlOpener(&mine);
    {
        eng::LogCapture log;
        EXPECT_FALSE(Application::OpenURL("https://example.com/a;rm -rf ~"));
        EXPECT_TRUE(log.Contains("did not open", eng::LogLevel::Warning));
    }
    // The opener gets the whole text as one unchanged string, with the semicolon and spaces still
    // in it.
    EXPECT_EQ(mine.Opened(), std::vector<std::string>{"https://example.com/a;rm -rf ~"});

    eng::LogCapture log;
    // An empty URL and one with a line break are refused with an error before an opener is asked,
    // so both recorded lists stay at one entry.
    EXPECT_FALSE(Application::OpenURL(""));
    EXPECT_FALSE(Application::OpenURL("https://example.com/\nSet-Cookie: x"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
    EXPECT_EQ(mine.Opened().size(), 1u);
    EXPECT_EQ(Application::DefaultUrlOpener().Opened().size(), 1u);
}

TEST_F(PlatformTest, QuitForwardsToTheFrameDriver) {
    int calls = 0;
    EXPECT_FALSE(Application::QuitRequested());
    Application::SetQuitHandler([&] { ++calls; });
    Application::Quit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Application::QuitRequested());

    Application::SetQuitHandler(nullptr);
    eng::LogCapture log;
    // The handler was cleared, so the count stays at 1.
    Application::Quit(); // nobody to tell: still recorded, never a crash
    EXPECT_EQ(calls, 1);
}

TEST_F(PlatformTest, HapticsRecordWhatWasAsked) {
    eng::Time::Reset();
    // One frame of 0.5 seconds after the reset gives frame 1 at time 0.5, the stamp checked on the
    // last event.
    eng::Time::BeginFrame(0.5f);
    eng::Haptics::Vibrate(10);
    eng::Haptics::Vibrate(60, 128);
    eng::Haptics::VibratePattern({100, 30, 100, 30}, {0, 200, 0, 200});
    eng::Haptics::VibratePredefined(5);
    eng::Haptics::PlayPreset("Selection");
    eng::Haptics::VibrateDefault();

    const auto& e = eng::Haptics::Events();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].Kind, eng::HapticKind::OneShot);
    EXPECT_EQ(e[0].Milliseconds, 10);
    // An amplitude the caller leaves out is recorded as -1.
    EXPECT_EQ(e[0].Amplitude, -1);
    EXPECT_EQ(e[1].Amplitude, 128);
    EXPECT_EQ(e[2].Kind, eng::HapticKind::Pattern);
    EXPECT_EQ(e[2].Timings, (std::vector<int64_t>{100, 30, 100, 30}));
    EXPECT_EQ(e[2].Amplitudes, (std::vector<int>{0, 200, 0, 200}));
    // The length of a pattern is the sum of its timings, silent stretches included: 100 + 30 + 100
    // + 30 = 260.
    EXPECT_EQ(e[2].Milliseconds, 260);
    EXPECT_EQ(e[2].Repeat, -1);
    EXPECT_EQ(e[3].Effect, 5);
    EXPECT_EQ(e[4].Preset, "Selection");
    EXPECT_EQ(e[5].Kind, eng::HapticKind::Default);
    EXPECT_EQ(e[5].Frame, 1);
    EXPECT_DOUBLE_EQ(e[5].Time, 0.5);
    eng::Haptics::Clear();
    EXPECT_TRUE(eng::Haptics::Events().empty());
}
