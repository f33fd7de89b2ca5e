#pragma once
// Where the data service gets the text of a level file by its resource path; null when the
// resource is missing. The resource folder is the real one, tests hand in small fixtures.
#include <optional>
#include <string>
#include <string_view>

class ILevelTextSource {
public:
    virtual ~ILevelTextSource() = default;
    virtual std::optional<std::string> LoadText(std::string_view path) = 0;
};
