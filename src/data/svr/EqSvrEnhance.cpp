// EqSvr: prices, enhance, one-click enhance, break-through and the checks screens ask.
#include <map>

#include "data/config/EnhanceAndBreakThroughNeedResConfigMgr.h"
#include "data/config/EqEnhanceConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "framework/AnalysisMgr.h"

namespace game {

namespace {
int Step() { return GameConfig::eqBreakThroughNeedLevel > 0 ? GameConfig::eqBreakThroughNeedLevel : 20; }

// The saved level: the view's copy goes stale until UpdateData.
int LevelOf(const EqData& eqData) { return eqData.userItem ? eqData.userItem->level : eqData.level; }
int MaxLevelOf(const EqData& eqData) {
    return EnumExpond::GetEqMaxLevel(eqData.userItem ? eqData.userItem->quality : eqData.quality());
}

std::shared_ptr<EnhanceAndBreakThroughNeedResConfig> CostRow(int level) {
    auto row = EnhanceAndBreakThroughNeedResConfigMgr::instance().GetEnhanceNeedResByLevel(level);
    if (!row) DebugLogUtil::LogWarning(Format("no enhance cost row for level {0}", {std::to_string(level)}));
    return row;
}
}  // namespace

bool EqSvr::TrySpend(const std::vector<ItemData>& price) {
    // Summed per id, so a price naming one item twice cannot pass the check and then fail halfway.
    std::map<int, int> need;
    for (const auto& item : price)
        if (item.num > 0) need[item.itemId] += item.num;
    ItemSvr& items = ItemSvr::instance();
    for (const auto& [id, num] : need)
        if (items.GetUserOwnItemNumById(id) < num) return false;
    std::vector<std::pair<int, int>> taken;
    for (const auto& [id, num] : need) {
        if (!items.ReduceItem(id, num)) {
            for (const auto& [backId, backNum] : taken) items.GainItem(ItemData::InsItemData(backId, backNum));
            DebugLogUtil::LogWarning(Format("spend failed, item id: {0}; price given back", {std::to_string(id)}));
            return false;
        }
        taken.emplace_back(id, num);
    }
    return true;
}

std::vector<ItemData> EqSvr::GetEnhanceNeedResourcesItemData(const EqData& eqData) {
    std::vector<ItemData> list;
    auto row = CostRow(LevelOf(eqData));
    if (!row) return list;
    list.push_back(ItemData::InsCoinItemData(row->coin));
    list.push_back(ItemData::InsEnhanceResItemData(row->enhanceRes));
    if (row->breakThroughRes > 0) list.push_back(ItemData::InsBreawkThroughResItemData(row->breakThroughRes));
    return list;
}

std::vector<ItemData> EqSvr::GetEnhanceTotalNeedResData(int level, int startLevel) {
    int coin = 0, enhance = 0, breakThrough = 0;
    for (int l = startLevel; l < level; ++l) {
        auto row = CostRow(l);
        if (!row) continue;
        coin += row->coin;
        enhance += row->enhanceRes;
        breakThrough += row->breakThroughRes;
    }
    std::vector<ItemData> list{ItemData::InsCoinItemData(coin), ItemData::InsEnhanceResItemData(enhance)};
    if (breakThrough > 0) list.push_back(ItemData::InsBreawkThroughResItemData(breakThrough));
    return list;
}

int EqSvr::GetEnoughResEnhanceLevel(int level, const EqData& eqData) {
    ItemSvr& items = ItemSvr::instance();
    const int s = LevelOf(eqData);
    if (!items.CheckIsItemEnough(GetEnhanceTotalNeedResData(s + 1, s))) return s;
    for (int k = s;; ++k) {
        auto price = k == s ? GetEnhanceTotalNeedResData(s + 1, s) : GetEnhanceTotalNeedResData(k, s);
        if (!items.CheckIsItemEnough(price)) return k - 1;
        if (k >= level) return level;
    }
}

int EqSvr::GetEqDataNextBreakThroughLevel(const EqData& eqData) {
    int m = MaxLevelOf(eqData);
    if (!ModelExpond::CheckIsEqMaxLevel(eqData)) {
        for (int i = 1;; ++i) {
            if (Step() >= m - LevelOf(eqData) || i > 15) break;
            m -= Step();
        }
    }
    return m;
}

EnhanceResult EqSvr::EnhanceEq(const std::shared_ptr<EqData>& eqData) {
    if (!eqData || !eqData->userItem) return EnhanceResult::NoEnoughMoney;
    if (LevelOf(*eqData) >= MaxLevelOf(*eqData)) {
        DebugLogUtil::LogWarning("强化装备失败，已经达到最高等级");
        return EnhanceResult::MaxLevel;
    }
    if (ModelExpond::CheckIsCanBreakThrough(*eqData)) {
        DebugLogUtil::LogWarning("强化装备失败，当前是等级突破");
        return EnhanceResult::ThisLevelBreakThough;
    }
    auto price = GetEnhanceNeedResourcesItemData(*eqData);
    // No cost row means no price known: refuse rather than enhance for free.
    if (price.empty() || !ItemSvr::instance().CheckIsItemEnough(price) || !TrySpend(price))
        return EnhanceResult::NoEnoughMoney;
    eqData->userItem->level += 1;
    auto changed = eqData->Clone();
    SvrEvent::EqEnhance.Invoke(changed);
    SvrEvent::EqStronger.Invoke(changed);
    MainSvr::instance().SaveAllLocalData();
    if (AnalysisMgr::instance) AnalysisMgr::instance->NormalEnhanceSuccess();
    return EnhanceResult::Success;
}

EnhanceResult EqSvr::OneClickEnhance(const std::shared_ptr<EqData>& eqData) {
    if (!eqData || !eqData->userItem) return EnhanceResult::NoEnoughMoney;
    const int s = LevelOf(*eqData);
    const int target = GetEqDataNextBreakThroughLevel(*eqData);
    const int reach = GetEnoughResEnhanceLevel(target, *eqData);
    if (reach > MaxLevelOf(*eqData)) {
        DebugLogUtil::LogWarning(Format("强化装备失败，{0}大于最高等级", {std::to_string(reach)}));
        return EnhanceResult::MaxLevel;
    }
    if (target == s) {
        platform::Log::Info("到达突破等级");
        return EnhanceResult::ThisLevelBreakThough;
    }
    if (reach == s) {
        platform::Log::Info("不够资源");
        return EnhanceResult::NoEnoughMoney;
    }
    auto price = GetEnhanceTotalNeedResData(reach, s);
    if (!ItemSvr::instance().CheckIsItemEnough(price) || !TrySpend(price)) {
        platform::Log::Info("不够资源强化，可是通过了重重关卡，去强化了！！！");
        return EnhanceResult::NoEnoughMoney;
    }
    eqData->userItem->level = reach;
    auto changed = eqData->Clone();
    SvrEvent::EqEnhance.Invoke(changed);
    SvrEvent::EqStronger.Invoke(changed);
    MainSvr::instance().SaveAllLocalData();
    return EnhanceResult::Success;
}

int EqSvr::GetBreakThroughTimeByLevel(int level) { return (level - 1) / Step(); }

int EqSvr::GetEqRemainBreakThroughTime(const EqData& eqData) { return (MaxLevelOf(eqData) - LevelOf(eqData)) / Step(); }

std::shared_ptr<EqNewBreakThroughData> EqSvr::GetCurBreakThroughData(const EqData& eqData) {
    const int level = LevelOf(eqData);
    const int index = (level - 1) / Step();
    if (eqData.eqConfig) {
        const auto& steps = ModelExpond::GetNewPropertyList(ModelExpond::GetEqBreakThroughConfig(*eqData.eqConfig));
        if (index >= 0 && static_cast<size_t>(index) < steps.size() && steps[static_cast<size_t>(index)])
            return steps[static_cast<size_t>(index)];
    }
    DebugLogUtil::LogError(Format("GetCurBreakThroughData error,eq id: {0} eq level: {1}",
                                  {std::to_string(eqData.itemId), std::to_string(level)}));
    auto empty = std::make_shared<EqNewBreakThroughData>();
    empty->level = level;
    return empty;
}

std::vector<ItemData> EqSvr::GetBreakThroughNeedResourcesItemData(const EqData& eqData) {
    auto row = CostRow(LevelOf(eqData));
    if (!row) return {};
    return {ItemData::InsCoinItemData(row->coin), ItemData::InsEnhanceResItemData(row->enhanceRes),
            ItemData::InsBreawkThroughResItemData(row->breakThroughRes)};
}

bool EqSvr::BreakThroughEq(const std::shared_ptr<EqData>& eqData) {
    if (!eqData || !eqData->userItem) return false;
    if (GetEqRemainBreakThroughTime(*eqData) <= 0) {
        DebugLogUtil::LogWarning("突破失败,剩余突破次数为0");
        return false;
    }
    auto price = GetBreakThroughNeedResourcesItemData(*eqData);
    if (price.empty() || !ItemSvr::instance().CheckIsItemEnough(price) || !TrySpend(price)) return false;
    eqData->userItem->level += 1;
    SvrEvent::EqStronger.Invoke(eqData->Clone());
    return true;
}

bool EqSvr::CheckIsEqBreakThoughEnoughRes(const std::shared_ptr<EqData>& eqData) {
    if (!eqData || !ModelExpond::CheckIsCanBreakThrough(*eqData) || ModelExpond::CheckIsEqMaxLevel(*eqData))
        return false;
    auto price = GetBreakThroughNeedResourcesItemData(*eqData);
    return !price.empty() && ItemSvr::instance().CheckIsItemEnough(price);
}

std::shared_ptr<EqData> EqSvr::GetLowestLevelAndWearingEqData() {
    std::vector<std::shared_ptr<EqData>> worn;
    for (auto& eq : ListOwnEqData(false, false))
        if (eq->userItem && CheckIsUUidWearing(eq->userItem->uuId)) worn.push_back(eq);
    if (worn.empty()) {
        platform::Log::Info("GetLowestLevelAndWeaingEqData error, wearingEqDataList length is 0");
        return nullptr;
    }
    std::shared_ptr<EqData> lowest = worn.front();
    for (auto& eq : worn)
        if (LevelOf(*eq) < LevelOf(*lowest)) lowest = eq;
    return lowest;
}

bool EqSvr::CheckIsLowestLevelEqCanEnhance() {
    auto eq = GetLowestLevelAndWearingEqData();
    if (!eq || LevelOf(*eq) >= MaxLevelOf(*eq)) return false;
    auto price = GetEnhanceNeedResourcesItemData(*eq);
    return !price.empty() && ItemSvr::instance().CheckIsItemEnough(price);
}

float EqSvr::GetEqPropertyAfterEnhanceByLevel(PropertyTypeEnum propertyType, int level, float originValue,
                                              EqType eqType, int eqSubType) {
    return ModelExpond::EnhanceEqPropertyByLevel(propertyType, EqEnhanceConfigMgr::instance().GetEqEnhanceConfig(level),
                                                 originValue, eqType, eqSubType);
}

}  // namespace game
