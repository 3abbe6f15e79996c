#pragma once
// One equipment design ("Config/eq_config/<item id>", ids 20000..29999).
#include <optional>
#include <string>
#include <vector>

#include "foundation/CoreEnums.h"
#include "foundation/JsonCodec.h"
#include "foundation/OrderedMap.h"

namespace game {

// A piece's properties, in the order they were first set.
using EqPropertyDict = OrderedMap<PropertyTypeEnum, float>;

struct EqConfig {
    std::string name;
    int id = 0;
    std::vector<int> originId;  // entry 0: this piece at its originQuality
    EqType type = EqType::None;
    int subType = 0;       // WeaponType of a weapon, ArmorType of an armour
    std::string property;  // base properties "propertyType,value|..."
    QualityEnum originQuality = QualityEnum::N;
    QualityEnum quality = QualityEnum::N;
    std::string icon;
    int eqBreakThroughId = 60001;  // -1: the default 60001
    int normalAtkSkillId = 30001;
    int critSkillId = 30002;
    int activeSkillId = 30002;
    std::vector<int> passiveSkillIdList;

    // Run time: `property` decoded on first use (ModelExpond::GetBasePropertyDict), in its order.
    mutable std::optional<EqPropertyDict> basePropertyDict;

    JSON_FIELDS(EqConfig, name, id, originId, type, subType, property, originQuality, quality, icon, eqBreakThroughId,
                normalAtkSkillId, critSkillId, activeSkillId, passiveSkillIdList)
};

}  // namespace game
