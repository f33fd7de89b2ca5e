#pragma once
// The machine's clock, in its own time zone; the one Clock reads unless told otherwise.
// A plain value; Clock keeps the default one for the life of the process.
#include "engine/core/IClock.h"

namespace eng {

class SystemClock : public IClock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

} // namespace eng
