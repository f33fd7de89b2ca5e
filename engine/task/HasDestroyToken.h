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
    // True when the object is an eng::Object that marks itself destroyed in the object table
    // (Object::IsUndestroyed) exactly when its token fires; the scheduler then reads the table
    // and never the token.
    virtual bool DestroyMarksObjectTable() const { return false; }
};

} // namespace eng
