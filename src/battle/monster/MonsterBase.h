#pragma once
// The part of a monster that the battle's registries use: its data, its per-frame step, its
// reach test and its death report. Its states and set-up are written with the monsters.
#include <memory>

#include "battle/role/RoleBase.h"
#include "data/model/RoleData.h"

namespace game {

class MonsterBase : public RoleBase {
public:
    std::shared_ptr<MonsterRoleData> monsterData;

    RoleTypeEnum GetRoleType() const override { return RoleTypeEnum::Monster; }
    // Keeps the data; a spawned role always fights on the monsters' side.
    virtual void UpdateData(std::shared_ptr<MonsterRoleData> data);
    // Called every frame by the monster manager, never by the engine.
    virtual void CustomUpdate() {}
    // The body's left edge is short of centerX + bodyHalfWidth + length.
    bool CheckIsBodyInTargetArea(float centerX, float bodyHalfWidth, float length) const;
    // Reports the death to the monster manager (its listeners still find this monster there).
    void OnDie() override;
};

}  // namespace game
