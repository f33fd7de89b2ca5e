#pragma once
// The start step, run once after every service is registered (or at once for a late
// registration).
namespace Vortan::VFramework {

class ICanStart {
public:
    virtual ~ICanStart() = default;
    virtual void Start() = 0;
};

} // namespace Vortan::VFramework
