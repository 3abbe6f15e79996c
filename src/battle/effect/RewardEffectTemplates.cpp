// The templates of the reward drops and flights, and their places in ObjMgr's effect table.
// The icons are the items' own; the burst's resources are small gold and blue gems in a ring
// around a pale turning light (pictures of scripts/art/fx.py). Flights are drawn over the windows.
#include <cmath>
#include <memory>

#include "battle/effect/GameEffectDropItem.h"
#include "battle/effect/GameEffectFlyRes.h"
#include "data/config/PrefabPathConfig.h"
#include "framework/ObjMgr.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {

using platform::Color;
using platform::GameObject;

constexpr const char* kFlightLayer = "WindowEffect";
constexpr int kBurstResCount = 36;
// The lights glow see-through over the window behind.
constexpr Color kLightBgTint{1, 1, 1, 0.6f};
constexpr Color kLightBandTint{1, 1, 1, 0.9f};  // more than fly, so that the cap shows

std::shared_ptr<const platform::Sprite> Picture(const char* path) { return platform::Resources::LoadSprite(path); }

platform::SpriteRenderer* AddSprite(GameObject& root, const std::string& name, std::shared_ptr<const platform::Sprite> sprite,
                                    int order) {
    auto* r = GameObject::Create(name, root.GetTransform())->AddComponent<platform::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayerName = kFlightLayer;
    r->sortingOrder = order;
    return r;
}

// The icon every copy of a flight is made after; hidden itself.
GameObject* AddCoinPrefab(GameObject& root) {
    platform::SpriteRenderer* r = AddSprite(root, "coinPrefab", nullptr, 20);
    r->GetGameObject()->SetActive(false);
    return r->GetGameObject();
}

REGISTER_TEMPLATE(PrefabPathConfig::DROP_ITEM_AND_FADE_OUT_EFFECT, false,
                  [](GameObject& root) { root.AddComponent<GameEffectDropAndFadeOutItem>(); });
REGISTER_TEMPLATE(PrefabPathConfig::DROP_ITEM_AND_FLY_EFFECT, false,
                  [](GameObject& root) { root.AddComponent<GameEffectDropAndFlyItem>(); });

REGISTER_TEMPLATE(PrefabPathConfig::FLY_COIN_EFFECT, false,
                  [](GameObject& root) { root.AddComponent<FlyCoinEffect>()->coinPrefab = AddCoinPrefab(root); });
REGISTER_TEMPLATE(PrefabPathConfig::FLY_DIFF_RES_EFFECT, false,
                  [](GameObject& root) { root.AddComponent<FlyDiffResEffect>()->coinPrefab = AddCoinPrefab(root); });

REGISTER_TEMPLATE(PrefabPathConfig::FLY_MANY_RES_EFFECT, false, [](GameObject& root) {
    auto* effect = root.AddComponent<FlyManyResEffect>();
    effect->lightBg = AddSprite(root, "lightBg", Picture("Texture/fx/RewardLightBg"), 10);
    effect->lightBg->color = kLightBgTint;
    effect->lightImg = AddSprite(root, "lightImg", Picture("Texture/fx/RewardLightBand"), 11);
    effect->lightImg->color = kLightBandTint;
    auto gold = Picture("Texture/fx/GemGold");
    auto blue = Picture("Texture/fx/GemBlue");
    for (int i = 0; i < kBurstResCount; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kBurstResCount;
        const float radius = i % 2 ? 0.9f : 1.3f;
        platform::SpriteRenderer* r = AddSprite(root, "res" + std::to_string(i + 1), i % 3 ? gold : blue, 20);
        r->GetTransform()->SetLocalPosition({radius * std::cos(a), radius * std::sin(a), 0});
        r->GetGameObject()->SetActive(false);
        effect->resList.emplace_back(r);
    }
});

const bool inEffectTable = [] {
    ObjMgr::CheckAndAddObjType2Path<GameEffectDropAndFadeOutItem>(PrefabPathConfig::DROP_ITEM_AND_FADE_OUT_EFFECT);
    ObjMgr::CheckAndAddObjType2Path<GameEffectDropAndFlyItem>(PrefabPathConfig::DROP_ITEM_AND_FLY_EFFECT);
    ObjMgr::CheckAndAddObjType2Path<FlyCoinEffect>(PrefabPathConfig::FLY_COIN_EFFECT);
    ObjMgr::CheckAndAddObjType2Path<FlyManyResEffect>(PrefabPathConfig::FLY_MANY_RES_EFFECT);
    ObjMgr::CheckAndAddObjType2Path<FlyDiffResEffect>(PrefabPathConfig::FLY_DIFF_RES_EFFECT);
    return true;
}();

}  // namespace
}  // namespace game
