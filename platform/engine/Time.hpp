#pragma once
// The engine's clock as the game reads it.

namespace platform {

/// Frame timing. The engine advances it once per frame; in tests and with a fixed step the
/// clock is manual, and real time is the sum of the frames' unscaled durations.
class Time {
public:
    /// Scaled seconds of the current frame.
    static float deltaTime();
    /// Unscaled seconds of the current frame.
    static float unscaledDeltaTime();
    /// Scaled seconds since the start.
    static double time();
    /// Unscaled seconds since the start.
    static double unscaledTime();
    /// Real seconds since the start (the manual clock's own sum in manual mode).
    static double realtimeSinceStartup();
    /// Number of frames begun.
    static long frameCount();
    /// Factor from unscaled to scaled time (1 by default, 0 pauses scaled time).
    static float timeScale();
    static void setTimeScale(float scale);
    /// Longest scaled step a single frame may take (1/3 s by default).
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    /// Whether real time follows the manual clock (tests, fixed step) or the wall clock.
    static bool manualClock();
    static void setManualClock(bool manual);
    /// Frames a second the main loop paces itself to on the wall clock (60 unless set).
    static int targetFrameRate();
    /// Sets the target; 0 or less gives back the default of 60.
    static void setTargetFrameRate(int framesPerSecond);

    /// Starts a frame that lasted the given unscaled seconds (called by the engine).
    static void beginFrame(float unscaledSeconds);
};

} // namespace platform
