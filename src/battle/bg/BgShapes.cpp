#include "battle/bg/BgShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game::bg_shapes {

using platform::Color;
using platform::GameObject;

void AddSprite(GameObject& go, float w, float h, Color c, int order) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->path = "Background/" + go.Name();
    sprite->width = std::max(1, static_cast<int>(std::lround(w * platform::Sprite::kPixelsPerUnit)));
    sprite->height = std::max(1, static_cast<int>(std::lround(h * platform::Sprite::kPixelsPerUnit)));
    sprite->placeholder = true;
    sprite->color = Color::White();
    auto* r = go.AddComponent<platform::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->color = c;
    r->sortingLayerName = kLayer;
    r->sortingOrder = order;
}

GameObject* Painter::Rect(float x, float y, float w, float h, Color c, int dz, float degrees) {
    GameObject* go = GameObject::Create("shape", tile_.GetTransform());
    go->GetTransform()->SetLocalPosition({x, y - originY_, 0});
    go->GetTransform()->SetLocalEulerZ(degrees);
    AddSprite(*go, w, h, c, order_ + dz);
    return go;
}

GameObject* Painter::Peak(float x, float baseY, float halfWidth, float height, Color c, int dz) {
    // A square of side sqrt(2) turned by 45 degrees has its corners at distance 1 on both axes;
    // its holder stretches them to the half width and the height.
    GameObject* holder = GameObject::Create("peak", tile_.GetTransform());
    holder->GetTransform()->SetLocalPosition({x, baseY - originY_, 0});
    holder->GetTransform()->SetLocalScale({halfWidth, height, 1});
    GameObject* square = GameObject::Create("shape", holder->GetTransform());
    square->GetTransform()->SetLocalEulerZ(45);
    AddSprite(*square, std::sqrt(2.0f), std::sqrt(2.0f), c, order_ + dz);
    return holder;
}

GameObject* Painter::Blob(float x, float y, float radius, Color c, int dz) {
    GameObject* holder = GameObject::Create("blob", tile_.GetTransform());
    holder->GetTransform()->SetLocalPosition({x, y - originY_, 0});
    // Four squares 22.5 degrees apart reach between 1.2 and 1.41 of their half side.
    const float side = radius * 2 / 1.3f;
    for (float degrees : {0.0f, 22.5f, 45.0f, 67.5f}) {
        GameObject* square = GameObject::Create("shape", holder->GetTransform());
        square->GetTransform()->SetLocalEulerZ(degrees);
        AddSprite(*square, side, side, c, order_ + dz);
    }
    return holder;
}

void Painter::Stone(float x, float baseY, float w, float h, Color c, int dz) {
    Rect(x, baseY + h * 0.3f, w, h * 0.6f, c, dz);
    Peak(x, baseY + h * 0.6f, w * 0.5f, h * 0.4f, c, dz);
}

void Painter::Mesa(float x, float baseY, float topWidth, float height, float slopeWidth, Color c, int dz) {
    const float bottom = baseY - 1.5f;
    Rect(x, (bottom + baseY + height) / 2, topWidth, baseY + height - bottom, c, dz);
    Peak(x - topWidth / 2, baseY, slopeWidth, height, c, dz);
    Peak(x + topWidth / 2, baseY, slopeWidth, height, c, dz);
}

Painter Painter::Under(GameObject& group) const {
    // The group sits at the tile's origin, so the same coordinates hold inside it.
    return Painter(group, order_, originY_);
}

GameObject* Painter::Group(const std::string& name) const { return GameObject::Create(name, tile_.GetTransform()); }

float Jitter(int i, float lo, float hi) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return lo + (hi - lo) * static_cast<float>(h % 10000) / 9999.0f;
}

Color Shade(Color c, float k) {
    auto f = [k](float v) { return std::clamp(v * k, 0.0f, 1.0f); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace game::bg_shapes
