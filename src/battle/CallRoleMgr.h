#pragma once
// Spawns the roles that skills summon, through the monster registry.
#include <functional>
#include <memory>

#include "foundation/CoreEnums.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace game {

struct MonsterRoleData;

// The monster registry's side of a summon: its spawn height (MonsterMgrBase.monsterInitY) and its
// CreateOneMonster. The registry fills it in when it comes up; while empty, nothing is summoned.
struct MonsterSpawner {
    float monsterInitY = -0.3f;
    std::function<void(std::shared_ptr<MonsterRoleData>, platform::Vec3, CampEnum)> createOneMonster;
};

class CallRoleMgr : public platform::Component {
public:
    static inline CallRoleMgr* instance = nullptr;

    static inline MonsterSpawner spawner;

    CallRoleMgr() { SetWantsUpdate(false); }

    void Init() {}
    void CallRole(std::shared_ptr<MonsterRoleData> monsterRoleData, float x, float offsetY, CampEnum campEnum);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
