#pragma once
// Names of C++ types as the framework keys them: the full name for messages about a locator
// class, the short name (no namespaces) for services and event records. Computed from the
// compiler's signature text, so no registration table has to be kept in step by hand.
#include <string>
#include <string_view>

namespace Vortan::VFramework {

template <class T>
constexpr std::string_view FullTypeName() {
    std::string_view text = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    size_t start = text.find(marker);
    if (start == std::string_view::npos)
        return text;
    start += marker.size();
    size_t end = text.find_first_of(";]", start);
    return text.substr(start, end - start);
}

// "Data::ItemData::PaletteData" gives "PaletteData"; namespaces inside template arguments are kept.
constexpr std::string_view ShortName(std::string_view fullName) {
    size_t limit = fullName.find('<');
    std::string_view head = fullName.substr(0, limit);
    size_t colon = head.rfind("::");
    return colon == std::string_view::npos ? fullName : fullName.substr(colon + 2);
}

template <class T>
constexpr std::string_view ShortTypeName() {
    return ShortName(FullTypeName<T>());
}

} // namespace Vortan::VFramework
