#pragma once
// What a normal level reports when it starts and when the player wins it, in the fixed order
// of those moments. For the level flow; each call finds the analytics and experiment services
// of the main locator and reports nothing when they are not there (the board's own tests).
class LevelAnalytics {
public:
    // "Level_Start" for a fresh start (not a restart, no snapshot resumed); "game_normal_start"
    // and the experiments' start events unless this is the first start after launch or a
    // resumed snapshot.
    static void NormalLevelStarted(int level, bool restart, bool resumedSnapshot, bool firstStartAfterLaunch);
    // A level the player won (not the answer's auto-play): `level` is the level just won,
    // `duration` the play timer's whole seconds.
    static void NormalLevelWon(int level, int bottleId, int backgroundId, int duration);
};
