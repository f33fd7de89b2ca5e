#pragma once
// The device language as the platform layer reports it: the game's own MySystemLanguage under
// the platform layer's name, so the two can never disagree on a name or a value.
#include "game/Utility/MySystemLanguage.h"

namespace Vortan::Platform {

using SystemLanguage = ::MySystemLanguage;

} // namespace Vortan::Platform
