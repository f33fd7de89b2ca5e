#pragma once
// Raised by GetService and TryGetService for a type nobody registered.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vortan::VFramework {

class ServiceNotFoundException : public std::runtime_error {
public:
    explicit ServiceNotFoundException(std::string_view shortName)
        : std::runtime_error("Service " + std::string(shortName) + " not found") {}
};

} // namespace Vortan::VFramework
