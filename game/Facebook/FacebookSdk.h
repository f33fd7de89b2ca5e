#pragma once
// The social-network SDK's start-up calls as the game makes them. No such SDK exists on this
// desktop, so this is our stand-in: initialisation succeeds or fails after a delay (unscaled
// seconds), app activations are counted and logged, and the SDK's "game hidden / shown" hook
// is called through NotifyGameShown (nothing on the desktop covers the game; tests call it).
// Static, process-wide, main thread only; it needs a running scheduler for the delayed answer.
//
// Settings, also from the environment at first use: VW_SOCIAL_INIT ("Success" or "Failure") and
// VW_SOCIAL_INIT_DELAY (seconds).
#include <functional>

namespace Vortan::Social {

class FacebookSdk {
public:
    using InitDelegate = std::function<void()>;
    // True when the game is shown, false when the SDK covers it.
    using HideUnityDelegate = std::function<void(bool isGameShown)>;

    struct Settings {
        bool InitSucceeds = true;
        double InitDelaySeconds = 0.2;
    };
    static Settings& Config();

    static bool IsInitialized();
    // Starts initialising; `onInitComplete` runs once when the answer comes, `onHideUnity`
    // whenever the SDK covers or uncovers the game. A second call while one runs is ignored.
    static void Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity);
    static void ActivateApp();
    static int ActivationCount();

    // The SDK covers (false) or uncovers (true) the game: the hide hook is called.
    static void NotifyGameShown(bool isGameShown);

    static void ResetForTests();
};

} // namespace Vortan::Social
