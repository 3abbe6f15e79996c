#pragma once
// Pools of projectile templates under "Prefab/Bullet/", keyed by the projectile's name, with
// "Arrow1" as the default projectile.
#include <map>
#include <memory>
#include <string>

#include "framework/GameObjectPool.h"
#include "platform/scene/Component.h"

namespace game {

class BulletMgr : public platform::Component {
public:
    static inline BulletMgr* instance = nullptr;
    static constexpr const char* kDefaultBullet = "Arrow1";

    BulletMgr() { SetWantsUpdate(false); }

    std::map<std::string, std::unique_ptr<GameObjectPool>> dict;

    // An active projectile under this manager's node; the default one when the key is empty or
    // its template is missing; null when even the default's template is missing.
    platform::GameObject* GetBulletBySkillEffect(const std::string& key);
    platform::GameObject* GetDefaultBullet() { return GetBulletBySkillEffect(kDefaultBullet); }
    // Back to the key's pool; without a pool the object is destroyed.
    void Free(const std::string& key, platform::GameObject* obj);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    platform::GameObject* Get(const std::string& key, bool mayFallBack);
};

}  // namespace game
