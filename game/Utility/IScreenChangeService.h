#pragma once
// Reports changes of the screen's safe area (a rotation, a new cut-out). Not registered by the
// game's start-up; a screen that needs it registers it.
#include <functional>

#include "game/Service/IService.h"

class IScreenChangeService : public virtual Vortan::VFramework::IService {
public:
    // Run once after the frame's last late update in which a change was seen; empty at first.
    virtual std::function<void()>& ScreenChangeEvent() = 0;
};
