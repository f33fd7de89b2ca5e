#pragma once
// The environment settings of the SDK stand-ins.
#include <optional>
#include <string>

namespace Vortan::Firebase {

// The variable's text; none when it is unset or empty.
std::optional<std::string> TextSetting(const char* name);
// A number of seconds (0 or more); none when unset, and none with a warning when it is no such
// number.
std::optional<double> SecondsSetting(const char* name);

} // namespace Vortan::Firebase
