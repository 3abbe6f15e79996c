#include "battle/CallRoleMgr.h"

#include "foundation/DebugLogUtil.h"

namespace game {

void CallRoleMgr::CallRole(std::shared_ptr<MonsterRoleData> monsterRoleData, float x, float offsetY,
                           CampEnum campEnum) {
    if (!spawner.createOneMonster) {
        DebugLogUtil::LogWarning("CallRole: no monster registry to spawn in");
        return;
    }
    spawner.createOneMonster(std::move(monsterRoleData), {x, spawner.monsterInitY + offsetY, 0}, campEnum);
}

}  // namespace game
