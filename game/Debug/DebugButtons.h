#pragma once
// The debug panel's fourteen buttons as a scene component: fields a scene may fill, with no
// behaviour of their own. Nothing reads them; the panel draws its own buttons.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class DebugButtons : public eng::Component {
public:
    eng::Handle<eng::Button> NextLevel;
    eng::Handle<eng::Button> NextTenLevel;
    eng::Handle<eng::Button> LastLevel;
    eng::Handle<eng::Button> LastTenLevel;
    eng::Handle<eng::Button> ClearData;
    eng::Handle<eng::Button> AddMoney;
    eng::Handle<eng::Button> WinGame;
    eng::Handle<eng::Button> Save;
    eng::Handle<eng::Button> ResetDog;
    eng::Handle<eng::Button> AddTools;
    eng::Handle<eng::Button> EnterSpecialLevel;
    eng::Handle<eng::Button> UnlockAllSkins;
    eng::Handle<eng::Button> EnterBonusLevel;
    eng::Handle<eng::Button> EnterTestLevel;
};
