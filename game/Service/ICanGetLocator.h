#pragma once
// What services, screens and scene components reach the other services and the event bus
// through. ICanGetLocatorOf<T> answers with the one instance of locator class T.
namespace Vortan::VFramework {

class IServiceLocator;

class ICanGetLocator {
public:
    virtual ~ICanGetLocator() = default;
    virtual IServiceLocator& GetLocator() = 0;
};

template <class TLocator>
class ICanGetLocatorOf : public virtual ICanGetLocator {
public:
    IServiceLocator& GetLocator() override { return TLocator::I(); }
};

} // namespace Vortan::VFramework
