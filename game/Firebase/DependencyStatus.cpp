/*
 * Converts statuses to names and back by searching one table in both directions, so a name written
 * by one function is read back by the other as the same status.
 */
#include "game/Firebase/DependencyStatus.h"

#include <array>
#include <utility>

namespace Vortan::Firebase {

namespace {

// The size is fixed at 8: a new status needs a row here and a higher count, or its name comes out
// as "Other".
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> Names{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::Disabled, "Disabled"},
    {DependencyStatus::Invalid, "Invalid"},
    {DependencyStatus::Missing, "Missing"},
    {DependencyStatus::PermissionDenied, "PermissionDenied"},
    {DependencyStatus::UpdateRequired, "UpdateRequired"},
    {DependencyStatus::Updating, "Updating"},
    {DependencyStatus::Other, "Other"},
}};

} // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : Names)
        if (value == status)
            return name;
    return "Other";
}

// The match is exact, case included: "Missing" is found, "missing" gives no value.
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name) {
    for (const auto& [value, text] : Names)
        if (text == name)
            return value;
    return std::nullopt;
}

} // namespace Vortan::Firebase
