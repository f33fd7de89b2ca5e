/*
 * Passes the current UI manager to the consent library after the splash, through a single object
 * created on first use.
 */
#include "game/ConsentUtil/ConsentUtil.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/ConsentUtil/ConsentLibrary.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

// The pointer can be kept for good, because getInstance returns the address of a function-local
// static.
ConsentUtil::ConsentUtil() : consentUtil(ConsentLibrary::getInstance()) {}

ConsentUtil& ConsentUtil::Instance() {
    static ConsentUtil instance;
    return instance;
}

void ConsentUtil::onCreate() { consentUtil->onCreate(Vortan::UI::UIManager::Instance()); }

void ConsentUtil::StartAfterSplash(int64_t startupMilliseconds) {
    if (eng::Application::IsEditor())
        return;
    Instance().onCreate();
    eng::Log::Info("ConsentUtil Init Complete: " + std::to_string(startupMilliseconds) + "ms");
}
