#pragma once
// One buff of the buff table ("Config/buff_config/<id>").
#include <optional>
#include <string>
#include <vector>

#include "foundation/BattleEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct BuffConfig {
    int id = 0;
    std::string name;
    int level = 0;
    std::string desc;
    std::string icon;
    float duration = 0;  // seconds
    BuffEffectType type = BuffEffectType::None;
    int subType = 0;
    std::vector<std::string> valueList;  // tagged parameters, as for skills

    // Entry `index` of valueList; beyond the list nothing, after an error log.
    std::optional<std::string> GetValue(int index) const;

    JSON_FIELDS(BuffConfig, id, name, level, desc, icon, duration, type, subType, valueList)
};

}  // namespace game
