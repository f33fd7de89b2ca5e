#pragma once
// A headless engine with the analytics SDK stand-in answering at once into a memory sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "game/Firebase/FirebaseSdk.h"
#include "game/Firebase/MemoryAnalyticsSink.h"

namespace analytics {

using Params = std::vector<std::pair<std::string, std::string>>;

class AnalyticsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Vortan::Firebase::FirebaseSdk::ResetForTests();
        Vortan::Firebase::FirebaseSdk::Check().DelaySeconds = 0;
        Vortan::Firebase::FirebaseSdk::SetSink(sink);
        engine = std::make_unique<eng::Engine>();
    }
    void TearDown() override {
        engine.reset();
        Vortan::Firebase::FirebaseSdk::ResetForTests();
    }
    // Lets the worker answer, then the frames that take the answer on the main thread.
    void AnswerCheck() {
        if (auto check = Vortan::Firebase::FirebaseSdk::LastCheck())
            check->Wait();
        engine->RunFrames(2);
    }

    std::shared_ptr<Vortan::Firebase::MemoryAnalyticsSink> sink = std::make_shared<Vortan::Firebase::MemoryAnalyticsSink>();
    std::unique_ptr<eng::Engine> engine;
};

} // namespace analytics
