#pragma once
// Entrust records: the tasks (element of their list), the monster base values (element of
// their list), and the scaling coefficients and rewards that are built in code.
#include <string>
#include <vector>

#include "foundation/CoreEnums.h"
#include "foundation/EnumNames.h"
#include "foundation/IGetWeight.h"
#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct EntrustTaskConfig {
    int id = 0;
    EntrustTaskDiffculty difficulty = EntrustTaskDiffculty::None;
    int taskType = 0;                // an EntrustTaskType
    std::vector<int> levelConfigId;  // entrust stages a new task draws from
    std::string desc;                // with the place holders {0}, {1}, {2}
    int monsterIdHeadIcon = 0;
    std::string winBubbleText = "我还会回来的";
    std::string loseBubbleText = "哈哈哈 蠢钝如猪";
    JSON_FIELDS(EntrustTaskConfig, id, difficulty, taskType, levelConfigId, desc, monsterIdHeadIcon, winBubbleText,
                loseBubbleText)
};

// The monster property base of an entrust stage for the hero's equipment of one kind.
struct EntrustMonsterBaseValueConfig {
    EqType eqType = EqType::None;
    int eqSubType = 0;
    QualityEnum quality = QualityEnum::None;
    float adAtkValue = 0;
    float apAtkValue = 0;
    float adDefenceValue = 0;
    float apDefenceValue = 0;
    float maxHp = 0;
    JSON_FIELDS(EntrustMonsterBaseValueConfig, eqType, eqSubType, quality, adAtkValue, apAtkValue, adDefenceValue,
                apDefenceValue, maxHp)
};

// Multipliers of those base values by task type and difficulty.
struct EntrustMonsterPropertyComputedCoefficientConfig {
    EntrustTaskType taskType = EntrustTaskType::None;
    EntrustTaskDiffculty difficult = EntrustTaskDiffculty::None;
    float adAtkValue = 0;
    float apAtkValue = 0;
    float adDefenceValue = 0;
    float apDefenceValue = 0;
    float maxHp = 0;

    static EntrustMonsterPropertyComputedCoefficientConfig Ins(EntrustTaskType taskType, EntrustTaskDiffculty difficult,
                                                               float adAtkValue, float apAtkValue, float adDefenceValue,
                                                               float apdefenceValue, float maxHp) {
        EntrustMonsterPropertyComputedCoefficientConfig config;
        config.taskType = taskType;
        config.difficult = difficult;
        config.adAtkValue = adAtkValue;
        config.apAtkValue = apAtkValue;
        config.adDefenceValue = adDefenceValue;
        config.apDefenceValue = apdefenceValue;
        config.maxHp = maxHp;
        return config;
    }

    JSON_FIELDS(EntrustMonsterPropertyComputedCoefficientConfig, taskType, difficult, adAtkValue, apAtkValue,
                adDefenceValue, apDefenceValue, maxHp)
};

// Formula: value1 grows with the hero's level; Fixed: value1 as it is (a letter draws between
// value1 and value2).
#define ENTRUST_REWARD_COMPUTED_TYPE(X) X(Formula, 0) X(Fixed, 1)
GAME_ENUM(EntrustRewardComputedType, ENTRUST_REWARD_COMPUTED_TYPE)

struct EntrustRewardConfig : IGetWeight {
    int itemId = 0;
    EntrustRewardComputedType computedType = EntrustRewardComputedType::Formula;
    int weight = 0;
    float value1 = 0;
    float value2 = 0;
    EntrustTaskDiffculty diffculty = EntrustTaskDiffculty::None;

    int GetWeight() const override { return weight; }

    JSON_FIELDS(EntrustRewardConfig, itemId, computedType, weight, value1, value2, diffculty)
};

}  // namespace game
