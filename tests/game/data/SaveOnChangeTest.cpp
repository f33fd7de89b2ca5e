// From the game's start on, a frame that changes any record saves the records at its end, once;
// a record whose fields did not move is not encoded again, and every stored field moves its
// fingerprint.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFileStore.h"
#include "game/Manager/RecordFingerprint.h"
#include "game/Service/ServiceEventData/FocusSaveEvent.h"
#include "game/Service/ServiceEventData/GameStartServiceData.h"

using namespace datatest;
namespace fs = std::filesystem;

namespace {

struct SaveCounter {
    int Saves = 0;
    void OnSaved(const FocusSaveEvent&) { ++Saves; }
};

nlohmann::json Stored(const fs::path& folder, const char* type) {
    return eng::SaveFileStore(folder).Load(std::string(type) + ".es3", type).value_or(nullptr);
}

TEST(SaveOnChange, AFrameThatChangesARecordSavesAtItsEndOnceAndOnlyFromTheGameStart) {
    eng::Engine engine;
    DataFixture fx;
    DataManager& d = fx.Start();
    SaveCounter counter;
    DataTestLocator::I().GetEvents().Register(&counter, &SaveCounter::OnSaved);

    // During start-up a change waits for a later save.
    d.UserData().Coins = 3;
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(counter.Saves, 0);
    DataTestLocator::I().GetEvents().Send(GameStartServiceData{});
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(counter.Saves, 0) << "the game's start itself saves nothing";

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<bool()> stored;
    };
    const Change changes[] = {
        {"coins", [&] { d.UserData().Coins = 120; },
         [&] { return Stored(fx.Folder.Path(), "UserData")["Coins"] == 120; }},
        {"a palette colour's advertisement count, deep in the shop",
         [&] { d.ShopData().paletteColorDataDic.begin()->second.paletteColorList.at(1).adFinish = 2; },
         [&] {
             nlohmann::json shop = Stored(fx.Folder.Path(), "ShopData");
             return shop.dump().find("\"adFinish\":2") != std::string::npos;
         }},
        {"a special level finished",
         [&] { d.SpecialLevelProgressData().specialLevelProgresses.at(700).isFinished = true; },
         [&] { return Stored(fx.Folder.Path(), "SpecialLevelProgressData")["specialLevelProgresses"][700]["isFinished"] == true; }},
    };
    int saves = 0;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        engine.Step(1.0f / 60.0f);
        EXPECT_EQ(counter.Saves, ++saves);
        EXPECT_TRUE(c.stored());
        engine.RunFrames(3);
        EXPECT_EQ(counter.Saves, saves) << "nothing changed since";
    }
    // Two changes in one frame are one save.
    d.UserData().Coins = 130;
    d.SettingsData().Sound = false;
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(counter.Saves, ++saves);
    // A request saves at the frame's end even without a change.
    d.RequestSave();
    d.RequestSave();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(counter.Saves, ++saves);
    EXPECT_EQ(fx.Start().UserData().Coins, 130);
}

TEST(SaveOnChange, AFailedSaveIsNotTriedAgainEveryFrame) {
    eng::Engine engine;
    DataFixture fx;
    DataManager& d = fx.Start();
    DataTestLocator::I().GetEvents().Send(GameStartServiceData{});
    SaveCounter counter;
    DataTestLocator::I().GetEvents().Register(&counter, &SaveCounter::OnSaved);
    fs::create_directories(fx.Folder / "UserData.es3" / "inside");
    eng::LogCapture log;
    d.UserData().Coins = 9;
    engine.RunFrames(5);
    EXPECT_EQ(counter.Saves, 1);
    d.UserData().Coins = 10;
    engine.RunFrames(5);
    EXPECT_EQ(counter.Saves, 2) << "a further change tries again";
}

// Every value a record's save writes, moved by one step (a number up, a flag flipped, a text
// lengthened) and read back into a new record, moves that record's fingerprint: a field that a
// save writes but the fingerprint skips would let a change go unsaved.
template <class T>
void EveryStoredValueMovesTheFingerprint(const T& record, const char* name) {
    SCOPED_TRACE(name);
    const nlohmann::json saved = record;
    // The record as a read gives it back (fields a save does not keep are new).
    T reread{};
    saved.get_to(reread);
    const uint64_t before = RecordFingerprint::Of(reread);
    int moved = 0;
    std::function<void(nlohmann::json&, nlohmann::json&)> walk = [&](nlohmann::json& root, nlohmann::json& at) {
        auto tryMove = [&](nlohmann::json& leaf, const nlohmann::json& to) {
            nlohmann::json old = leaf;
            leaf = to;
            T changed{};
            try {
                root.get_to(changed);
            } catch (const std::exception&) {
                leaf = old; // a value the record refuses
                return;
            }
            EXPECT_NE(RecordFingerprint::Of(changed), before) << root.dump().substr(0, 200);
            ++moved;
            leaf = old;
        };
        if (at.is_object() || at.is_array()) {
            // Lists are walked at their first and last items: the rest are the same fields.
            const size_t n = at.size();
            size_t i = 0;
            for (auto it = at.begin(); it != at.end(); ++it, ++i)
                if (at.is_object() || i < 2 || i + 1 == n)
                    walk(root, *it);
        } else if (at.is_boolean()) {
            tryMove(at, !at.get<bool>());
        } else if (at.is_number_integer()) {
            tryMove(at, at.get<int64_t>() == 0 ? 1 : 0);
        } else if (at.is_number_float()) {
            tryMove(at, at.get<double>() + 0.5);
        } else if (at.is_string()) {
            tryMove(at, at.get<std::string>() + "x");
        }
    };
    nlohmann::json copy = saved;
    walk(copy, copy);
    EXPECT_GT(moved, 0);
}

TEST(RecordFingerprint, EveryStoredValueOfEveryRecordMovesItsFingerprint) {
    DataFixture fx;
    DataManager& d = fx.Start();
    // Every list and table holds something, so that every stored field appears.
    d.DailyChallengeData().GetDCDayData(eng::DateTime(2024, 3, 7)).Passed = 1;
    d.DailyChallengeData().daysData["03/07/2023"].Crown = 1;
    d.AchieveSaveData().userAchieveDatas.emplace_back(2, 3).finishDate = "2024-03-07";
    d.ShopData().currentPaletteColorIds = std::vector<ShopData::PaletteColorId>{{1, 2}};
    EveryStoredValueMovesTheFingerprint(d.UserData(), "UserData");
    EveryStoredValueMovesTheFingerprint(d.SettingsData(), "SettingsData");
    EveryStoredValueMovesTheFingerprint(d.ShopData(), "ShopData");
    EveryStoredValueMovesTheFingerprint(d.DailyChallengeData(), "DailyChallengeData");
    EveryStoredValueMovesTheFingerprint(d.AchieveSaveData(), "UserAchieveSaveData");
    EveryStoredValueMovesTheFingerprint(d.DailyRefreshData(), "DailyRefreshData");
    EveryStoredValueMovesTheFingerprint(d.SpecialLevelProgressData(), "SpecialLevelProgressData");
    EveryStoredValueMovesTheFingerprint(d.ChallengeLevelProgressData(), "ChallengeLevelProgressData");
    EveryStoredValueMovesTheFingerprint(d.UserFirebaseData(), "UserFirebaseData");
}

} // namespace
