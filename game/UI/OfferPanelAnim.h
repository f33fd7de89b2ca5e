#pragma once
// The time-out offers' card (the bonus run's end and the challenge revive): it drops in from
// above with Continue, then Quit, scaling in and Continue's pulse starting at 2.5 s; it leaves
// below after Quit, then Continue, have shrunk. Static; the sequences belong to the tweens and
// die with `owner`.
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"

namespace eng {
class Button;
class SceneObject;
class Transform;
} // namespace eng

class OfferPanelAnim {
public:
    // 0 to 0.8 s the card to the middle (OutBack); 0.8 to 1.3 s Continue to full size, 1.0 to
    // 1.5 s Quit (OutBack); at 2.5 s Continue's own pulse starts.
    static eng::Sequence Entry(eng::SceneObject* owner, eng::Transform* card, eng::Button* continueButton,
                               eng::Button* quitButton);
    // 0 to 0.5 s Quit shrinks, 0.2 to 0.7 s Continue (InBack), 0.7 to 1.2 s the card falls to
    // `below` (InBack), then `closed` runs.
    static eng::Sequence Exit(eng::SceneObject* owner, eng::Transform* card, eng::Vector3 below,
                              eng::Button* continueButton, eng::Button* quitButton, std::function<void()> closed);
};
