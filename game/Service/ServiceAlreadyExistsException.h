#pragma once
// Raised by a second registration under the same type; the first registration stays.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vortan::VFramework {

class ServiceAlreadyExistsException : public std::runtime_error {
public:
    explicit ServiceAlreadyExistsException(std::string_view shortName)
        : std::runtime_error("Service " + std::string(shortName) + " already exists") {}
};

} // namespace Vortan::VFramework
