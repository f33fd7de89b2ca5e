#pragma once
// Frame time as the game reads it: scaled and unscaled delta and totals, the time scale
// (0 pauses game time), the frame count and the target frame rate. The engine's frame driver
// is the only writer (BeginFrame); everything else reads.
namespace eng {

class Time {
public:
    static float DeltaTime() { return s_DeltaTime; }
    static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    // Game time since the engine started, in seconds; stands still while the time scale is 0.
    static double GameTime() { return s_GameTime; }
    static double UnscaledTime() { return s_UnscaledTime; }
    static float TimeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.0f ? 0.0f : scale; }
    // Frames begun so far: 1 during the first frame.
    static int FrameCount() { return s_FrameCount; }
    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_TargetFrameRate = fps; }

    // Frame driver only: starts a frame of `unscaledDelta` real seconds.
    static void BeginFrame(float unscaledDelta) {
        s_UnscaledDeltaTime = unscaledDelta;
        s_DeltaTime = unscaledDelta * s_TimeScale;
        s_UnscaledTime += unscaledDelta;
        s_GameTime += s_DeltaTime;
        ++s_FrameCount;
    }
    // Back to the state before the first frame (a new engine, a new test).
    static void Reset() {
        s_DeltaTime = s_UnscaledDeltaTime = 0.0f;
        s_GameTime = s_UnscaledTime = 0.0;
        s_TimeScale = 1.0f;
        s_FrameCount = 0;
        s_TargetFrameRate = 60;
    }

private:
    static inline float s_DeltaTime = 0.0f;
    static inline float s_UnscaledDeltaTime = 0.0f;
    static inline double s_GameTime = 0.0;
    static inline double s_UnscaledTime = 0.0;
    static inline float s_TimeScale = 1.0f;
    static inline int s_FrameCount = 0;
    static inline int s_TargetFrameRate = 60;
};

} // namespace eng
