#pragma once
// The Trophies tab: the bronze, silver and gold trophies won over every month. A component of
// the calendar screen's template; the scene owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class TrophiesCtrl : public eng::Component {
public:
    eng::Handle<eng::Text> Txt_B, Txt_S, Txt_G;

    void Init() {}
    void UpdateTrophiesCount();
};
