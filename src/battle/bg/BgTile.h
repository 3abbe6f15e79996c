#pragma once
// Scenery tiles are built in code, so a copy of a tile is the same builder run again: each tile
// keeps the builder it was made with, and the road and the layers copy their tiles through it.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Transform;
class SpriteRenderer;
}  // namespace platform

namespace game {

class BgTile : public platform::Component {
public:
    using Builder = std::function<void(platform::GameObject&)>;

    BgTile() { SetWantsUpdate(false); }

    std::shared_ptr<const Builder> build;

    // An object named `name` under `parent`, dressed by `builder`, that can be copied.
    static platform::GameObject* Make(std::string name, platform::Transform* parent, Builder builder);
    // A fresh tile built like `source` under `parent`, with its local scale and rotation, active;
    // null when `source` was not made by Make.
    static platform::GameObject* Copy(const platform::GameObject& source, platform::Transform* parent);
};

// The tile's width and height in world units, as its sprite renderer reports them (scale
// included); zero without a sprite.
float SpriteWidth(const platform::GameObject& tile);
float SpriteHeight(const platform::GameObject& tile);

}  // namespace game
