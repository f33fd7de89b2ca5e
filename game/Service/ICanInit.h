#pragma once
// The initialisation half of a service's life cycle; the locator sets IsInitialized once
// Init (or InitAsync) has completed.
namespace Vortan::VFramework {

class ICanInit {
public:
    virtual ~ICanInit() = default;
    virtual bool IsInitialized() const = 0;
    virtual void SetIsInitialized(bool value) = 0;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

} // namespace Vortan::VFramework
