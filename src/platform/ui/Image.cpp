/*
 * Turns an image's settings into triangles with matching texture coordinates. The member BuildMesh
 * trims the rectangle to the sprite's aspect when asked, then hands sliced images to
 * BuildSlicedMesh and the rest to the static BuildMesh, which makes a whole quad, a cropped quad
 * or a radial fan. Both builders clear the output before testing for an empty rectangle, so a
 * reused mesh keeps no old triangles.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"

namespace platform {

// Areas are added without regard to winding, because a counter-clockwise radial fill lists its
// corners the other way round from a quad.
float ImageMesh::Area() const {
    float a = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 p = vertices[indices[i]].pos, q = vertices[indices[i + 1]].pos, r = vertices[indices[i + 2]].pos;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

void Image::SetNativeSize() {
    auto* rt = GetRectTransform();
    if (!sprite || !rt) return;
    rt->SetSizeDelta({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

ImageMesh Image::BuildMesh() const {
    ImageMesh m;
    BuildMesh(m);
    return m;
}

void Image::BuildMesh(ImageMesh& out) const {
    auto* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    // Shrinks the longer side and centres the result: a square sprite in a 200 x 100 rectangle
    // gets width 100, and x moves by 50. The size tests keep both divisions away from zero.
    if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && r.width > 0 && r.height > 0) {
        float sa = static_cast<float>(sprite->width) / sprite->height;
        if (r.width / r.height > sa) {
            float w = r.height * sa;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / sa;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    // Without a sprite there is no pixel size to cut by, so a sliced image falls through and
    // becomes one plain quad.
    if (type == Type::Sliced && sprite && sprite->width > 0 && sprite->height > 0) {
        BuildSlicedMesh(out, r, border, {static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
        return;
    }
    BuildMesh(out, r, type, fillMethod, fillOrigin, fillAmount, fillClockwise);
}

void Image::BuildSlicedMesh(ImageMesh& m, Rect r, Border b, Vec2 size) {
    m.vertices.clear();
    m.indices.clear();
    if (r.width <= 0 || r.height <= 0 || size.x <= 0 || size.y <= 0) return;
    // Node-space cuts: a rectangle narrower than both borders shares its width between them.
    const float kx = std::min(1.0f, r.width / std::max(b.left + b.right, 1e-6f));
    const float ky = std::min(1.0f, r.height / std::max(b.bottom + b.top, 1e-6f));
    // With width 30 and side borders of 20 and 40 the scale is 0.5, so both inner cuts land at 10
    // and the middle column vanishes.
    const float xs[4] = {r.x, r.x + b.left * kx, r.x + r.width - b.right * kx, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.bottom * ky, r.y + r.height - b.top * ky, r.y + r.height};
    // Texture cuts use the unscaled border, so a shrunken corner still shows its whole piece of
    // the picture.
    const float us[4] = {0, b.left / size.x, 1 - b.right / size.x, 1};
    const float vs[4] = {0, b.bottom / size.y, 1 - b.top / size.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Leaves out columns and rows with no extent, such as those of a zero border.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const int base = static_cast<int>(m.vertices.size());
            m.vertices.push_back({{xs[i], ys[j]}, {us[i], vs[j]}});
            m.vertices.push_back({{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}});
            m.vertices.push_back({{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}});
            m.vertices.push_back({{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}});
            for (int k : {0, 1, 2, 0, 2, 3}) m.indices.push_back(base + k);
        }
}

namespace {

// A quad over the part [u0,u1] x [v0,v1] of the rectangle.
void AddQuad(ImageMesh& m, Rect r, float u0, float v0, float u1, float v1) {
    int base = static_cast<int>(m.vertices.size());
    // Position and texture coordinate share the same fractions, so a partial quad crops the
    // picture instead of squeezing it.
    auto at = [&](float u, float v) { return MeshVertex{{r.x + r.width * u, r.y + r.height * v}, {u, v}}; };
    m.vertices.push_back(at(u0, v0));
    m.vertices.push_back(at(u0, v1));
    m.vertices.push_back(at(u1, v1));
    m.vertices.push_back(at(u1, v0));
    for (int i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(base + i);
}

// Where a ray from the centre of the unit square at `angle` leaves it.
Vec2 EdgePoint(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    // The larger of the two is at least about 0.707, so this never divides by zero. At 45 degrees
    // the result is the corner (1, 1).
    float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

}  // namespace

ImageMesh Image::BuildMesh(Rect r, Type type, FillMethod method, int origin, float amount, bool clockwise) {
    ImageMesh m;
    BuildMesh(m, r, type, method, origin, amount, clockwise);
    return m;
}

void Image::BuildMesh(ImageMesh& m, Rect r, Type type, FillMethod method, int origin, float amount, bool clockwise) {
    m.vertices.clear();
    m.indices.clear();
    if (r.width <= 0 || r.height <= 0) return;
    if (type != Type::Filled) {
        AddQuad(m, r, 0, 0, 1, 1);
        return;
    }
    float f = std::clamp(amount, 0.0f, 1.0f);
    if (f <= 0) return;
    switch (method) {
        case FillMethod::Horizontal:
            // From the right, an amount of 0.25 covers u from 0.75 to 1.
            if (origin == Right) AddQuad(m, r, 1 - f, 0, 1, 1);
            else AddQuad(m, r, 0, 0, f, 1);
            return;
        case FillMethod::Vertical:
            if (origin == Top) AddQuad(m, r, 0, 1 - f, 1, 1);
            else AddQuad(m, r, 0, 0, 1, f);
            return;
        case FillMethod::Radial360: break;
    }
    if (f >= 1) {
        AddQuad(m, r, 0, 0, 1, 1);
        return;
    }
    // A fan around the centre, from the origin's edge, clockwise or not, through every corner
    // it passes, all in the unit square and then mapped onto the rectangle.
    constexpr float pi = std::numbers::pi_v<float>;
    static const float kStart[4] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    // Angles grow counter-clockwise with y up, so a clockwise sweep is negative.
    float sweep = f * 2 * pi * (clockwise ? -1.0f : 1.0f);
    // A sweep under a full turn passes at most four corners: the start, four, the end.
    Vec2 rim[6];
    size_t n = 0;
    rim[n++] = EdgePoint(start);
    // Corners lie at 45 + k * 90 degrees.
    for (int k = -8; k <= 8; ++k) {
        float a = pi / 4 + k * pi / 2;
        // Dividing by the signed sweep makes d positive in the direction of travel for either
        // turn. Half filled clockwise from the bottom, the sweep is -180 degrees: the corner at
        // -135 gives 0.25 and the one at -225 gives 0.75.
        float d = (a - start) / sweep;  // 0..1 along the sweep
        // The fraction waits in y until the corners are sorted. The bound on n leaves the last
        // slot for the end point.
        if (d > 0 && d < 1 && n < 5) rim[n++] = {0, d};
    }
    // Sort the corners by their place along the sweep, then turn them into points.
    for (size_t i = 2; i < n; ++i)
        for (size_t j = i; j > 1 && rim[j].y < rim[j - 1].y; --j) std::swap(rim[j], rim[j - 1]);
    for (size_t i = 1; i < n; ++i) rim[i] = EdgePoint(start + rim[i].y * sweep);
    rim[n++] = EdgePoint(start + sweep);
    auto map = [&](Vec2 uv) { return MeshVertex{{r.x + r.width * uv.x, r.y + r.height * uv.y}, uv}; };
    m.vertices.push_back(map({0.5f, 0.5f}));
    for (size_t i = 0; i < n; ++i) m.vertices.push_back(map(rim[i]));
    // Vertex 0 is the centre, so n rim points give n - 1 triangles.
    for (int i = 1; i + 1 < static_cast<int>(m.vertices.size()); ++i) {
        m.indices.push_back(0);
        m.indices.push_back(i);
        m.indices.push_back(i + 1);
    }
}

}  // namespace platform
