#pragma once
// Three sample effects stored as object templates: "Prefab/Particles/DemoSparkles" (a one-shot
// burst that hides itself when done), "Prefab/Particles/DemoStreamers" (paper streamers falling
// from above, three colours as child systems) and "Prefab/Particles/DemoGlow" (a looped soft glow).
// In world units (a camera of size 5 sees ten units top to bottom). Static.
namespace eng {

class DemoEffects {
public:
    static constexpr const char* SparklesPath = "Prefab/Particles/DemoSparkles";
    static constexpr const char* StreamersPath = "Prefab/Particles/DemoStreamers";
    static constexpr const char* GlowPath = "Prefab/Particles/DemoGlow";

    // Registers the three templates (again is harmless).
    static void Register();
};

} // namespace eng
