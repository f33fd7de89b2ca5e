/*
 * Keeps one string of text and a focus flag, and shows the text through the label and placeholder.
 * Typed and assigned text alike goes through Set, which validates it, stores it, refreshes the
 * label and then notifies. Focus starts with a click or selection and ends with Return,
 * deselection or disabling, all by way of DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// Splits UTF-8 into whole characters; a broken byte is kept as a character of its own.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > s.size())
            n = 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

} // namespace

std::string InputField::Validate(const std::string& value) const {
    std::string out;
    int count = 0;
    for (const std::string& ch : Characters(value)) {
        if (characterLimit > 0 && count >= characterLimit)
            break;
        if (ch == "\n" || ch == "\r")
            continue; // one line only
        if (contentType == InputContentType::IntegerNumber) {
            bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
            // A minus counts only while nothing has been kept: "a-5" becomes "-5", and "5-3"
            // becomes "53".
            bool minus = ch == "-" && out.empty();
            if (!digit && !minus)
                continue;
        }
        out += ch;
        // Only kept characters count, so dropped ones use up none of the limit.
        ++count;
    }
    return out;
}

void InputField::Set(const std::string& value, bool sendCallback) {
    std::string v = Validate(value);
    // Compared after validation, so a letter typed into an integer field raises no change.
    if (v == m_Text) {
        UpdateLabel();
        return;
    }
    // Text and label are updated before the signal, so a listener that reads the field finds the
    // new value.
    m_Text = v;
    UpdateLabel();
    if (sendCallback)
        onValueChanged.Invoke(m_Text);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get())
        t->SetText(m_Text);
    if (Graphic* p = placeholder.Get())
        p->SetEnabled(m_Text.empty());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit first, so onEndEdit still fires when the field is disabled in mid-edit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    m_Focused = true;
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() != GetSceneObject())
        es->SetSelectedGameObject(GetSceneObject());
}

void InputField::DeactivateInputField() {
    if (!m_Focused)
        return;
    // Cleared before the signal, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    m_Focused = false;
    onEndEdit.Invoke(m_Text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnUpdateSelected() {
    if (!m_Focused)
        return;
    std::string next = m_Text;
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        // Removes a whole character, however many bytes it has, and before this frame's typing is
        // added: "ab" with Backspace and "c" gives "ac".
        auto chars = Characters(next);
        if (!chars.empty()) {
            chars.pop_back();
            next.clear();
            for (const auto& c : chars)
                next += c;
        }
    }
    next += Input::InputString();
    Set(next, true);
    if (Input::GetKeyDown(KeyCode::Return)) {
        // The edit ends before the selection is cleared; an OnDeselect that follows finds no focus
        // and does not report the end again.
        DeactivateInputField();
        if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetSceneObject())
            es->SetSelectedGameObject(nullptr);
    }
}

} // namespace eng
