#include "game/Platform/PlatformUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Url.h"
#include "engine/platform/Application.h"
#include "game/Platform/AndroidUtils.h"

namespace Vortan::Platform {

std::string PlatformUtils::Escape(std::string_view txt) {
    // The engine's escaping already writes a blank as %20 and a "+" as %2B; the replacement
    // keeps a literal "+" from ever standing for a blank in a mail link.
    std::string escaped = eng::Url::Escape(txt);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

std::string PlatformUtils::MailLink(std::string_view email, std::string_view sub, std::string_view content,
                                    const std::vector<std::string>& ccs) {
    std::string link = "mailto:" + Escape(email) + "?subject=" + Escape(sub) + "&body=" + Escape(content);
    if (!ccs.empty()) {
        link += "&cc=";
        for (size_t i = 0; i < ccs.size(); ++i) {
            if (i > 0)
                link += ",";
            link += Escape(ccs[i]);
        }
    }
    return link;
}

void PlatformUtils::NativeShare(std::string_view txt) {
    if (eng::Application::IsEditor()) {
        eng::Log::Info("NativeShare:" + std::string(txt));
        return;
    }
    AndroidUtils::NativeShare(txt);
}

void PlatformUtils::Feedback(std::string_view email, std::string_view sub, std::string_view content) {
    const std::string link = MailLink(email, sub, content);
    if (eng::Application::IsEditor()) {
        eng::Log::Info(link);
        return;
    }
    eng::Application::OpenURL(link);
}

void PlatformUtils::Feedback(std::string_view email, std::string_view sub, std::string_view content,
                             const std::vector<std::string>& ccs) {
    const std::string link = MailLink(email, sub, content, ccs);
    if (eng::Application::IsEditor())
        eng::Log::Info(link);
    eng::Application::OpenURL(link);
}

void PlatformUtils::Toast(std::string_view txt) {
    if (eng::Application::IsEditor()) {
        eng::Log::Info("Toast:" + std::string(txt));
        return;
    }
    AndroidUtils::Toast(txt);
}

SystemLanguage PlatformUtils::GetSystemLanguage() {
    if (eng::Application::IsEditor())
        return SystemLanguage::English;
    return AndroidUtils::GetSystemLanguage();
}

// The editor answers with the same two-letter country as a device: a currency code in its place
// would put the player in the wrong experiment group.
std::string PlatformUtils::GetCountry() { return AndroidUtils::GetCountry(); }

void PlatformUtils::Vibrate(int64_t milliseconds) {
    if (eng::Application::IsEditor()) {
        eng::Log::Info("Vibrate:" + std::to_string(milliseconds));
        return;
    }
    AndroidUtils::Vibrate(milliseconds);
}

} // namespace Vortan::Platform
