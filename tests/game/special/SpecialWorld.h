/*
 * Builds a game screen in memory and drives the special-level forms over it. A test first sets
 * progress or user data, then opens a form, which runs the engine long enough for its entry, and
 * finally touches it and reads the results. Data must be set before the opening when the form is
 * to show it.
 */
#pragma once
// The special-level screens over the game screen, headless on a phone shape (ScreenWorld), with
// helpers to open each one and to mark special levels finished.
#include <string>

#include "engine/input/KeyCode.h"
#include "game/Data/ChallengeLevelProgressData.h"
#include "game/Data/SpecialLevelProgressData.h"
#include "game/UI/UIForms/ChallengeLevelEndUIForm.h"
#include "game/UI/UIForms/SpecialLevelEndUIForm.h"
#include "game/UI/UIForms/SpecialLevelHintUIForm.h"
#include "game/UI/UIForms/SpecialLevelProgressUIForm.h"
#include "game/UI/UIForms/SpecialLevelQuitUIForm.h"
#include "tests/game/screens/ScreenWorld.h"

struct SpecialWorld : ScreenWorld {
    explicit SpecialWorld(eng::Vector2 screen = {1080, 1920}, int level = 12, std::function<void(UserData&)> setUp = nullptr,
                          float safeTop = 0, float safeBottom = 0)
        : ScreenWorld(screen, level, std::move(setUp), safeTop, safeBottom) {}

    SpecialLevelProgressData& Special() { return Data->SpecialLevelProgressData(); }
    Data::ChallengeLevelProgressData& Challenge() { return Data->ChallengeLevelProgressData(); }
    // Level ids start at 1 and the table at 0. Both ends are included, and a range with from above
    // to marks nothing. Unlock flags are left alone.
    void FinishSpecial(int from, int to) {
        for (int i = from; i <= to; ++i)
            Special().specialLevelProgresses[static_cast<size_t>(i - 1)].isFinished = true;
    }

    template <typename T>
    T* Open(float seconds) {
        UI()->ShowUI<T>();
        Engine->RunFor(seconds);
        return UI()->GetUI<T>();
    }
    SpecialLevelProgressUIForm* OpenMap() { return Open<SpecialLevelProgressUIForm>(0.6f); }
    void Close(float seconds = 0.8f) {
        UI()->Back(false);
        Engine->RunFor(seconds);
    }
    void PressBack() {
        // Frames run between key down and key up so that the game sees the press and the release
        // separately.
        eng::Input::FeedKeyDown(eng::KeyCode::Escape);
        Engine->RunFrames(2);
        eng::Input::FeedKeyUp(eng::KeyCode::Escape);
        Engine->RunFrames(2);
    }
    // Counts from the creation of the world, so the game screen's own first start is included.
    int Count(const char* call) const { return static_cast<int>(std::count(Game->Calls.begin(), Game->Calls.end(), call)); }
};
