#pragma once
// Lookups through anything that can reach a locator: how services fetch each other and how
// screens and components fetch services.
#include "game/Service/ICanGetLocator.h"
#include "game/Service/IServiceLocator.h"

namespace Vortan::VFramework::ServiceExtension {

template <class TService>
TService* GetService(ICanGetLocator& self) {
    return self.GetLocator().GetService<TService>();
}

template <class TService>
bool TryGetService(ICanGetLocator& self, TService*& service) {
    return self.GetLocator().TryGetService<TService>(service);
}

} // namespace Vortan::VFramework::ServiceExtension
