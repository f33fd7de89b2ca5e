/*
 * Keeps a slider and a text field in step through two listeners, and remembers the last whole
 * number for when the text cannot be read. Slider moves are written to the field as text; finished
 * edits are parsed and sent to the slider. GetValue reads the field rather than the slider.
 */
#include "game/UI/Utility/InputSliderCtrl.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace Utility {

namespace {

// A whole number with optional blanks around it and a sign, as a player types it.
std::optional<int> ParseWhole(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is removed first: " +15 " gives
    // 15.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12a" stops at the a and yields nothing. A number
    // too large for int is refused through the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void InputSliderCtrl::Awake() {
    eng::Slider* s = slider.Get();
    eng::InputField* field = inputField.Get();
    if (!s || !field)
        return;
    // The listeners hold a handle instead of this, so a call after the component is gone finds
    // null and does nothing.
    eng::Handle<InputSliderCtrl> self(this);
    s->onValueChanged.AddListener([self](float value) {
        InputSliderCtrl* ctrl = self.Get();
        eng::InputField* f = ctrl ? ctrl->inputField.Get() : nullptr;
        if (!f)
            return;
        // The cast drops the fraction: 12.7 becomes 12.
        ctrl->lastGoodValue = static_cast<int>(value);
        f->SetText(std::to_string(ctrl->lastGoodValue));
    });
    field->onEndEdit.AddListener([self](std::string text) {
        InputSliderCtrl* ctrl = self.Get();
        eng::Slider* sl = ctrl ? ctrl->slider.Get() : nullptr;
        // Text that is not a whole number leaves the slider where it is.
        if (std::optional<int> value = ParseWhole(text); value && sl)
            sl->SetValue(static_cast<float>(*value));
    });
    // Comes after the listeners are added, so that the change also reaches the field.
    s->SetValue(20.0f);
}

int InputSliderCtrl::GetValue() {
    eng::InputField* field = inputField.Get();
    if (!field)
        return lastGoodValue;
    // Text still being edited counts as well, before the slider has followed it.
    if (std::optional<int> value = ParseWhole(field->GetText())) {
        lastGoodValue = *value;
        return lastGoodValue;
    }
    eng::Log::Warning("InputSliderCtrl: \"" + field->GetText() + "\" is not a whole number; keeping " +
                      std::to_string(lastGoodValue));
    return lastGoodValue;
}

} // namespace Utility
