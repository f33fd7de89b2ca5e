#pragma once
// A drop-down choice: the caption shows the chosen option; a tap opens a list of the options
// under the root canvas with a blocker behind it, a tap on an option chooses it and closes the
// list, a tap on the blocker just closes it. A component; its object owns it, and it destroys
// the list objects it made.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

class SceneObject;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
    };

    std::vector<OptionData> options;
    Handle<Text> captionText;
    // Height of one row of the open list, in canvas units.
    float itemHeight = 40.0f;
    Signal<int> onValueChanged;

    int Value() const { return m_Value; }
    // Clamped to the options; tells onValueChanged on change.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option's text in the caption (after options changed).
    void RefreshShownValue();

    bool IsExpanded() const { return m_List.Get() != nullptr; }
    void Show();
    void Hide();
    // The open list's option rows, in option order (tests, tutorials).
    std::vector<SceneObject*> OptionItems() const;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool sendCallback);

    int m_Value = 0;
    Handle<SceneObject> m_List;
    Handle<SceneObject> m_Blocker;
    std::vector<Handle<SceneObject>> m_Items;
};

} // namespace eng
