#pragma once
// Fetching a service of the main locator for the board and its tubes, which also run before
// every service exists (the board's own host, tests): a missing service or locator is null.
#include "game/Service/MainServiceLocator.h"
#include "game/Service/ServiceNotFoundException.h"

template <class TService>
TService* FindMainService() {
    if (!MainServiceLocator::Exists())
        return nullptr;
    try {
        return MainServiceLocator::I().GetService<TService>();
    } catch (const Vortan::VFramework::ServiceNotFoundException&) {
        return nullptr;
    }
}
