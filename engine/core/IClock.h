#pragma once
// Where the game reads the date and time of day; Clock holds the one in use. Implemented by
// the machine's clock and by a hand-moved clock for tests and tools; whoever makes one owns it.
#include "engine/core/DateTime.h"

namespace eng {

class IClock {
public:
    virtual ~IClock() = default;
    // Local date and time of the device.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
};

} // namespace eng
