#pragma once
// Break-through steps of equipment (element of the break-through list) and the small property
// records the equipment texts decode into.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/CoreEnums.h"
#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"
#include "foundation/OrderedMap.h"

namespace game {

struct EqPropertyData {
    PropertyTypeEnum type = PropertyTypeEnum::None;
    float value = 0;

    static EqPropertyData Ins(PropertyTypeEnum type, float value) {
        EqPropertyData data;
        data.type = type;
        data.value = value;
        return data;
    }

    JSON_FIELDS(EqPropertyData, type, value)
};

// The older form of one break-through step.
struct EqBreakThroughData : EqPropertyData {
    int level = 0;
    JSON_FIELDS_WITH_BASE(EqBreakThroughData, EqPropertyData, level)
};

struct EqNewBreakThroughData {
    int level = 0;  // the equipment level from which the step counts
    float value = 0;
    BreakThroughPropertyType type = BreakThroughPropertyType::None;
    JSON_FIELDS(EqNewBreakThroughData, level, value, type)
};

struct EqBreakThroughConfig {
    int id = 0;
    std::string property;  // one "type,value" per step, in order

    // Run time: the steps decoded on first use (ModelExpond). The grouped lists hold the very
    // step objects of newPropertyList, which services hand out by identity.
    mutable std::optional<std::vector<EqBreakThroughData>> propertyList;
    mutable std::optional<OrderedMap<PropertyTypeEnum, std::vector<EqBreakThroughData>>>
        propertyDict;  // nothing fills it
    mutable std::optional<std::vector<std::shared_ptr<EqNewBreakThroughData>>> newPropertyList;
    mutable std::optional<OrderedMap<BreakThroughPropertyType, std::vector<std::shared_ptr<EqNewBreakThroughData>>>>
        newPropertyDict;

    JSON_FIELDS(EqBreakThroughConfig, id, property)
};

}  // namespace game
