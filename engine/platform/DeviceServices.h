#pragma once
// The phone's system services as the game calls them: the share sheet, the mail composer, the
// system toast, the vibrator, the default and configuration locales and the API level. On this
// desktop they are stand-ins that answer like the real ones and record every call, so that tests
// and headless runs can see what was asked. Static, process-wide; ResetForTests starts afresh.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A share intent started from the activity: ACTION_SEND wrapped in a chooser.
struct ShareIntent {
    std::string Action;       // "android.intent.action.SEND"
    std::string Type;         // "text/plain"
    std::string Text;         // EXTRA_TEXT, as given
    std::string ChooserTitle; // the chooser's title
};

// A mail intent: ACTION_SENDTO with a "mailto:" address as its data.
struct MailIntent {
    std::string Action;  // "android.intent.action.SENDTO"
    std::string Data;    // "mailto:..."
    std::string Subject; // EXTRA_SUBJECT
    std::string Text;    // EXTRA_TEXT
};

// A toast posted to the interface thread.
struct ToastCall {
    std::string Text;
    bool Long = true;
};

class DeviceServices {
public:
    static constexpr const char* ActionSend = "android.intent.action.SEND";
    static constexpr const char* ActionSendTo = "android.intent.action.SENDTO";

    // ---- activity: share, mail, toast -------------------------------------------------------
    // Each returns false (and records nothing) when there is no current activity.
    static bool StartShare(std::string_view text, std::string_view type, std::string_view chooserTitle);
    static bool StartMail(std::string_view data, std::string_view subject, std::string_view text);
    static bool PostToast(std::string_view text, bool longDuration = true);
    // False imitates a device whose activity is gone (the game is being torn down).
    static void SetHasActivity(bool hasActivity);
    static bool HasActivity();

    static const std::vector<ShareIntent>& Shares();
    static const std::vector<MailIntent>& Mails();
    static const std::vector<ToastCall>& Toasts();

    // ---- vibrator service -------------------------------------------------------------------
    // The system vibrator; its calls land in the Haptics recorder. False when the device has none.
    static bool VibratorVibrate(int64_t milliseconds);
    static bool VibratorVibratePattern(std::vector<int64_t> timings, int repeat);
    static bool VibratorOneShot(int64_t milliseconds, int amplitude);
    static bool VibratorPredefined(int effect);
    static void SetHasVibrator(bool hasVibrator);
    static bool HasVibrator();

    // ---- locale and country -----------------------------------------------------------------
    // Locale.getDefault(): lower-case language ("pt") and upper-case country ("BR", may be empty),
    // from the Device locale.
    static std::string DefaultLanguage();
    static std::string DefaultCountry();
    // The country of the activity's configuration locale: the setting when one was given, else
    // the Device locale's. Always a two-letter code or empty.
    static std::string ConfigurationCountry();
    // Two letters (any case; stored upper-case); anything else clears the setting.
    static void SetConfigurationCountry(std::string_view country);

    // ---- build ------------------------------------------------------------------------------
    // Build.VERSION.SDK_INT of the device being imitated (33 unless set).
    static int ApiLevel();
    static void SetApiLevel(int level);
    // The operating-system description the engine reports on such a device,
    // "Android OS 13 / API-33 (<model>)", unless a description was set.
    static std::string OperatingSystemDescription();
    // An empty text goes back to the built description.
    static void SetOperatingSystemDescription(std::string_view description);

    static void ResetForTests();
};

} // namespace eng
