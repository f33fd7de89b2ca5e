/*
 * Keeps one process-wide queue of actions behind one mutex: ExecuteOnMainThread appends to it, and
 * Update drains it from the front. LogOnMainThread and CallLogged queue their log lines the same
 * way, so these come out in order with the other queued actions.
 */
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"

#include <exception>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace ConfigUtility {

namespace {

std::mutex g_QueueLock;
std::deque<std::function<void()>> g_Queue;

} // namespace

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
    std::lock_guard lock(g_QueueLock);
    g_Queue.push_back(std::move(action));
}

void AdHandler::LogOnMainThread(eng::LogLevel level, std::string text) {
    ExecuteOnMainThread([level, text = std::move(text)] { eng::Log::Write(level, text); });
}

bool AdHandler::CallLogged(const char* what, const std::function<bool()>& call) {
    try {
        return call();
    } catch (const std::exception& error) {
        LogOnMainThread(eng::LogLevel::Error, std::string(what) + " failed: " + error.what());
    } catch (...) {
        LogOnMainThread(eng::LogLevel::Error, std::string(what) + " failed");
    }
    return false;
}

size_t AdHandler::Pending() {
    std::lock_guard lock(g_QueueLock);
    return g_Queue.size();
}

void AdHandler::ClearForTests() {
    std::lock_guard lock(g_QueueLock);
    g_Queue.clear();
}

void AdHandler::Drain() {
    for (;;) {
        // The action is moved out under the lock and run after its release, so an action may
        // itself call ExecuteOnMainThread; with the non-recursive mutex still held, that would
        // deadlock.
        std::function<void()> action;
        {
            std::lock_guard lock(g_QueueLock);
            if (g_Queue.empty())
                return;
            action = std::move(g_Queue.front());
            g_Queue.pop_front();
        }
        try {
            if (action)
                action();
        } catch (const std::exception& error) {
            eng::Log::Error(std::string("AdHandler: ") + error.what());
            // The action that threw is already off the queue, so the next drain starts with the
            // one after it.
            return;
        } catch (...) {
            eng::Log::Error("AdHandler: unknown exception");
            return;
        }
    }
}

void AdHandler::Update() { Drain(); }

void AdHandler::RemoveFromParent() {
    if (auto* object = GetSceneObject())
        object->GetScene().Destroy(this);
}

} // namespace ConfigUtility
