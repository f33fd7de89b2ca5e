#pragma once
// What the analytics SDK's dependency check answers: every dependency available, or the reason
// it cannot run. The names are what the wrapper logs.
#include <optional>
#include <string_view>

namespace Vortan::Firebase {

enum class DependencyStatus : int {
    Available = 0,
    Disabled = 1,
    Invalid = 2,
    Missing = 3,
    PermissionDenied = 4,
    UpdateRequired = 5,
    Updating = 6,
    Other = 7,
};

std::string_view DependencyStatusName(DependencyStatus status);
// The status of a name as DependencyStatusName writes it; none for another text.
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);

} // namespace Vortan::Firebase
