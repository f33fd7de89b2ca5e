/*
 * Links the button's click to the pet service's InteractWithDog; without a button or a service a
 * tap does nothing.
 */
#include "game/Dog/DogShadowControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDogService.h"

void DogShadowControl::Awake() {
    dogService = FindMainService<IDogService>();
    if (eng::Button* b = button.Get())
        b->onClick.AddListener([this] { OnClickButton(); });
}

void DogShadowControl::OnClickButton() {
    if (dogService)
        dogService->InteractWithDog();
}
