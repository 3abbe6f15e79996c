#include "platform/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace platform {

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

struct Axes {
    Vec2 u, v;
};

Axes AxesOf(const Shape2D& s) {
    if (s.angleDeg == 0) return {{1, 0}, {-0.0f, 1}};  // what cos and sin give at 0, without them
    float r = s.angleDeg * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), si = std::sin(r);
    return {{c, si}, {-si, c}};
}

// Half the width of the box's shadow on the unit axis n.
float ProjectedRadius(const Shape2D& box, const Axes& ax, Vec2 n) {
    return box.halfExtents.x * std::fabs(Dot(ax.u, n)) + box.halfExtents.y * std::fabs(Dot(ax.v, n));
}

Vec2 ToLocal(const Shape2D& box, const Axes& ax, Vec2 p) {
    Vec2 d = p - box.center;
    return {Dot(d, ax.u), Dot(d, ax.v)};
}

// Entry time of the ray p + w t (t in [0, maxT]) into the box |x| <= e.x, |y| <= e.y.
bool RayBoxEntry(Vec2 p, Vec2 w, Vec2 e, float maxT, float& t) {
    float tMin = 0, tMax = maxT;
    const float ps[2] = {p.x, p.y}, ws[2] = {w.x, w.y}, es[2] = {e.x, e.y};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(ws[i]) < 1e-12f) {
            if (std::fabs(ps[i]) > es[i]) return false;
            continue;
        }
        float t1 = (-es[i] - ps[i]) / ws[i], t2 = (es[i] - ps[i]) / ws[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    t = tMin;
    return true;
}

// Entry time of the ray p + w t (w of unit length, t in [0, maxT]) into the disc at k.
bool RayCircleEntry(Vec2 p, Vec2 w, Vec2 k, float r, float maxT, float& t) {
    Vec2 m = p - k;
    float c = Dot(m, m) - r * r;
    if (c <= 0) {
        t = 0;
        return true;
    }
    float b = Dot(m, w);
    if (b >= 0) return false;  // moving away
    float disc = b * b - c;
    if (disc < 0) return false;
    float hit = -b - std::sqrt(disc);
    if (hit > maxT) return false;
    t = std::max(0.0f, hit);
    return true;
}

bool BoxBox(const Shape2D& a, const Axes& aa, const Shape2D& b, const Axes& ab) {
    Vec2 d = b.center - a.center;
    for (Vec2 n : {aa.u, aa.v, ab.u, ab.v})
        if (std::fabs(Dot(d, n)) > ProjectedRadius(a, aa, n) + ProjectedRadius(b, ab, n) + kContactSkin) return false;
    return true;
}

Vec2 ClosestOnBox(const Shape2D& box, const Axes& ax, Vec2 p) {
    Vec2 l = ToLocal(box, ax, p);
    float x = std::clamp(l.x, -box.halfExtents.x, box.halfExtents.x),
          y = std::clamp(l.y, -box.halfExtents.y, box.halfExtents.y);
    return box.center + ax.u * x + ax.v * y;
}

bool CircleBox(const Shape2D& circle, const Shape2D& box, const Axes& ab) {
    Vec2 q = ClosestOnBox(box, ab, circle.center) - circle.center;
    float r = circle.radius + kContactSkin;
    return Dot(q, q) <= r * r;
}

bool CircleCircle(const Shape2D& a, const Shape2D& b) {
    Vec2 d = b.center - a.center;
    float r = a.radius + b.radius + kContactSkin;
    return Dot(d, d) <= r * r;
}

}  // namespace

Shape2D Shape2D::Box(Vec2 center, Vec2 size, float angleDeg) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfExtents = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    s.angleDeg = angleDeg;
    return s;
}

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

bool Shape2D::Contains(Vec2 p) const { return Overlap(*this, Circle(p, 0)); }

Vec2 Shape2D::ClosestPoint(Vec2 p) const {
    if (kind == Kind::Circle) {
        Vec2 d = p - center;
        float len = std::sqrt(Dot(d, d));
        if (len <= radius) return p;
        return center + d * (radius / len);
    }
    return ClosestOnBox(*this, AxesOf(*this), p);
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) return CircleCircle(a, b);
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, AxesOf(a), b, AxesOf(b));
    return a.kind == K::Circle ? CircleBox(a, b, AxesOf(b)) : CircleBox(b, a, AxesOf(a));
}

