/*
 * Finds nodes by path, works out where they lie on the screen and queues pointer events there.
 * Check is the shared test: it resolves the point, looks for what a press there would hit and says
 * in words why it would miss. Click and Press go ahead on a covered node, while Reaches just
 * reports and adds a bounds test. InputState applies the queued events later, and Press leaves its
 * point in lastPress for Release.
 */
#include "platform/input/PointerDriver.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

namespace platform {

bool PointerDriver::ScreenPointOf(GameObject* go, Vec2& out) {
    if (!go) return false;
    Engine::Current().Service<UiSystem>().Refresh();
    if (auto* rt = go->GetRectTransform())
        if (auto* canvas = go->GetComponentInParent<Canvas>()) {
            Rect r = rt->GetRect();
            Vec2 c = r.Center();
            out = canvas->WorldToScreen(rt->TransformPoint({c.x, c.y, 0}));
            return true;
        }
    // Also reached by a node that has a rect transform but no canvas above it.
    if (Camera* cam = Camera::Main()) {
        // A world object with a collider is pressed at the collider's centre (it may be offset).
        Vec3 at = go->GetTransform()->Position();
        if (auto* col = go->GetComponent<Collider2D>(); col && col->IsActiveAndEnabled()) {
            Vec2 c = col->WorldShape().center;
            at = {c.x, c.y, at.z};
        }
        out = cam->WorldToScreenPoint(at);
        return true;
    }
    return false;
}

void PointerDriver::ClickAt(Vec2 screen) {
    InputState& in = Input::State();
    in.QueuePointer(PointerAction::Move, screen);
    in.QueuePointer(PointerAction::Down, screen);
    in.QueuePointer(PointerAction::Up, screen);
}

GameObject* PointerDriver::Find(std::string_view path) { return Engine::Current().FindActiveByPath(path); }

namespace {
// Tests press world objects whose centre lies beyond the screen's edge; scripts, like fingers,
// do not.
bool Check(GameObject* go, Vec2& at, std::string& why, bool withinScreen) {
    if (!go) {
        why = "no such object";
        return false;
    }
    if (!go->ActiveInHierarchy()) {
        why = "the object is inactive";
        return false;
    }
    if (!PointerDriver::ScreenPointOf(go, at)) {
        why = "not on screen";
        return false;
    }
    // The edges count as inside: on a screen 1280 wide, x = 1280 passes and 1281 does not.
    if (withinScreen && (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Screen::Width()) || at.y > static_cast<float>(Screen::Height()))) {
        why = "not on screen (its centre is outside it)";
        return false;
    }
    // Hitting a child counts as well, so a label drawn over its button does not cover it.
    GameObject* hit = EventSystem::Current().Raycast(at);
    bool reaches = hit && (hit == go || hit->GetTransform()->IsChildOf(go->GetTransform()));
    // Presses the UI does not take go to the topmost collider there (OnMouseDown).
    if (!hit)
        if (Camera* cam = Camera::Main()) {
            Vec3 w = cam->ScreenToWorldPoint(at);
            Collider2D* col = Physics2D::OverlapPoint({w.x, w.y}, static_cast<int>(cam->CullingMask()));
            reaches = col && col->GetTransform()->IsChildOf(go->GetTransform());
        }
    // Click and Press test for the prefix "covered by" to tell a covered node, whose point is
    // known, from one that is missing, inactive or without a point; changing the words here
    // changes what they press.
    if (!reaches) why = "covered by " + (hit ? hit->Path() : std::string("nothing that takes rays"));
    return reaches;
}
}  // namespace

bool PointerDriver::Reaches(GameObject* go, Vec2& at, std::string& why) { return Check(go, at, why, true); }

bool PointerDriver::Click(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) {
        Log::Warning("click " + std::string(path) + ": no such object");
        return false;
    }
    return Click(go);
}

bool PointerDriver::Click(GameObject* go) {
    Vec2 p;
    std::string why;
    const bool reaches = Check(go, p, why, false);
    // A node that is there but covered still gets the press a finger would give: on what lies above.
    if (reaches || why.rfind("covered by", 0) == 0) ClickAt(p);
    if (!reaches) Log::Warning("click " + (go ? go->Path() : std::string("(null)")) + ": " + why);
    return reaches;
}

namespace {
// One point shared by all callers, so a second Press before the Release overwrites it.
Vec2 lastPress;  // where the held press went down
}  // namespace

bool PointerDriver::Press(std::string_view path) {
    GameObject* go = Find(path);
    Vec2 p;
    std::string why;
    const bool reaches = Check(go, p, why, false);
    if (!go || !(reaches || why.rfind("covered by", 0) == 0)) {
        Log::Warning("press " + (go ? go->Path() : std::string(path)) + ": " + why);
        return false;
    }
    if (!reaches) Log::Warning("press " + go->Path() + ": " + why);
    InputState& in = Input::State();
    in.QueuePointer(PointerAction::Move, p);
    in.QueuePointer(PointerAction::Down, p);
    lastPress = p;
    return reaches;
}

// The release lands on the node's present centre, so a node that moved while held is followed.
void PointerDriver::Release(std::string_view path) {
    Vec2 p = lastPress;
    GameObject* go = Find(path);
    // A node that went away meanwhile still ends the press, where it went down.
    if (!go || !go->ActiveInHierarchy() || !ScreenPointOf(go, p)) p = lastPress;
    Input::State().QueuePointer(PointerAction::Up, p);
}

void PointerDriver::Drag(Vec2 from, Vec2 delta, int steps) {
    InputState& in = Input::State();
    in.QueuePointer(PointerAction::Move, from);
    in.QueuePointer(PointerAction::Down, from);
    // Each EndFrame makes the next move wait for another frame, so the drag is seen as steady
    // movement. With 4 steps and a delta of (0, -300) the moves lie 75, 150, 225 and 300 below the
    // start, one per frame.
    for (int i = 1; i <= steps; ++i) {
        in.QueuePointer(PointerAction::EndFrame, from);
        in.QueuePointer(PointerAction::Move, from + delta * (static_cast<float>(i) / steps));
    }
    // The release gets a frame of its own after the last move; 4 steps take 6 frames in all when
    // the queue was empty.
    in.QueuePointer(PointerAction::EndFrame, from);
    in.QueuePointer(PointerAction::Up, from + delta);
}

}  // namespace platform
