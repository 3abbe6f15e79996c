#pragma once
// The clear sprite a scenery tile is sized by: the layers tile and align by its width and height,
// while the tile's picture hangs under it.
#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace game::bg_shapes {

// The scenery draws behind the roles, on their sorting layer.
inline constexpr const char* kLayer = "Default";

// Adds a sprite renderer of w x h world units to `go` itself.
void AddSprite(platform::GameObject& go, float w, float h, platform::Color c, int order);

}  // namespace game::bg_shapes
