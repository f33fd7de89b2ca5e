#pragma once
// Hands a web or mail address to the system's handler through SDL_OpenURL (no shell ever sees
// it). Installed by the app host for a windowed run; owned by the host.
#include "engine/platform/IUrlOpener.h"

namespace eng {

class SdlUrlOpener : public IUrlOpener {
public:
    bool Open(std::string_view url) override;
};

} // namespace eng
