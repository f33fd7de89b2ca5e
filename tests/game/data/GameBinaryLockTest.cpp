// A second game started on a data folder that a running game holds stops at once, saying why,
// with a failing exit status and without touching the player's records.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/DataFolderLock.h"
#include "tests/support/TestSupport.h"

TEST(GameBinary, ASecondGameOnOneDataFolderStopsWithoutTouchingIt) {
    vw::test::TempDir folder;
    std::string error;
    // This test stands in for the game that runs first.
    auto running = eng::DataFolderLock::TryAcquire(folder.Path(), error);
    ASSERT_NE(running, nullptr) << error;

    const std::string command = "VW_DATA_DIR='" + folder.Path().string() + "' '" VW_GAME_BINARY
                                "' --headless --frames 1 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    int status = ::pclose(pipe);

    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_NE(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("the game is already running with the data folder " + folder.Path().string()),
              std::string::npos)
        << output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{eng::DataFolderLock::FileName});
}
