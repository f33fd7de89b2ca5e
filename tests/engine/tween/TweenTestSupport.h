#pragma once
// Shared by the tween tests: a clean tween table per test, frame stepping, a small animated object
// and a recorder of actions.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenManager.h"

namespace vw::test {

struct Box : eng::Object {
    float Value = 0.0f;
    eng::Vector3 Position;
};

// Collects action names in the order they ran.
struct Recorder {
    std::vector<std::string> Lines;
    auto Note(std::string what) {
        return [this, what = std::move(what)] { Lines.push_back(what); };
    }
    bool Has(const std::string& what) const {
        for (const auto& line : Lines)
            if (line == what)
                return true;
        return false;
    }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TweenManager::Instance().Clear();
        eng::Time::Reset();
    }
    void TearDown() override {
        eng::TweenManager::Instance().Clear();
        eng::Time::Reset();
    }

    // One frame's tween phase: scaled time `dt`, real time `unscaled` (defaults to dt). Tweens made
    // by the test between two calls belong to the frame before, so they move in the next call.
    static void Frame(float dt, float unscaled = -1.0f) {
        eng::Time::BeginFrame(unscaled < 0.0f ? dt : unscaled);
        eng::TweenManager::Instance().Update(dt, unscaled < 0.0f ? dt : unscaled);
    }
    static void Run(float seconds, float dt = 0.1f) {
        int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i)
            Frame(dt);
    }
};

} // namespace vw::test
