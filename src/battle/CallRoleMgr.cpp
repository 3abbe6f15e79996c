/*
 * Turns a summon request into one monster creation in the registry, reading offsetY relative to
 * monsterInitY; without a registry it logs a warning and spawns nothing.
 */
#include "battle/CallRoleMgr.h"

#include "battle/MonsterMgrBase.h"
#include "foundation/DebugLogUtil.h"

namespace game {

void CallRoleMgr::CallRole(std::shared_ptr<MonsterRoleData> monsterRoleData, float x, float offsetY,
                           CampEnum campEnum) {
    MonsterMgrBase* monsters = MonsterMgrBase::instance;
    if (!monsters) {
        DebugLogUtil::LogWarning("CallRole: no monster registry to spawn in");
        return;
    }
    monsters->CreateOneMonster(std::move(monsterRoleData), {x, monsters->monsterInitY + offsetY, 0}, campEnum);
}

}  // namespace game
