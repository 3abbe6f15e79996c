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
    Vec2 halfExtents;  // box
    float angleDeg = 0;  // box, counter-clockwise
    float radius = 0;  // circle

    static Shape2D Box(Vec2 center, Vec2 size, float angleDeg = 0);
    static Shape2D Circle(Vec2 center, float radius);

    bool Contains(Vec2 p) const;
    // The point of the shape nearest to p (p itself when inside).
    Vec2 ClosestPoint(Vec2 p) const;
};

inline constexpr float kContactSkin = 1e-5f;

bool Overlap(const Shape2D& a, const Shape2D& b);

// Sweeps `box` from its place along the unit vector `dir` for up to `maxDistance`. True when it
// touches `target` on the way; `outDistance` is how far it travelled first (0 when the two
// overlap already at the start).
bool SweepBox(const Shape2D& box, Vec2 dir, float maxDistance, const Shape2D& target, float& outDistance);

}  // namespace platform
