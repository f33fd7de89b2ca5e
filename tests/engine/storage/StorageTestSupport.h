/*
 * Gives each storage test its own temporary data folder and a fixed manual clock, with file
 * helpers that read and write without the engine's storage code. SetUp and TearDown both reset
 * process-wide state, so one test's folder, clock or write fault does not reach the next.
 */
#pragma once
// A fresh data folder per test, given through the environment as the game would get it.
#include "engine/core/Clock.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("VW_DATA_DIR", m_Dir.Path().c_str(), 1);
        eng::DataFolder::SetPath({});
        eng::Clock::Set(&m_Clock);
        eng::Preferences::Reload();
    }
    void TearDown() override {
        eng::AtomicFile::SetFaultForTests(eng::WriteFault::None);
        // The clock is withdrawn before the fixture's members are destroyed, because the pointer
        // given in SetUp refers to m_Clock.
        eng::Clock::Set(nullptr);
        eng::Preferences::Reload();
        ::unsetenv("VW_DATA_DIR");
    }

    std::filesystem::path Dir() const { return m_Dir.Path(); }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Every file name in the data folder, sorted.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Dir()))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so tests can compare this with a literal list only once
        // it is sorted.
        std::sort(names.begin(), names.end());
        return names;
    }

    vw::test::TempDir m_Dir;
    eng::ManualClock m_Clock{eng::DateTime(2024, 5, 6, 7, 8, 9)};
};
