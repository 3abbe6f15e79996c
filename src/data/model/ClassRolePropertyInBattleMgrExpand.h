#pragma once
// A narrower property reader over the role store: only the properties a battle display reads
// (HP through attack speed, and attack distance). The game itself uses the store's own getter.
#include "data/model/RoleStateValueMgr.h"
#include "foundation/CoreEnums.h"

namespace game {

class ClassRolePropertyInBattleMgrExpand {
public:
    // 0, with a warning, for any other property.
    static float GetPropertyByPropertyName(const RoleStateValueMgr& propertyMgr, PropertyTypeEnum propertyName);
};

}  // namespace game
