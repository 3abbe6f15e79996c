#pragma once
// What a quality-up of each quality asks for: one entry per material piece. Built once, never changed.
#include <vector>

#include "foundation/CoreEnums.h"
#include "foundation/EnumNames.h"
#include "foundation/ItemEnums.h"

namespace game {

#define EQ_QUALITY_UP_RULE(X) X(CanNotQualityUp, 0) X(None, 1) X(SameId, 2) X(SameSubType, 3)
GAME_ENUM(EqQualityUpRule, EQ_QUALITY_UP_RULE)

struct EqQualityUpRuleConfigItem {
    QualityEnum needQuality = QualityEnum::None;
    // Every table entry says SameSubType; the quality-up checks demand the same type and
    // sub-type whatever it says.
    EqQualityUpRule rule = EqQualityUpRule::CanNotQualityUp;
};

struct EqQualityUpRuleConfig {
    bool canQualityUp = false;
    QualityEnum quality = QualityEnum::None;
    std::vector<EqQualityUpRuleConfigItem> itemList;
    CanNotQualityUpReasonEnum canNotQualityUpReason = CanNotQualityUpReasonEnum::None;

    static const EqQualityUpRuleConfig nQualityUpRuleConfig;
    static const EqQualityUpRuleConfig rQualityUpRuleConfig;
    static const EqQualityUpRuleConfig srQualityUpRuleConfig;
    static const EqQualityUpRuleConfig ssrQualityUpRuleConfig;
    static const EqQualityUpRuleConfig spQualityUpRuleConfig;
    static const EqQualityUpRuleConfig sspQualityUpRuleConfig;
};

}  // namespace game
