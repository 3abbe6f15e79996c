#pragma once
// Creators of tweens. Each registers a tween with the manager and returns its handle; set options
// on the handle in the same frame. Start values are read when the tween starts (after its delay).
//
// Transform tweens are keyed by their Transform (TweenManager::Kill(transform) stops them) and
// colour tweens by the Object that owns the colour. A tween whose target is destroyed dies
// silently at its next update: no values written, no callbacks.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform {

class Transform;

namespace Tweens {

// Position, world or local, whole or one axis.
TweenHandle Move(Transform* t, Vec3 end, float duration);
TweenHandle MoveX(Transform* t, float end, float duration);
TweenHandle MoveY(Transform* t, float end, float duration);
TweenHandle MoveZ(Transform* t, float end, float duration);
TweenHandle LocalMove(Transform* t, Vec3 end, float duration);
TweenHandle LocalMoveX(Transform* t, float end, float duration);
TweenHandle LocalMoveY(Transform* t, float end, float duration);
TweenHandle LocalMoveZ(Transform* t, float end, float duration);

// Local scale.
TweenHandle Scale(Transform* t, Vec3 end, float duration);
TweenHandle Scale(Transform* t, float uniform, float duration);

// Z rotation in degrees, never wrapped: from 350 to 10 turns back 340 degrees.
TweenHandle RotateZ(Transform* t, float worldDegrees, float duration);
TweenHandle LocalRotateZ(Transform* t, float degrees, float duration);
// Adds `degrees` to the local rotation (relative), any amount: by 720 ends at start + 720.
TweenHandle RotateZBy(Transform* t, float degrees, float duration);
// Local turn about the vertical axis in degrees, never wrapped (a flip: to 90 and back).
TweenHandle LocalRotateY(Transform* t, float degrees, float duration);

// Tint of anything coloured. The Ref form keys by the coloured thing itself when it is an Object;
// the owner form keys by (and dies with) `owner`.
TweenHandle Tint(Ref<IColored> target, Color end, float duration);
TweenHandle Tint(const Object* owner, IColored* colored, Color end, float duration);
TweenHandle Fade(Ref<IColored> target, float alpha, float duration);
TweenHandle Fade(const Object* owner, IColored* colored, float alpha, float duration);

// Any float through a getter and setter. Untargeted: give it SetTarget(owner) so it dies with
// whatever the setter writes to.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
// No target at all: onValue gets every value from `from` to `to`.
TweenHandle Virtual(float from, float to, float duration, std::function<void(float)> onValue);

// Moves in a straight line to `end` while y makes `jumps` arcs `power` high on top; ends exactly
// at `end`.
TweenHandle Jump(Transform* t, Vec3 end, float power, int jumps, float duration);
TweenHandle LocalJump(Transform* t, Vec3 end, float power, int jumps, float duration);

// Swings toward `punch` and back around the start value, `vibrato` times over the duration, fading
// out; ends exactly at the start. Elasticity 0 never passes the start on the other side, 1 swings
// as far back as forward. Linear unless given another ease.
TweenHandle PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchRotation(Transform* t, float degrees, float duration, int vibrato = 10, float elasticity = 1);

// Random-looking z rotation of up to `strength` degrees that fades out and ends at the start.
TweenHandle ShakeRotation(Transform* t, float duration, float strength, int vibrato = 10);

// A Catmull-Rom curve through the current position and `points`, at an even speed, ending exactly
// on the last point. Relative: the points are offsets from the start.
TweenHandle Path(Transform* t, std::vector<Vec3> points, float duration);
TweenHandle LocalPath(Transform* t, std::vector<Vec3> points, float duration);

// An empty sequence.
inline platform::Sequence Sequence() { return MakeSequence(); }

}  // namespace Tweens
}  // namespace platform
