#pragma once
// The shadow that stands where the pet will be, from normal level 5 until the pet is unlocked:
// its button asks the pet service, which answers the locked pet with a toast. On the shadow's
// template; the scene owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class IDogService;
namespace eng {
class Button;
}

class DogShadowControl : public eng::Component {
public:
    eng::Handle<eng::Button> button;

    void OnClickButton();

protected:
    void Awake() override;

private:
    IDogService* dogService = nullptr;
};
