/*
 * Brings the SDK up or, if it is up already, reports the activation directly; the start-up
 * callback makes the same report once the SDK is ready.
 */
#include "game/Handler/FacebookHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Facebook/FacebookSdk.h"

using Vortan::Social::FacebookSdk;

FacebookHandler::FacebookHandler() {
    if (FacebookSdk::IsInitialized())
        FacebookSdk::ActivateApp();
    else
        FacebookSdk::Init(&FacebookHandler::InitCallback, &FacebookHandler::OnHideUnity);
}

void FacebookHandler::InitCallback() {
    // Checked again, since the callback can also follow a failed start.
    if (FacebookSdk::IsInitialized())
        FacebookSdk::ActivateApp();
    else
        eng::Log::Warning("Failed to Initialize the Facebook SDK");
}

void FacebookHandler::OnHideUnity(bool isGameShown) { eng::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }
