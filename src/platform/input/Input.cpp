/*
 * Collects raw pointer, wheel, text and key events between frames and turns them into the state
 * game code reads during one frame. The queues are drained by BeginFrame in the engine's Input
 * phase, and the static Input functions read the result from the current engine's InputState.
 * Pointer events may stay queued over several frames, while wheel, text and keys are handed over
 * whole.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace platform {

InputState::InputState(Engine& engine) {
    engine.AddPhaseHandler(FramePhase::Input, [this] { BeginFrame(); });
}

void InputState::QueuePointer(PointerAction action, Vec2 screen) { pointer_.push_back({action, screen}); }
void InputState::QueueWheel(Vec2 d) { wheelQueued_ = wheelQueued_ + d; }
void InputState::QueueText(std::string utf8) { textQueued_ += utf8; }
void InputState::QueueKey(Key key) { keysQueued_.push_back(key); }

bool InputState::Pending() const {
    if (!textQueued_.empty() || !keysQueued_.empty()) return true;
    return std::any_of(pointer_.begin(), pointer_.end(), [](const Raw& r) { return r.action != PointerAction::Move; });
}

// The release goes through the queue, so `pressed` stays true until the next BeginFrame, which
// reports it like any other release.
void InputState::Reset() {
    pointer_.clear();
    if (pressed) pointer_.push_back({PointerAction::Up, position});
}

void InputState::BeginFrame() {
    Vec2 before = position;
    pressedThisFrame = releasedThisFrame = false;
    bool transition = false;
    while (!pointer_.empty()) {
        Raw r = pointer_.front();
        if (r.action == PointerAction::EndFrame) {
            pointer_.pop_front();
            break;
        }
        if (r.action != PointerAction::Move) {
            bool wanted = r.action == PointerAction::Down ? !pressed : pressed;
            if (!wanted) {  // a repeated press or a release without a press
                pointer_.pop_front();
                continue;
            }
            // The event stays in the queue. A click queued as Move, Down, Up thus applies Move and
            // Down in one frame and Up in the next.
            if (transition) break;  // the next press or release waits for the next frame
            transition = true;
            pressed = r.action == PointerAction::Down;
            (pressed ? pressedThisFrame : releasedThisFrame) = true;
        }
        // The first position ever known must not count as movement: an event at (400, 300) gives a
        // delta of 0, not a jump.
        if (!pointerKnown) before = r.pos;
        position = r.pos;
        pointerKnown = true;
        pointer_.pop_front();
    }
    delta = position - before;
    wheel = wheelQueued_;
    wheelQueued_ = {};
    // Assigning replaces last frame's text, so it lasts one frame; the clear is needed because a
    // moved-from string has no promised content.
    text = std::move(textQueued_);
    textQueued_.clear();
    keys = std::move(keysQueued_);
    keysQueued_.clear();
}

InputState& Input::State() { return Engine::Current().Service<InputState>(); }

bool Input::GetMouseButton(int button) { return button == 0 && State().pressed; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().pressedThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().releasedThisFrame; }
Vec2 Input::MousePosition() { return State().position; }
Vec2 Input::MouseScrollDelta() { return State().wheel; }

int Input::TouchCount() {
    auto& s = State();
    return s.pressed || s.releasedThisFrame ? 1 : 0;
}

Touch Input::GetTouch(int) {
    auto& s = State();
    Touch t;
    t.position = s.position;
    t.deltaPosition = s.delta;
    // BeginFrame applies at most one press or release per frame, so Began and Ended cannot compete
    // here.
    if (s.pressedThisFrame) t.phase = TouchPhase::Began;
    else if (s.releasedThisFrame) t.phase = TouchPhase::Ended;
    else t.phase = (s.delta.x != 0 || s.delta.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
    return t;
}

const std::string& Input::InputString() { return State().text; }

bool Input::GetKeyDown(Key key) {
    auto& k = State().keys;
    return std::find(k.begin(), k.end(), key) != k.end();
}

}  // namespace platform
