#pragma once
// A one-line text entry: a tap focuses it, typed text (the window's text input) goes in while it
// is focused, Backspace deletes, Return or a tap elsewhere ends the edit. Integer fields accept
// digits and a leading minus only; characterLimit counts characters, not bytes.
// A component; its object owns it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

class Graphic;
class Text;

enum class InputContentType : int { Standard = 0, IntegerNumber = 2 };

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    Handle<Text> textComponent;
    // Shown while the text is empty (a hint such as "Enter a number").
    Handle<Graphic> placeholder;
    // 0 = no limit.
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    const std::string& GetText() const { return m_Text; }
    // Sets the text as far as the content type and limit allow; tells onValueChanged on change.
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected() override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(const std::string& value, bool sendCallback);
    // What is left of `value` after the content type and the limit.
    std::string Validate(const std::string& value) const;
    void UpdateLabel();

    std::string m_Text;
    bool m_Focused = false;
};

} // namespace eng
