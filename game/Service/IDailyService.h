#pragma once
// The day-change service: notices a new calendar day and resets the day's counters and
// allowances. Registered twelfth at start-up; the locator owns it.
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class IDailyService : public virtual Vortan::VFramework::IService, public virtual Vortan::VFramework::ICanInitAsync {
public:
    // Runs the day change when the device's date is on another day than the last one.
    virtual void CheckRefresh() = 0;
};
