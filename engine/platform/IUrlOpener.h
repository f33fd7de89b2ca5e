#pragma once
// Opens a web or mail address for Application::OpenURL. The window backend installs one that
// hands the address to the system; nothing in the engine ever passes an address to a shell.
#include <string_view>

namespace eng {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the system accepted the address.
    virtual bool Open(std::string_view url) = 0;
};

} // namespace eng
