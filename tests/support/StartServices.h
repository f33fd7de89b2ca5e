#pragma once
// The one way a test starts the game's services: the real awaited start-up (each row's
// InitAsync in table order, one frame, the background layer, then every start step), run
// headless to its end. A start that fails or does not end fails the test.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ServiceStart.h"

namespace vw::test {

// Frames enough for every row of the table, the analytics SDK's check included.
constexpr int ServiceStartFrames = 600;

// True when the start-up ended well within `frameLimit` frames; otherwise a failure of the
// running test, naming why, and false.
inline bool StartServices(eng::Engine& engine, int frameLimit = ServiceStartFrames,
                          Vortan::VFramework::IProgress* progress = nullptr) {
    const std::string problem = RunServiceStart(engine, frameLimit, progress);
    if (problem.empty())
        return true;
    ADD_FAILURE() << problem;
    return false;
}

// The start of a test's own EmptyLocator<T>: true when it ended well, else a failure of the
// running test and false.
template <class T>
bool StartEmptyLocator() {
    const std::string problem = RunEmptyLocatorStart<T>();
    if (problem.empty())
        return true;
    ADD_FAILURE() << problem;
    return false;
}

} // namespace vw::test
