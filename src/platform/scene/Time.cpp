/*
 * Gives static access to the clock and screen settings held by the Engine. Nothing is stored here:
 * apart from FixedDeltaTime, each call goes through Engine::Current(), so the values follow
 * whichever engine is current.
 */
#include "platform/scene/Time.h"

#include "platform/scene/Engine.h"

namespace platform {

float Time::TimeScale() { return Engine::Current().GetClock().timeScale; }
// A negative scale such as -0.5 is stored as 0.
void Time::SetTimeScale(float scale) { Engine::Current().GetClock().timeScale = scale < 0 ? 0 : scale; }
float Time::DeltaTime() { return Engine::Current().GetClock().deltaTime; }
// Converts the constant step from microseconds to seconds; TimeScale does not affect it.
float Time::FixedDeltaTime() { return static_cast<float>(Clock::kFixedStepMicros) / 1e6f; }
float Time::UnscaledDeltaTime() { return Engine::Current().GetClock().unscaledDeltaTime; }
double Time::TimeSinceStart() { return Engine::Current().GetClock().time; }
double Time::UnscaledTime() { return Engine::Current().GetClock().unscaledTime; }
int64_t Time::FrameCount() { return Engine::Current().GetClock().frameCount; }

int Application::TargetFrameRate() { return Engine::Current().GetClock().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().GetClock().targetFrameRate = fps; }

int Screen::Width() { return Engine::Current().Screen().width; }
int Screen::Height() { return Engine::Current().Screen().height; }
void Screen::SetSize(int width, int height) {
    auto& s = Engine::Current().Screen();
    // Sizes below 1 become 1, so SetSize(0, 720) stores 1 by 720 and dividing by either side stays
    // defined.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
}
int Screen::SleepTimeout() { return Engine::Current().Screen().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { Engine::Current().Screen().sleepTimeout = value; }

}  // namespace platform
