#include "battle/skill/NormalBullet.h"

#include <string>

#include "data/config/PrefabPathConfig.h"
#include "foundation/DebugLogUtil.h"
#include "framework/BulletMgr.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

void NormalBullet::StartFly() {
    BulletBase::StartFly();
    tweener.Kill();
    StopWait(refusedFlight_);
    if (!(flySpeed > 0)) {
        // The duration would divide by the speed; the shooter still hears a normal end.
        DebugLogUtil::LogWarning("bullet " + key + " refused fly speed " + std::to_string(flySpeed) +
                                 ", its flight ends at once");
        refusedFlight_ = StartWait(platform::Wait::NextFrame(), [this] { ReachMaxDistance(); });
        return;
    }
    tweener = platform::Tweens::MoveX(GetTransform(), GetFinalXByMaxDistance(maxFlyDistance), maxFlyDistance / flySpeed)
                  .SetTimeScale(platform::Time::TimeScale())
                  .OnComplete([this] { ReachMaxDistance(); });
}

void NormalBullet::Update() {
    // A bullet flying on through a pause would pass its targets with no physics step to meet them.
    if (tweener.IsActive()) tweener.SetTimeScale(platform::Time::TimeScale());
}

void NormalBullet::ReachMaxDistance() {
    if (!IsFlying()) return;
    maxDistanceEvent.Invoke(this);
    Stop();
}

void NormalBullet::Stop() {
    if (!IsFlying()) return;
    tweener.Kill();
    StopWait(refusedFlight_);
    BulletBase::Stop();
}

namespace {

// The art points left; its trigger box takes the contacts. The box is the picture's size, so a
// picture keeps the look's pixel size; a missing one leaves a labelled shape of that size.
struct BulletLook {
    const char* name;
    const char* picture;
    int width, height;  // pixels
    platform::Color color;
};

std::shared_ptr<const platform::Sprite> BulletSprite(const BulletLook& look) {
    std::shared_ptr<const platform::Sprite> picture = platform::Resources::LoadSprite(look.picture);
    if (picture && !picture->placeholder) {
        if (picture->width == look.width && picture->height == look.height) return picture;
        DebugLogUtil::LogWarning(std::string("bullet picture ") + look.picture + " is not " +
                                 std::to_string(look.width) + "x" + std::to_string(look.height) +
                                 " pixels; its shape stands in");
    }
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->path = PrefabPathConfig::BULLET_PREFAB_PATH + look.name;
    sprite->width = look.width;
    sprite->height = look.height;
    sprite->placeholder = true;
    sprite->color = look.color;
    sprite->label = look.name;
    return sprite;
}

void BuildBullet(platform::GameObject& root, const BulletLook& look) {
    auto sprite = BulletSprite(look);
    auto* renderer = root.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingLayerName = "Game";
    auto* box = root.AddComponent<platform::BoxCollider2D>();
    box->isTrigger = true;
    box->size = sprite->WorldSize();
    root.AddComponent<NormalBullet>();
}

// The default bullet and one per ranged skill effect of the content.
const BulletLook kBullets[] = {
    {BulletMgr::kDefaultBullet, "Texture/fx/BulletArrow", 60, 12, {0.85f, 0.75f, 0.5f, 1}},
    {"arrow1", "Texture/fx/BulletArrow", 60, 12, {0.85f, 0.75f, 0.5f, 1}},
    {"stone1", "Texture/fx/BulletStone", 24, 24, {0.55f, 0.5f, 0.45f, 1}},
    {"stone2", "Texture/fx/BulletBoulder", 32, 32, {0.45f, 0.42f, 0.4f, 1}},
    {"shadow_bolt", "Texture/fx/BulletShadowBolt", 48, 20, {0.45f, 0.2f, 0.6f, 1}},
    {"shadow_fireball", "Texture/fx/BulletShadowFireball", 44, 44, {0.6f, 0.15f, 0.5f, 1}},
};

const bool bulletsRegistered = [] {
    for (const BulletLook& look : kBullets)
        platform::Templates::Register(PrefabPathConfig::BULLET_PREFAB_PATH + look.name,
                                      [&look](platform::GameObject& root) { BuildBullet(root, look); });
    return true;
}();

}  // namespace
}  // namespace game
