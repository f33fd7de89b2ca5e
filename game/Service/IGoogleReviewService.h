#pragma once
// The in-store review flow: asks the store ahead for what a review needs, and later shows the
// review (or the store page). Registered fourth at start-up; the rating prompt is its user.
// Both operations are routines: start them on the scheduler with the caller as owner.
#include <functional>

#include "engine/task/Task.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class IGoogleReviewService : public virtual Vortan::VFramework::IService,
                             public virtual Vortan::VFramework::ICanInitAsync {
public:
    // Requests the review information; a failure is only logged.
    virtual eng::Task<void> IE_PreRequire() = 0;
    // Shows the review, or the store page when there is no review information or the review
    // cannot show; marks the player as reviewed, then calls `callback` (may be empty). Touch
    // input stays locked from the start until after the callback, and is given back however
    // the routine ends.
    virtual eng::Task<void> IE_Review(std::function<void()> callback) = 0;
};
