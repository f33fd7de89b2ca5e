#pragma once
// A game service: a plain object registered under its interface type and owned by the
// locator until the process ends. Every I<Name>Service interface extends this one.
#include "game/Service/ICanGetLocator.h"
#include "game/Service/ICanInit.h"
#include "game/Service/ICanStart.h"

namespace Vortan::VFramework {

class IService : public virtual ICanInit, public virtual ICanGetLocator, public virtual ICanStart {
public:
    virtual void SetLocator(IServiceLocator* locator) = 0;
};

} // namespace Vortan::VFramework
