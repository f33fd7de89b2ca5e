#pragma once
// A pressable widget: a click on it (released over it, without a drag) runs its onClick
// listeners while it is interactable. A component; its object owns and destroys it.
#include "engine/input/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Listeners added during a click first hear the next one.
    Signal<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A click from code (tests, the tutorial's scripted taps): as a player's, if interactable.
    void Press();
};

} // namespace eng
