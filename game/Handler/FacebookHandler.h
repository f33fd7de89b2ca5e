#pragma once
// Starts the social-network SDK and reports the app's activation to it, and stops the game's
// scaled time while the SDK covers the game. The game service makes one during its start-up
// and keeps it for the process.
class FacebookHandler {
public:
    // Activates at once when the SDK is up, otherwise starts it with the two callbacks below.
    FacebookHandler();

    static void InitCallback();
    // Time scale 1 while the game is shown, 0 while it is hidden.
    static void OnHideUnity(bool isGameShown);
};
