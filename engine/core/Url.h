#pragma once
// Escaping of text for web addresses: mail links and share texts. Static functions only.
#include <string>
#include <string_view>

namespace eng {

class Url {
public:
    // Percent-encodes every UTF-8 byte outside A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex), so a
    // blank becomes "%20" and "+" becomes "%2B".
    static std::string Escape(std::string_view text);
};

} // namespace eng
