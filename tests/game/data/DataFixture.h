#pragma once
// A data service on a fresh save folder, registered with a locator of its own, and level files
// made in memory (enciphered with the game's own cipher where the kind is).
#include <map>
#include <memory>
#include <string>

#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Service/ServiceLocator.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace datatest {

class DataTestLocator : public vw::test::EmptyLocator<DataTestLocator> {};

// A plain level line whose minSteps tells which line it is.
inline std::string PlainLine(int line) {
    return R"({"ids":[1,1,2,2,2,2,1,1,0,0,0,0],"minSteps":)" + std::to_string(line) + R"(,"hintPath":[1,3,2,1]})";
}

inline std::string EncipheredLine(int line) {
    return SafetyUtils::Encrypt(PlainLine(line), SafetyUtils::DefaultSecretKey).Value;
}

// `count` lines, numbered through minSteps, joined by line feeds.
inline std::string NumberedFile(int count, bool enciphered) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            text += '\n';
        text += enciphered ? EncipheredLine(i) : PlainLine(i);
    }
    return text;
}

struct DataFixture {
    vw::test::TempDir Folder;
    std::shared_ptr<MemoryLevelTextSource> Levels = std::make_shared<MemoryLevelTextSource>();
    std::shared_ptr<DataManager> Data;

    DataFixture() {}
    ~DataFixture() { DataTestLocator::Reset(); }

    // Registers a new data service over the same save folder (a "restart").
    DataManager& Start() {
        DataTestLocator::Reset();
        EXPECT_TRUE(vw::test::StartEmptyLocator<DataTestLocator>());
        DataManagerSettings settings;
        settings.SaveFolder = Folder.Path();
        Data = std::make_shared<DataManager>(settings, Levels);
        DataTestLocator::I().RegisterService<IDataService>(Data);
        return *Data;
    }
};

} // namespace datatest
