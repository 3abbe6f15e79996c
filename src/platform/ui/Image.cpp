#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"

namespace platform {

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
    auto* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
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
    return BuildMesh(r, type, fillMethod, fillOrigin, fillAmount, fillClockwise);
}

namespace {

// A quad over the part [u0,u1] x [v0,v1] of the rectangle.
void AddQuad(ImageMesh& m, Rect r, float u0, float v0, float u1, float v1) {
    int base = static_cast<int>(m.vertices.size());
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
    float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

}  // namespace

ImageMesh Image::BuildMesh(Rect r, Type type, FillMethod method, int origin, float amount, bool clockwise) {
    ImageMesh m;
    if (r.width <= 0 || r.height <= 0) return m;
    if (type != Type::Filled) {
        AddQuad(m, r, 0, 0, 1, 1);
        return m;
    }
    float f = std::clamp(amount, 0.0f, 1.0f);
    if (f <= 0) return m;
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == Right) AddQuad(m, r, 1 - f, 0, 1, 1);
            else AddQuad(m, r, 0, 0, f, 1);
            return m;
        case FillMethod::Vertical:
            if (origin == Top) AddQuad(m, r, 0, 1 - f, 1, 1);
            else AddQuad(m, r, 0, 0, 1, f);
            return m;
        case FillMethod::Radial360: break;
    }
    if (f >= 1) {
        AddQuad(m, r, 0, 0, 1, 1);
        return m;
    }
    // A fan around the centre, from the origin's edge, clockwise or not, through every corner
    // it passes, all in the unit square and then mapped onto the rectangle.
    constexpr float pi = std::numbers::pi_v<float>;
    static const float kStart[4] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = f * 2 * pi * (clockwise ? -1.0f : 1.0f);
    std::vector<Vec2> rim{EdgePoint(start)};
    // Corners lie at 45 + k * 90 degrees.
    for (int k = -8; k <= 8; ++k) {
        float a = pi / 4 + k * pi / 2;
        float d = (a - start) / sweep;  // 0..1 along the sweep
        if (d > 0 && d < 1) rim.push_back({0, d});
    }
    // Sort the corners by their place along the sweep, then turn them into points.
    std::sort(rim.begin() + 1, rim.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    for (size_t i = 1; i < rim.size(); ++i) rim[i] = EdgePoint(start + rim[i].y * sweep);
    rim.push_back(EdgePoint(start + sweep));
    auto map = [&](Vec2 uv) { return MeshVertex{{r.x + r.width * uv.x, r.y + r.height * uv.y}, uv}; };
    m.vertices.push_back(map({0.5f, 0.5f}));
    for (Vec2 p : rim) m.vertices.push_back(map(p));
    for (int i = 1; i + 1 < static_cast<int>(m.vertices.size()); ++i) {
        m.indices.push_back(0);
        m.indices.push_back(i);
        m.indices.push_back(i + 1);
    }
    return m;
}

}  // namespace platform
