#pragma once
// Runs the engine in-process for tests: fixed-step frames and simple run-until helpers.
#include <functional>
#include <string>

#include "platform/input/PointerDriver.h"
#include "platform/scene/Engine.h"

namespace platform {

class TestHost {
public:
    explicit TestHost(float step = 1.0f / 60.0f) : step_(step) {}

    Engine& GetEngine() { return engine_; }
    float StepSeconds() const { return step_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Step(step_);
    }
    void StepWith(float dt) { engine_.Step(dt); }
    // Frames of `step` until `seconds` of real time have passed.
    void RunSeconds(double seconds) {
        int frames = static_cast<int>(seconds / step_ + 0.5);
        Step(frames);
    }
    // Steps until the predicate holds; false when it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine_.Step(step_);
        }
        return done();
    }
    bool LoadScene(const std::string& name) { return engine_.LoadSceneNow(name); }

    // Presses the UI node at the path (Engine::FindByPath) through the real pointer path and
    // steps two frames: the press lands in the first, the release and click in the second.
    // False when the node is missing, inactive or covered by another that takes the press.
    bool Click(const std::string& path) {
        bool reaches = PointerDriver::Click(path);
        Step(2);
        return reaches;
    }

private:
    Engine engine_;
    float step_;
};

}  // namespace platform
