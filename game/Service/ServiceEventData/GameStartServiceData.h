#pragma once
// Sent by the game-start step first thing in the start phase; the data service listens.
struct GameStartServiceData {
    GameStartServiceData() = default;
    GameStartServiceData(bool isFirstStart_, bool isDailyFirstStart_)
        : isFirstStart(isFirstStart_), isDailyFirstStart(isDailyFirstStart_) {}

    bool isFirstStart = false;
    bool isDailyFirstStart = false;
};
