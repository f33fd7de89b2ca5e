#pragma once
// Registers the stored templates of the in-level screens (game screen, level end, prop
// purchase, quit confirmation, reward claim, time-out banner, banner-safe area, guide overlay),
// of the palette-colour reward and of the coin burst. Safe to call more than once.
class InLevelScreens {
public:
    static void EnsureRegistered();
};
