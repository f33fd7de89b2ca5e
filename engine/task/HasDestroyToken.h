#pragma once
// Implemented by objects that can die before their memory goes (scene objects and components are
// destroyed at once but freed at the end of the frame). The scheduler asks an owner for its token
// so that a task never resumes for an owner that is already on its way out.
#include "engine/task/CancellationToken.h"

namespace eng {

class HasDestroyToken {
public:
    virtual ~HasDestroyToken() = default;
    virtual CancellationToken GetDestroyToken() const = 0;
};

} // namespace eng
