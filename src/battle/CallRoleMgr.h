#pragma once
// Spawns the roles that skills summon, through the monster registry.
#include <memory>

#include "foundation/CoreEnums.h"
#include "platform/scene/Component.h"

namespace game {

struct MonsterRoleData;

class CallRoleMgr : public platform::Component {
public:
    static inline CallRoleMgr* instance = nullptr;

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
