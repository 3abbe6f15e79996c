/*
 * Builds scenery tiles by running a builder on a new object, and measures them by their sprite. A
 * copy shares its source's builder, so it can be copied in turn, but changes made to the source
 * after building, apart from its name, scale and rotation, are not carried over.
 */
#include "battle/bg/BgTile.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

platform::GameObject* BgTile::Make(std::string name, platform::Transform* parent, Builder builder) {
    platform::GameObject* go = platform::GameObject::Create(std::move(name), parent);
    auto shared = std::make_shared<const Builder>(std::move(builder));
    if (*shared) (*shared)(*go);
    go->AddComponent<BgTile>()->build = std::move(shared);
    return go;
}

platform::GameObject* BgTile::Copy(const platform::GameObject& source, platform::Transform* parent) {
    const BgTile* tile = source.GetComponent<BgTile>();
    if (!tile || !tile->build) return nullptr;
    // The position is not taken from the source, so the caller has to place the copy.
    platform::GameObject* go = platform::GameObject::Create(source.Name(), parent);
    go->GetTransform()->SetLocalScale(source.GetTransform()->LocalScale());
    go->GetTransform()->SetLocalEulerZ(source.GetTransform()->LocalEulerZ());
    if (*tile->build) (*tile->build)(*go);
    go->AddComponent<BgTile>()->build = tile->build;
    return go;
}

namespace {
platform::Vec2 SpriteSize(const platform::GameObject& tile) {
    const auto* r = tile.GetComponent<platform::SpriteRenderer>();
    if (!r || !r->sprite) return {0, 0};
    platform::Vec2 size = r->sprite->WorldSize();
    platform::Vec3 scale = tile.GetTransform()->LossyScale();
    // A mirrored tile has a negative scale, and the absolute value keeps its size positive for
    // spacing.
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}
}  // namespace

float SpriteWidth(const platform::GameObject& tile) { return SpriteSize(tile).x; }
float SpriteHeight(const platform::GameObject& tile) { return SpriteSize(tile).y; }

}  // namespace game
