/*
 * Answers share, mail, toast and vibrator calls from one process-wide State. Each call first
 * passes a gate, the activity or the vibrator, and is recorded only when that gate is open.
 * Intents and toasts collect in State's own lists, while vibrations are forwarded to Haptics,
 * which keeps them. The country and system description prefer a value set here and otherwise fall
 * back to Device.
 */
#include "engine/platform/DeviceServices.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"

namespace eng {

namespace {

struct State {
    bool HasActivity = true;
    bool HasVibrator = true;
    int ApiLevel = 33;
    std::string Country;
    std::string OsDescription;
    std::vector<ShareIntent> Shares;
    std::vector<MailIntent> Mails;
    std::vector<ToastCall> Toasts;
};

// Built on first use, so a call made while other statics are still being initialised finds it
// constructed.
State& S() {
    static State state;
    return state;
}

bool ActivityOrLog(std::string_view what) {
    if (S().HasActivity)
        return true;
    Log::Warning(std::string("DeviceServices: no activity for ") + std::string(what));
    return false;
}

bool VibratorOrLog() {
    if (S().HasVibrator)
        return true;
    Log::Warning("DeviceServices: the device has no vibrator");
    return false;
}

// The Android release that goes with an API level, for the description only.
std::string ReleaseOf(int level) {
    if (level >= 34)
        return std::to_string(level - 20);
    // The levels 31 to 33 fit no single offset, because 32 is a point release; from 34 up the
    // offset is 20 (34 gives "14") and for 29 and 30 it is 19 (30 gives "11").
    if (level >= 31)
        return level == 31 ? "12" : level == 32 ? "12.1" : "13";
    if (level >= 29)
        return std::to_string(level - 19);
    if (level == 28)
        return "9";
    return "8";
}

} // namespace

bool DeviceServices::StartShare(std::string_view text, std::string_view type, std::string_view chooserTitle) {
    if (!ActivityOrLog("share"))
        return false;
    // The order is that of ShareIntent's fields, type before text, not that of the parameters; all
    // are strings, so a swap would still compile. The copies let the record outlive the caller's
    // buffers.
    S().Shares.push_back({ActionSend, std::string(type), std::string(text), std::string(chooserTitle)});
    return true;
}

bool DeviceServices::StartMail(std::string_view data, std::string_view subject, std::string_view text) {
    if (!ActivityOrLog("mail"))
        return false;
    S().Mails.push_back({ActionSendTo, std::string(data), std::string(subject), std::string(text)});
    return true;
}

bool DeviceServices::PostToast(std::string_view text, bool longDuration) {
    if (!ActivityOrLog("toast"))
        return false;
    S().Toasts.push_back({std::string(text), longDuration});
    return true;
}

void DeviceServices::SetHasActivity(bool hasActivity) { S().HasActivity = hasActivity; }
bool DeviceServices::HasActivity() { return S().HasActivity; }
// A reference to the live list: later shares show up in it, and ResetForTests empties it.
const std::vector<ShareIntent>& DeviceServices::Shares() { return S().Shares; }
const std::vector<MailIntent>& DeviceServices::Mails() { return S().Mails; }
const std::vector<ToastCall>& DeviceServices::Toasts() { return S().Toasts; }

bool DeviceServices::VibratorVibrate(int64_t milliseconds) {
    if (!VibratorOrLog())
        return false;
    Haptics::Vibrate(milliseconds);
    return true;
}

bool DeviceServices::VibratorVibratePattern(std::vector<int64_t> timings, int repeat) {
    if (!VibratorOrLog())
        return false;
    // Empty amplitudes mean that none were given; `repeat` is passed on unchecked.
    Haptics::VibratePattern(std::move(timings), {}, repeat);
    return true;
}

bool DeviceServices::VibratorOneShot(int64_t milliseconds, int amplitude) {
    if (!VibratorOrLog())
        return false;
    Haptics::Vibrate(milliseconds, amplitude);
    return true;
}

bool DeviceServices::VibratorPredefined(int effect) {
    if (!VibratorOrLog())
        return false;
    Haptics::VibratePredefined(effect);
    return true;
}

void DeviceServices::SetHasVibrator(bool hasVibrator) { S().HasVibrator = hasVibrator; }
bool DeviceServices::HasVibrator() { return S().HasVibrator; }

std::string DeviceServices::DefaultLanguage() { return Device::Language(); }
std::string DeviceServices::DefaultCountry() { return Device::Country(); }

std::string DeviceServices::ConfigurationCountry() {
    return S().Country.empty() ? Device::Country() : S().Country;
}

void DeviceServices::SetConfigurationCountry(std::string_view country) {
    // Clearing first makes a refused value the same as no setting: "br" is stored as "BR", while
    // "BRA", "b1" or an empty text leaves Device's country in force.
    S().Country.clear();
    // The size test must come first, as it keeps both index reads in range. The casts matter
    // because isalpha is undefined for negative char values.
    if (country.size() != 2 || !std::isalpha(static_cast<unsigned char>(country[0])) ||
        !std::isalpha(static_cast<unsigned char>(country[1])))
        return;
    for (char c : country)
        S().Country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

int DeviceServices::ApiLevel() { return S().ApiLevel; }
void DeviceServices::SetApiLevel(int level) { S().ApiLevel = level; }

std::string DeviceServices::OperatingSystemDescription() {
    if (!S().OsDescription.empty())
        return S().OsDescription;
    return "Android OS " + ReleaseOf(S().ApiLevel) + " / API-" + std::to_string(S().ApiLevel) + " (" + Device::Model() +
           ")";
}

void DeviceServices::SetOperatingSystemDescription(std::string_view description) {
    S().OsDescription = std::string(description);
}

// Also brings back the activity, the vibrator and API level 33. Events held by Haptics and
// settings made on Device live elsewhere and stay.
void DeviceServices::ResetForTests() { S() = State{}; }

} // namespace eng
