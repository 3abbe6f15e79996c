#pragma once
// The pointer (mouse as touch), the wheel and the keyboard as game code reads them, frame by
// frame. Hosts and test drivers queue raw events; each frame's Input step applies them, at
// most one press or release per frame, so a press and its release always fall in different
// frames. Screen points are design pixels from the lower left.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Engine;

// EndFrame: what follows in the queue waits for the next frame.
enum class PointerAction { Move, Down, Up, EndFrame };
enum class Key { Backspace, Return, Escape, Delete, Left, Right };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The per-engine state behind Input.
class InputState {
public:
    explicit InputState(Engine& engine);

    void QueuePointer(PointerAction action, Vec2 screen);
    void QueueWheel(Vec2 delta);
    void QueueText(std::string utf8);
    void QueueKey(Key key);
    // Forgets queued events and releases the pointer (focus lost).
    void Reset();
    // A press, release, text or key queued that no frame has applied yet (moves alone do not
    // count: a window's mouse sends them all the time).
    bool Pending() const;

    bool pointerKnown = false;
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vec2 position;
    Vec2 delta;
    Vec2 wheel;
    std::string text;
    std::vector<Key> keys;

private:
    void BeginFrame();
    struct Raw {
        PointerAction action;
        Vec2 pos;
    };
    std::deque<Raw> pointer_;
    Vec2 wheelQueued_;
    std::string textQueued_;
    std::vector<Key> keysQueued_;
};

class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    static Vec2 MouseScrollDelta();
    // One touch while the pointer is held (and in the frame it is released).
    static int TouchCount();
    static Touch GetTouch(int index);
    // Text typed this frame.
    static const std::string& InputString();
    static bool GetKeyDown(Key key);
    static InputState& State();
};

}  // namespace platform
