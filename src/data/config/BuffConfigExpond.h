#pragma once
// Readers of a buff's tagged parameters; the fallbacks are the skill readers' (0, 0, None, Ad,
// Single), also for an index beyond the list.
#include "data/config/BuffConfig.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"

namespace game {

struct BuffConfigExpond {
    static float GetFloatInValueList(const BuffConfig& buffConfig, int index);
    static float GetPercentFloatInValueList(const BuffConfig& buffConfig, int index);
    static PropertyTypeEnum GetPropertyInValueList(const BuffConfig& buffConfig, int index);
    static DamageType GetDamageTypeInValueList(const BuffConfig& buffConfig, int index);
    static SkillAreaType GetAreaTypeInValueList(const BuffConfig& buffConfig, int index);
};

}  // namespace game
