/*
 * Gives a tile its measurable size: a placeholder sprite built in memory, with no picture loaded,
 * whose pixel size is worked out from world units.
 */
#include "battle/bg/BgShapes.h"

#include <algorithm>
#include <cmath>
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
    // Rounding to whole pixels can shift the size slightly, and the floor of one pixel keeps a
    // tiny or zero side from vanishing.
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

}  // namespace game::bg_shapes
