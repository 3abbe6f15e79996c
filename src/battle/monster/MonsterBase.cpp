#include "battle/monster/MonsterBase.h"

#include "battle/MonsterMgrBase.h"
#include "platform/scene/Transform.h"

namespace game {

void MonsterBase::UpdateData(std::shared_ptr<MonsterRoleData> data) {
    monsterData = std::move(data);
    camp = CampEnum::Evil;
    if (monsterData) roleType = monsterData->roleType;
}

bool MonsterBase::CheckIsBodyInTargetArea(float centerX, float bodyHalfWidth, float length) const {
    const float x = GetGameObject() ? GetTransform()->Position().x : 0;
    return x - colliderSize.x / 2 < centerX + bodyHalfWidth + length;
}

void MonsterBase::OnDie() {
    if (MonsterMgrBase::instance) MonsterMgrBase::instance->OnMonsterDie(this);
}

}  // namespace game
