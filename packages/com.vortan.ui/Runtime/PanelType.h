#pragma once
// What the screen manager knows of a screen class without templates: its short class name (the
// name of its template) and a test whether a screen is of that class or of one derived from it.
#include <functional>
#include <string>
#include <string_view>

#include "packages/com.vortan.ui/Runtime/Panels/AbstractUIPanel.h"

namespace Vortan::UI {

namespace Panels {
class AbstractUIPanel;
}

namespace detail {

// "Vortan::Game::GameUIForm" gives "GameUIForm", from the compiler's signature text.
template <class T>
constexpr std::string_view ShortClassName() {
    std::string_view text = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    size_t start = text.find(marker) + marker.size();
    std::string_view full = text.substr(start, text.find_first_of(";]", start) - start);
    std::string_view head = full.substr(0, full.find('<'));
    size_t colon = head.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

} // namespace detail

struct PanelType {
    std::string Name;
    std::function<bool(const Panels::AbstractUIPanel* panel)> IsA;

    template <class T>
    static PanelType Of() {
        return PanelType{std::string(detail::ShortClassName<T>()),
                         [](const Panels::AbstractUIPanel* panel) { return dynamic_cast<const T*>(panel) != nullptr; }};
    }
};

} // namespace Vortan::UI
