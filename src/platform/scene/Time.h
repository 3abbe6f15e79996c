#pragma once
// The clock as game code reads it, and the application and screen settings.
#include <cstdint>

namespace platform {

class Time {
public:
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float DeltaTime();          // scaled
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();     // the length of one fixed step, scaled seconds
    static double TimeSinceStart();    // scaled
    static double UnscaledTime();
    static int64_t FrameCount();
};

class Application {
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static int SleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace platform
