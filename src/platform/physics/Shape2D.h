#pragma once
// World-space shapes of the physics stand-in and the plain maths on them: overlap tests
// (separating axes for rotated boxes) and the sweep of a box along a direction.
// Touching counts as overlapping, within a small skin so rotated edges that meet still touch.
#include "platform/core/Math.h"

namespace platform {

struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfExtents;    // box
    float angleDeg = 0;  // box, counter-clockwise
    float radius = 0;    // circle

    static Shape2D Box(Vec2 center, Vec2 size, float angleDeg = 0);
    static Shape2D Circle(Vec2 center, float radius);

    bool Contains(Vec2 p) const;
    // The point of the shape nearest to p (p itself when inside).
    Vec2 ClosestPoint(Vec2 p) const;
};

inline constexpr float kContactSkin = 1e-5f;

bool Overlap(const Shape2D& a, const Shape2D& b);

// A shape with its axes worked out once and its bounds, for a step that tests each shape
// against many. The bounds are grown a little so that any two shapes Overlap() calls touching
// have bounds that meet; a shape with a NaN anywhere gets unbounded bounds and is left to
// Overlap().
struct PreparedShape2D {
    Shape2D shape;
    Vec2 u{1, 0}, v{-0.0f, 1};  // box axes
    Vec2 min, max;
};
PreparedShape2D Prepare(const Shape2D& s);
// The same answer as Overlap() on the two shapes.
bool Overlap(const PreparedShape2D& a, const PreparedShape2D& b);
inline bool BoundsMeet(const PreparedShape2D& a, const PreparedShape2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Sweeps `box` from its place along the unit vector `dir` for up to `maxDistance`. True when it
// touches `target` on the way; `outDistance` is how far it travelled first (0 when the two
// overlap already at the start).
bool SweepBox(const Shape2D& box, Vec2 dir, float maxDistance, const Shape2D& target, float& outDistance);

}  // namespace platform
