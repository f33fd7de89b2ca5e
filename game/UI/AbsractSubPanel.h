#pragma once
// The base of an earlier kind of sub-panel (the gift panel derives from it).
#include "engine/scene/Component.h"

class AbsractSubPanel : public eng::Component {
public:
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
