/*
 * Forwarding templates that reach a locator's event bus, directly or through a component's
 * GetLocator, so that callers need not spell out the chain; they hold no state.
 */
#pragma once
// Register, unregister and send through a component's locator, or through a locator itself.
#include "game/Service/ICanGetLocator.h"
#include "game/Service/IServiceLocator.h"

namespace Vortan::VFramework::EventExtension {

template <class T>
void RegisterEvent(ICanGetLocator& self, EventHandler<T> handler) {
    self.GetLocator().GetEvents().Register<T>(std::move(handler));
}
// The handler is matched by equality, so one rebuilt from the same receiver and method will do.
template <class T>
void UnRegisterEvent(ICanGetLocator& self, const EventHandler<T>& handler) {
    self.GetLocator().GetEvents().UnRegister<T>(handler);
}
template <class T>
void SendEvent(ICanGetLocator& self, const T& arg) {
    self.GetLocator().GetEvents().Send<T>(arg);
}

template <class T>
void RegisterEvent(IServiceLocator& locator, EventHandler<T> handler) {
    locator.GetEvents().Register<T>(std::move(handler));
}
template <class T>
void UnRegisterEvent(IServiceLocator& locator, const EventHandler<T>& handler) {
    locator.GetEvents().UnRegister<T>(handler);
}
// Returns after the handlers have run, since the bus sends synchronously.
template <class T>
void SendEvent(IServiceLocator& locator, const T& arg) {
    locator.GetEvents().Send<T>(arg);
}

} // namespace Vortan::VFramework::EventExtension
