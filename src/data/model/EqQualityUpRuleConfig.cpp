/*
 * Fills the fixed quality-up table, one constant per quality, through a single helper. The two
 * ends of the chain refuse with a reason and have no materials; the qualities between them ask for
 * two pieces.
 */
#include "data/model/EqQualityUpRuleConfig.h"

#include <initializer_list>

namespace game {

namespace {

EqQualityUpRuleConfig Rule(bool canQualityUp, QualityEnum quality, std::initializer_list<QualityEnum> materials,
                           CanNotQualityUpReasonEnum reason) {
    EqQualityUpRuleConfig config;
    config.canQualityUp = canQualityUp;
    config.quality = quality;
    // All materials get the same rule, so the table rows list only qualities.
    for (QualityEnum need : materials) config.itemList.push_back({need, EqQualityUpRule::SameSubType});
    config.canNotQualityUpReason = reason;
    return config;
}

using Q = QualityEnum;
using Reason = CanNotQualityUpReasonEnum;

}  // namespace

const EqQualityUpRuleConfig EqQualityUpRuleConfig::nQualityUpRuleConfig = Rule(false, Q::N, {}, Reason::QualityMin);
// R asks for two pieces of R. From SR on, a row asks for one piece of its own quality and one of
// the quality before it.
const EqQualityUpRuleConfig EqQualityUpRuleConfig::rQualityUpRuleConfig = Rule(true, Q::R, {Q::R, Q::R}, Reason::None);
const EqQualityUpRuleConfig EqQualityUpRuleConfig::srQualityUpRuleConfig =
    Rule(true, Q::SR, {Q::SR, Q::R}, Reason::None);
const EqQualityUpRuleConfig EqQualityUpRuleConfig::ssrQualityUpRuleConfig =
    Rule(true, Q::SSR, {Q::SSR, Q::SR}, Reason::None);
const EqQualityUpRuleConfig EqQualityUpRuleConfig::spQualityUpRuleConfig =
    Rule(true, Q::SP, {Q::SP, Q::SSR}, Reason::None);
const EqQualityUpRuleConfig EqQualityUpRuleConfig::sspQualityUpRuleConfig = Rule(false, Q::SSP, {}, Reason::QualityMax);

}  // namespace game
