#pragma once
// Named count-downs as the board uses them: each pour of a challenge level starts or resumes
// its two count-downs; a name without a count-down is ignored. The locator owns the service.
#include <string>
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class ICountDownService : public virtual Vortan::VFramework::IService,
                          public virtual Vortan::VFramework::ICanInitAsync {
public:
    virtual void StartCountDown(const std::string& id) = 0;
};
