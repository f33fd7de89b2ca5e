#pragma once
// The platform layer's facade: on a device it calls Vortan::Platform::AndroidUtils; in the
// editor (tools) it only logs what it would have done. It also builds feedback-mail links,
// which it opens through the engine's address opener, never a shell. Static.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Platform/SystemLanguage.h"

namespace Vortan::Platform {

class PlatformUtils {
public:
    static void NativeShare(std::string_view txt);
    // Opens "mailto:<email>?subject=<sub>&body=<content>", every part escaped; the editor only logs it.
    static void Feedback(std::string_view email, std::string_view sub, std::string_view content);
    // The same link with "&cc=" and the escaped addresses joined by ","; no "&cc=" for an empty list.
    static void Feedback(std::string_view email, std::string_view sub, std::string_view content,
                         const std::vector<std::string>& ccs);
    static void Toast(std::string_view txt);
    static SystemLanguage GetSystemLanguage();
    static std::string GetCountry();
    static void Vibrate(int64_t milliseconds);

    // UTF-8 percent-encoding in which a blank is "%20" (never "+") and a "+" is "%2B".
    static std::string Escape(std::string_view txt);
    // The link Feedback opens.
    static std::string MailLink(std::string_view email, std::string_view sub, std::string_view content,
                                const std::vector<std::string>& ccs = {});
};

} // namespace Vortan::Platform
