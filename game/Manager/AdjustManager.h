#pragma once
// The install-attribution SDK's scene object, the component of the stored template
// "Managers/Adjust": creating it starts the SDK. The splash instantiates it near the end of
// start-up and keeps it across scene loads; the scene owns it. The level flow sends the
// normal-level milestone events through TrackLevelWin.
#include <string_view>

#include "engine/scene/Component.h"

class AdjustManager : public eng::Component {
public:
    static constexpr std::string_view TemplatePath = "Managers/Adjust";

    // Registers the template's builder unless one is already at the path. Call before the
    // template is loaded (the splash does, at its attribution-object step).
    static void EnsureRegistered();

    // A win while UserData.Level is `level`: sends that milestone's event when the level is one
    // (every mode, each win; the game service calls it with the level it noted). True when sent.
    static bool TrackLevelWin(int level);

protected:
    void Awake() override;
    // The SDK keeps its answer the frame it comes.
    void Update() override;
};
