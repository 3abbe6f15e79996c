#pragma once
// Presses UI nodes the way a finger would, for tests and scripted runs: a press and release
// at the centre of the node's rectangle, through the same rays and events as real input. The
// press lands in the next frame and the release (and click) in the frame after.
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

class PointerDriver {
public:
    // The screen point at the centre of a UI node's rectangle (or a world object's position
    // under the main camera); false when the node has none on screen.
    static bool ScreenPointOf(GameObject* go, Vec2& out);
    // The node a press at this path means: active nodes first, "name[k]" for the k-th active
    // copy (Engine::FindActiveByPath).
    static GameObject* Find(std::string_view path);
    // Whether a press would reach the node: active in the hierarchy, its centre on screen and
    // the node (or a child of it) topmost there. `at` gets the centre; `why` says what is wrong.
    static bool Reaches(GameObject* go, Vec2& at, std::string& why);
    // Queues a click on the node found by its path (Find). False, with a warning, when it is
    // missing, inactive, without a point on screen, or covered by another node that would take
    // the press.
    // A world object with a collider is reached when no UI node takes the press and its collider
    // is the topmost there (it then gets OnMouseDown).
    static bool Click(std::string_view path);
    static bool Click(GameObject* go);
    // A press held on the node until Release: the press lands in the next frame. Release lets
    // go at the node's centre (or where the press was, when the node is gone). For
    // press-and-hold controls.
    static bool Press(std::string_view path);
    static void Release(std::string_view path);
    // Queues a press, moves in `steps` frames by `delta` in total, and a release.
    static void Drag(Vec2 from, Vec2 delta, int steps = 5);
    static void ClickAt(Vec2 screen);
};

}  // namespace platform
