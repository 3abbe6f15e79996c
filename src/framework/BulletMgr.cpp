/*
 * Hands out projectiles from one pool per key, creating each pool on the first request for that
 * key. A request without a usable template ends at the default projectile or null.
 */
#include "framework/BulletMgr.h"

#include "data/config/PrefabPathConfig.h"
#include "foundation/DebugLogUtil.h"
#include "framework/ResourceUtil.h"

namespace game {

platform::GameObject* BulletMgr::GetBulletBySkillEffect(const std::string& key) {
    if (key.empty()) {
        DebugLogUtil::LogWarning("GetBulletBySkillEffect error, key: " + key + " is empty");
        return Get(kDefaultBullet, false);
    }
    return Get(key, true);
}

// Clearing mayFallBack on the second call limits the recursion to one level.
platform::GameObject* BulletMgr::Get(const std::string& key, bool mayFallBack) {
    auto it = dict.find(key);
    if (it == dict.end()) {
        auto tmpl = ResourceUtil::Load<platform::TemplateAsset>(PrefabPathConfig::BULLET_PREFAB_PATH + key);
        if (!tmpl) {
            DebugLogUtil::LogWarning("get bullet fail");
            // The default is tried once; its own absence ends the request.
            return mayFallBack && key != kDefaultBullet ? Get(kDefaultBullet, false) : nullptr;
        }
        it = dict.emplace(key, std::make_unique<GameObjectPool>(tmpl, GetTransform(), 1)).first;
    }
    return it->second->Get(GetTransform());
}

// A default projectile handed out for a missing key belongs to the "Arrow1" pool, so only that key
// returns it there.
void BulletMgr::Free(const std::string& key, platform::GameObject* obj) {
    auto it = dict.find(key);
    if (it == dict.end()) {
        platform::Destroy(obj);
        return;
    }
    it->second->Free(obj);
}

}  // namespace game
