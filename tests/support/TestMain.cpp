// The one main() of every test program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A test that sets no data folder of its own must never reach the player's real one: the
    // folder the engine falls back to lives in a scratch folder of this run.
    std::string scratch = (std::filesystem::temp_directory_path() / "vw-test-data-XXXXXX").string();
    const bool haveScratch = ::mkdtemp(scratch.data()) != nullptr;
    if (haveScratch)
        ::setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    if (haveScratch) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
    return result;
}
