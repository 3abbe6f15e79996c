/*
 * Holds the reward tables of entrust tasks and letters and turns a weighted draw into an item with
 * a count. The constructor fills the tables, so they are ready as soon as instance() returns. A
 * task draw picks its table by difficulty, while a letter draw uses its own table and also draws
 * the amount. In both, a Formula row is multiplied by an item factor and a hero level factor, and
 * a Fixed row is not.
 */
#include "data/config/EntrustRewardConfigMgr.h"

#include <cmath>

#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "foundation/WeightUtil.h"
#include "platform/core/Random.h"

namespace game {

namespace {

// Sets the fields one by one because the record has a base class with a virtual method, which
// rules out aggregate initialisation. Note that weight comes after the two values here but before
// them in the struct.
EntrustRewardConfig Row(int itemId, EntrustRewardComputedType computedType, float value1, float value2, int weight,
                        EntrustTaskDiffculty diffculty) {
    EntrustRewardConfig row;
    row.itemId = itemId;
    row.computedType = computedType;
    row.value1 = value1;
    row.value2 = value2;
    row.weight = weight;
    row.diffculty = diffculty;
    return row;
}

}  // namespace

EntrustRewardConfigMgr& EntrustRewardConfigMgr::instance() {
    static EntrustRewardConfigMgr mgr;
    return mgr;
}

EntrustRewardConfigMgr::EntrustRewardConfigMgr() {
    constexpr auto Formula = EntrustRewardComputedType::Formula;
    constexpr auto Fixed = EntrustRewardComputedType::Fixed;
    using D = EntrustTaskDiffculty;
    using I = ItemIdEnum;
    // In the three difficulty tables value2 stays 0, as the task draw reads value1 alone.
    easyConfigList = {
        Row(I::Coin, Formula, 0.5f, 0, 5000, D::Easy),
        Row(I::EnhanceRes, Formula, 0.5f, 0, 5000, D::Easy),
    };
    normalConfigList = {
        Row(I::Coin, Formula, 1, 0, 5000, D::Normal),
        Row(I::EnhanceRes, Formula, 1, 0, 5000, D::Normal),
        Row(I::BreakThroughRes, Fixed, 25, 0, 5000, D::Normal),
        Row(I::EqPieceR, Fixed, 2, 0, 4000, D::Normal),
    };
    hardConfigList = {
        Row(I::BreakThroughRes, Fixed, 50, 0, 5000, D::Hard), Row(I::Diamond, Fixed, 50, 0, 5000, D::Hard),
        Row(I::EqPieceR, Fixed, 4, 0, 5000, D::Hard),         Row(I::EqPieceSR, Fixed, 2, 0, 4000, D::Hard),
        Row(I::entrustLetter, Fixed, 1, 0, 4000, D::Hard),
    };
    // Here value1 and value2 are the lower and upper bounds of the amount. The difficulty is None
    // because letters are drawn from this table directly, not through GetRewardConfigList.
    letterConfigList = {
        Row(I::Coin, Formula, 1, 3, 5000, D::None),
        Row(I::EnhanceRes, Formula, 1, 3, 5000, D::None),
        Row(I::BreakThroughRes, Fixed, 40, 60, 5000, D::None),
        Row(I::EqPieceR, Fixed, 3, 5, 3000, D::None),
        Row(I::EqPieceSR, Fixed, 1, 2, 2000, D::None),
        Row(I::Diamond, Fixed, 30, 70, 1000, D::None),
    };
}

const std::vector<EntrustRewardConfig>& EntrustRewardConfigMgr::GetRewardConfigList(EntrustTaskDiffculty diffculty) {
    switch (diffculty) {
        case EntrustTaskDiffculty::Hard:
            return hardConfigList;
        case EntrustTaskDiffculty::Normal:
            return normalConfigList;
        case EntrustTaskDiffculty::Easy:
            return easyConfigList;
        default:
            DebugLogUtil::LogWarning(Format("GetRewardConfigList error unknow diffculty: {0}", {EnumName(diffculty)}));
            return easyConfigList;
    }
}

// Coin and EnhanceRes are the only items with Formula rows in the tables above. A Formula row for
// another item needs its factor added here, or it is counted at 1 with a warning.
float EntrustRewardConfigMgr::GetRewardTypeValue(int itemId) {
    if (itemId == ItemIdEnum::Coin) return 2;
    if (itemId == ItemIdEnum::EnhanceRes) return 0.8f;
    DebugLogUtil::LogWarning(Format("GetRewardTypeValue error itemid: {0} not exist", {std::to_string(itemId)}));
    return 1;
}

// At level 0 this gives (1 * 5 + 0) * 30 = 150. At level 25 the exponent is 2, so it gives (1.44 *
// 5 + 25) * 30, about 966.
float EntrustRewardConfigMgr::GetLevelFactor(int heroLevel) {
    float level = static_cast<float>(heroLevel);
    return (std::pow(1.2f, 0.08f * level) * 5.0f + level) * 30.0f;
}

ItemData EntrustRewardConfigMgr::GetRewardItemByDifficult(EntrustTaskDiffculty diffculty, int heroLevel) {
    EntrustRewardConfig row = WeightUtil::ComputedWeightInListOnlyOne(GetRewardConfigList(diffculty));
    float amount = row.value1;
    // Easy EnhanceRes at level 25 comes to 0.5 * 0.8 * 966 = 386.4, which is cut to 386. A Fixed
    // row such as 25 BreakThroughRes skips this step and ignores the hero level.
    if (row.computedType == EntrustRewardComputedType::Formula)
        amount = row.value1 * GetRewardTypeValue(row.itemId) * GetLevelFactor(heroLevel);
    return ItemData::InsItemData(row.itemId, ClassExpond::ToInt(amount), 1);
}

ItemData EntrustRewardConfigMgr::GetLetterReward(int heroLevel) {
    EntrustRewardConfig row = WeightUtil::ComputedWeightInListOnlyOne(letterConfigList);
    // Rounding comes before the factors, so a Formula row from 1 to 3 is scaled by exactly 1, 2 or
    // 3. A rounded 2 for EnhanceRes at level 25 gives 2 * 0.8 * 966 = 1545.6, cut to 1545.
    float amount = ClassExpond::Round(platform::Random::Range(row.value1, row.value2));
    if (row.computedType == EntrustRewardComputedType::Formula)
        amount = amount * GetRewardTypeValue(row.itemId) * GetLevelFactor(heroLevel);
    return ItemData::InsItemData(row.itemId, ClassExpond::ToInt(amount), 1);
}

}  // namespace game
