/*
 * Runs the data service through a start-up spread over frames, then through a save caused by the
 * engine's own notices. Two records are written first, so that a save made too early would show up
 * as lost player data. The service is filled in before the locator starts, and both are released
 * while the engine still exists.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/Engine.h"
#include "game/Service/AsyncServiceLocator.h"
#include "game/Service/ServiceEventData/FocusSaveEvent.h"

using namespace datatest;

namespace {

// The game's start-up in miniature: the data service registered by an async locator.
class StartUpLocator : public Vortan::VFramework::AsyncServiceLocator<StartUpLocator>,
                       public Vortan::VFramework::ICanInitAsync {
public:
    // Set by the test before InitializeAsync, because InitAsync takes the service from here.
    static inline std::shared_ptr<DataManager> Data;
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override {
        co_await RegisterServiceAsync<IDataService>(Data, progress);
    }
};

struct FocusCounter {
    int Saves = 0;
    void OnSaved(const FocusSaveEvent&) { ++Saves; }
};

TEST(DataStartUp, ReadyAfterSixteenFramesAndSavesThroughItsFocusReporter) {
    vw::test::TempDir folder;
    {
        eng::Engine engine;
        DataManagerSettings settings;
        settings.SaveFolder = folder.Path();
        // Only these two records exist beforehand, both with values that differ from new ones.
        eng::SaveFileStore before(folder.Path());
        ASSERT_TRUE(before.Save("UserData.es3", "UserData", nlohmann::json{{"Coins", 500}}));
        ASSERT_TRUE(before.Save("SettingsData.es3", "SettingsData", nlohmann::json{{"Sound", false}}));
        StartUpLocator::Data = std::make_shared<DataManager>(settings, nullptr);
        engine.GetScheduler().Start(StartUpLocator::InitializeAsync(nullptr));

        int frames = 0;
        // The limit of 100 frames turns a start-up that never finishes into a failed check instead
        // of an endless loop.
        while (!StartUpLocator::I().IsInitialized() && frames < 100) {
            engine.Step(1.0f / 60.0f);
            ++frames;
            if (frames == 2) {
                // Focus lost while the records are still being read: nothing may be written,
                // or new records would replace the player's.
                engine.PostApplicationFocus(false);
            }
        }
        EXPECT_EQ(frames, 16);
        EXPECT_EQ(StartUpLocator::Data->UserData().Coins, 500);
        EXPECT_FALSE(StartUpLocator::Data->SettingsData().Sound); // read after the focus loss, still the player's
        ASSERT_NE(StartUpLocator::Data->DataServiceMono(), nullptr);
        EXPECT_TRUE(engine.GetScene().IsPersistent(StartUpLocator::Data->DataServiceMono()->GetSceneObject()));

        FocusCounter counter;
        StartUpLocator::I().GetEvents().Register(&counter, &FocusCounter::OnSaved);
        StartUpLocator::Data->UserData().Coins = 42;
        engine.PostApplicationFocus(false);
        engine.PostApplicationPause(true);
        engine.Step(1.0f / 60.0f);
        // Both notices fall within one frame and lead to one save.
        EXPECT_EQ(counter.Saves, 1);
        StartUpLocator::Data.reset();
        StartUpLocator::Reset();
    }
    // A separate store reads the file, so 42 can come only from disk.
    eng::SaveFileStore store(folder.Path());
    auto saved = store.Load("UserData.es3", "UserData");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->at("Coins"), 42);
}

} // namespace
