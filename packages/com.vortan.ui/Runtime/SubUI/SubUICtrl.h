#pragma once
// Shows and hides the sub-panels of one screen, one live copy per class: a copy is built under
// this object on Show and destroyed when its exit animation ends after Hide. A component; its
// templates are stored object templates that the screen's template lists in subPanels.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "packages/com.vortan.ui/Runtime/PanelType.h"
#include "packages/com.vortan.ui/Runtime/SubUI/AbstractSubPanel.h"

namespace Vortan::UI::SubUI {

// Two templates of one class registered on one controller.
class DuplicateSubPanelError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A sub-panel template: the class its root carries and the path it is registered at.
struct SubPanelTemplate {
    std::string ClassName;
    std::string Path;

    template <class T>
    static SubPanelTemplate Of(std::string path) {
        return {std::string(Vortan::UI::detail::ShortClassName<T>()), std::move(path)};
    }
};

class SubUICtrl : public eng::Component {
public:
    // Set by the screen's template before the controller wakes.
    std::vector<SubPanelTemplate> subPanels;

    // Stores the template under the short name of its class; a second one of a class is a
    // DuplicateSubPanelError.
    void RegisterSubPanel(const SubPanelTemplate& subPanelTemplate);
    template <class T>
    void RegisterSubPanel(std::string path) {
        RegisterSubPanel(SubPanelTemplate::Of<T>(std::move(path)));
    }

    template <class T>
    void Show() {
        Show(std::string(Vortan::UI::detail::ShortClassName<T>()));
    }
    template <class T>
    void Hide() {
        Hide(std::string(Vortan::UI::detail::ShortClassName<T>()));
    }
    // The live copy of class T, or null.
    template <class T>
    T* Live() const {
        return dynamic_cast<T*>(LiveByName(std::string(Vortan::UI::detail::ShortClassName<T>())));
    }

    void Show(const std::string& className);
    void Hide(const std::string& className);
    AbstractSubPanel* LiveByName(const std::string& className) const;

protected:
    // Registers every template of subPanels, in order.
    void Awake() override;

private:
    std::map<std::string, std::string> subPanelTemplateDic; // class name to template path
    std::map<std::string, eng::Handle<AbstractSubPanel>> subPanelDic;
};

} // namespace Vortan::UI::SubUI