PreparedShape2D Prepare(const Shape2D& s) {
    PreparedShape2D p;
    p.shape = s;
    Vec2 e{s.radius, s.radius};
    if (s.kind == Shape2D::Kind::Box) {
        Axes ax = AxesOf(s);
        p.u = ax.u;
        p.v = ax.v;
        e = {s.halfExtents.x * std::fabs(ax.u.x) + s.halfExtents.y * std::fabs(ax.v.x),
             s.halfExtents.x * std::fabs(ax.u.y) + s.halfExtents.y * std::fabs(ax.v.y)};
    }
    // The skin (a corner near a corner may be up to sqrt 2 skins away and still touch) and
    // room for rounding, which grows with the coordinates.
    float grow = 2 * kContactSkin + (std::fabs(s.center.x) + std::fabs(s.center.y) + e.x + e.y) * 1e-6f;
    p.min = {s.center.x - e.x - grow, s.center.y - e.y - grow};
    p.max = {s.center.x + e.x + grow, s.center.y + e.y + grow};
    float inf = std::numeric_limits<float>::infinity();
    if (std::isnan(p.min.x) || std::isnan(p.min.y) || std::isnan(p.max.x) || std::isnan(p.max.y)) {
        p.min = {-inf, -inf};
        p.max = {inf, inf};
    }
    return p;
}

bool Overlap(const PreparedShape2D& a, const PreparedShape2D& b) {
    using K = Shape2D::Kind;
    const Shape2D &sa = a.shape, &sb = b.shape;
    if (sa.kind == K::Circle && sb.kind == K::Circle) return CircleCircle(sa, sb);
    if (sa.kind == K::Box && sb.kind == K::Box) return BoxBox(sa, {a.u, a.v}, sb, {b.u, b.v});
    return sa.kind == K::Circle ? CircleBox(sa, sb, {b.u, b.v}) : CircleBox(sb, sa, {a.u, a.v});
}

bool SweepBox(const Shape2D& box, Vec2 dir, float maxDistance, const Shape2D& target, float& outDistance) {
    maxDistance = std::max(0.0f, maxDistance);
    Axes ab = AxesOf(box);
    if (target.kind == Shape2D::Kind::Box) {
        // Separating axes over time: on each axis the shadows overlap during one interval of
        // travel; the box touches the target where all the intervals meet.
        Axes at = AxesOf(target);
        float tMin = 0, tMax = maxDistance;
        Vec2 d = box.center - target.center;
        for (Vec2 n : {ab.u, ab.v, at.u, at.v}) {
            float reach = ProjectedRadius(box, ab, n) + ProjectedRadius(target, at, n) + kContactSkin;
            float s = Dot(d, n), v = Dot(dir, n);
            if (std::fabs(v) < 1e-12f) {
                if (std::fabs(s) > reach) return false;
                continue;
            }
            float t1 = (-reach - s) / v, t2 = (reach - s) / v;
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return false;
        }
        outDistance = tMin;
        return true;
    }
    // A circle: in the box's frame its centre moves the other way and must enter the box grown
    // by the radius with rounded corners (two crossed boxes and four corner discs).
    Vec2 p = ToLocal(box, ab, target.center);
    Vec2 w = {-Dot(dir, ab.u), -Dot(dir, ab.v)};
    float r = target.radius + kContactSkin;
    Vec2 h = box.halfExtents;
    bool hit = false;
    float best = maxDistance, t = 0;
    auto take = [&](bool ok) {
        if (ok && (!hit || t < best)) {
            best = t;
            hit = true;
        }
    };
    take(RayBoxEntry(p, w, {h.x + r, h.y}, maxDistance, t));
    take(RayBoxEntry(p, w, {h.x, h.y + r}, maxDistance, t));
    for (Vec2 k : {Vec2{h.x, h.y}, Vec2{-h.x, h.y}, Vec2{h.x, -h.y}, Vec2{-h.x, -h.y}})
        take(RayCircleEntry(p, w, k, r, maxDistance, t));
    if (hit) outDistance = best;
    return hit;
}

}  // namespace platform
