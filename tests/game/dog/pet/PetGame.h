#pragma once
// The started game with the pet: a player record at a level past the pet's unlock, today's day
// change already done (so the record's pet flags stand), a fixed clock and a seeded random
// source, and shortcuts to the pet service and the view it shows.
#include "engine/core/Clock.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/storage/SaveFileStore.h"
#include "engine/fx/Animator.h"
#include "game/Dog/DogControl.h"
#include "game/Service/DogService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Service/IExperimentService.h"
#include "tests/game/screens/RecordingAchievementService.h"
#include "tests/support/ClockAt.h"
#include "tests/support/RealGame.h"

namespace pettest {

using vw::test::ClockAt;

inline nlohmann::json PetUser(nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json user = {{"Level", 12}, {"Coins", 100}, {"dogUnlocked", true}, {"dogLevel", 1}, {"dogGuide", true},
                           {"dogGuideDaily", true}, {"DCUnlocked", true}, {"specialLevelCountDown", 5},
                           {"bonusLevelCountDown", 5}};
    for (auto& [key, value] : extra.items())
        user[key] = value;
    return user;
}

struct PetGame {
    static inline const eng::DateTime Today{2025, 3, 10, 10, 0};
    ClockAt clock{Today};
    realgame::RealGame game;
    // Every progress report of the run, in order.
    RecordingAchievementService* Achievements = nullptr;

    explicit PetGame(const nlohmann::json& user, eng::Vector2 screen = {1080, 1920}, float safeTop = 0,
                     float safeBottom = 0)
        : game(screen, user, safeTop, safeBottom) {
        eng::Random::Default().Seed(7);
        MainServiceLocator::Provide<IAchievementService>(15, "AchievementService", [this] {
            auto service = std::make_shared<RecordingAchievementService>();
            Achievements = service.get();
            return service;
        });
        eng::SaveFileStore saves(game.Folder / "saves");
        EXPECT_TRUE(saves.Save("DailyRefreshData.es3", "DailyRefreshData",
                               nlohmann::json{{"lastRefreshDayOfYear", Today.DayOfYear()}, {"lastRefreshYear", Today.Year()}}));
    }
    bool Start() { return game.StartAndAgree() && game.ToastsGone(); }
    DogService* Dog() { return dynamic_cast<DogService*>(FindMainService<IDogService>()); }
    DogControl* View() { return Dog() ? Dog()->dogControl() : nullptr; }
    std::string Bubble() {
        DogControl* view = View();
        eng::Text* text = view ? view->dogText.Get() : nullptr;
        return text ? text->GetText() : std::string();
    }
    void Run(float seconds) { game.Engine->RunFor(seconds); }
    // The name of the view under the pet anchor ("" for none), once the last rebuild's leftovers
    // are gone.
    std::string ViewName() {
        game.Engine->RunFrames(1);
        eng::RectTransform* anchor = game.Form()->dogPos.Get();
        std::string name;
        for (size_t i = 0; anchor && i < anchor->ChildCount(); ++i)
            if (!anchor->GetChild(i)->GetSceneObject()->IsDestroyed())
                name += (name.empty() ? "" : "+") + anchor->GetChild(i)->GetSceneObject()->Name();
        return name;
    }
    // Seconds of game time until `done` holds (checked every frame), or -1 after `limit`.
    float TimeUntil(const std::function<bool()>& done, float limit) {
        float t = 0;
        while (t <= limit) {
            if (done())
                return t;
            game.Engine->RunFrames(1);
            t += 1.0f / 60.0f;
        }
        return -1;
    }
    int Reports(AchieveRequestType type) { return Achievements ? Achievements->Count(type) : -1; }
};

} // namespace pettest
