#pragma once
// Break-through steps of equipment (element of the break-through list) and the small property
// records the equipment texts decode into.
#include <string>

#include "foundation/CoreEnums.h"
#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"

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

    // propertyList, propertyDict, newPropertyList and newPropertyDict, the decoded steps, join
    // here with ModelExpond.GetPropertyList and GetNewPropertyList.

    JSON_FIELDS(EqBreakThroughConfig, id, property)
};

}  // namespace game
