#pragma once
// A slider bound to a number field: moving the slider writes its whole value into the field,
// and a finished edit of the field moves the slider. A component of the developer screens'
// templates; the object owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace Utility {

class InputSliderCtrl : public eng::Component {
public:
    eng::Handle<eng::Slider> slider;
    eng::Handle<eng::InputField> inputField;

    // The whole number in the field; while the field holds something else, the last good one
    // (logged).
    int GetValue();

protected:
    // Binds the two and sets the slider to 20: fill in both before the object is built.
    void Awake() override;

private:
    int lastGoodValue = 0;
};

} // namespace Utility
