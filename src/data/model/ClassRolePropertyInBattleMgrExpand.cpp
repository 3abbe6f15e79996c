/*
 * Passes a property read on to the role store when the property lies in the displayed set, and
 * otherwise warns and returns 0.
 */
#include "data/model/ClassRolePropertyInBattleMgrExpand.h"

#include "foundation/DebugLogUtil.h"
#include "foundation/EnumNames.h"
#include "foundation/StringFormat.h"

namespace game {

float ClassRolePropertyInBattleMgrExpand::GetPropertyByPropertyName(const RoleStateValueMgr& propertyMgr,
                                                                    PropertyTypeEnum propertyName) {
    const int n = static_cast<int>(propertyName);
    // The range test works on enum numbers, so a property inserted between CurHp and AtkSpeed
    // becomes readable here without further change. AtkDistance is named separately.
    if ((n >= static_cast<int>(PropertyTypeEnum::CurHp) && n <= static_cast<int>(PropertyTypeEnum::AtkSpeed)) ||
        propertyName == PropertyTypeEnum::AtkDistance)
        return propertyMgr.GetPropertyByPropertyName(propertyName);
    DebugLogUtil::LogWarning(
        Format("GetPropertyByPropertyName error, property name is: {0}", {EnumName(propertyName)}));
    return 0;
}

}  // namespace game
