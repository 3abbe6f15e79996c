// EqSvr: quality-up, recast and resolve, the operations that consume or reset whole pieces.
#include <algorithm>
#include <set>

#include "data/config/EqConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/model/EqQualityUpRuleConfig.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "framework/AnalysisMgr.h"

namespace game {

namespace {
std::string Str(int v) { return std::to_string(v); }

// The saved level and quality: a view's copies go stale until UpdateData.
int LevelOf(const EqData& eqData) { return eqData.userItem ? eqData.userItem->level : eqData.level; }
QualityEnum SavedQualityOf(const EqData& eqData) {
    return eqData.userItem ? eqData.userItem->quality : eqData.quality();
}
// A material is judged by the quality its item id stands for.
QualityEnum ItemQualityOf(const EqData& eqData) {
    return ItemIdEnum::GetItemQuality(eqData.userItem ? eqData.userItem->itemId : eqData.itemId);
}

bool IsNeededQuality(const EqQualityUpRuleConfig& rule, QualityEnum quality) {
    return std::any_of(rule.itemList.begin(), rule.itemList.end(),
                       [&](const EqQualityUpRuleConfigItem& entry) { return entry.needQuality == quality; });
}

bool SameKind(const EqData& a, const EqData& b) {
    return a.eqConfig && b.eqConfig && a.eqConfig->type == b.eqConfig->type &&
           a.eqConfig->subType == b.eqConfig->subType;
}

void ReportQualityUp(QualityEnum newQuality) {
    if (!AnalysisMgr::instance) return;
    switch (newQuality) {
        case QualityEnum::SR: AnalysisMgr::instance->NormalQualityUpToSR(); break;
        case QualityEnum::SSR: AnalysisMgr::instance->NormalQualityUpToSSR(); break;
        case QualityEnum::SP: AnalysisMgr::instance->NormalQualityUpToSP(); break;
        default: break;  // SSP has no event of its own
    }
}
}  // namespace

bool EqSvr::CheckIsCanQualityUp(const EqData& eqData) {
    return EnumExpond::GetEqQualityUpRuleConfig(SavedQualityOf(eqData)).canQualityUp;
}

bool EqSvr::CheckIsEqCanUseForOtherEqQualityUp(const EqData& eq1, const EqData& eq2) {
    const auto& rule = EnumExpond::GetEqQualityUpRuleConfig(SavedQualityOf(eq1));
    return rule.canQualityUp && IsNeededQuality(rule, ItemQualityOf(eq2)) && SameKind(eq1, eq2);
}

bool EqSvr::CheckIsQualityConformToRuleWhenQualityUp(const EqQualityUpRuleConfig& ruleConfig,
                                                     const std::vector<std::shared_ptr<EqData>>& eqDataForMaterial) {
    if (eqDataForMaterial.size() != ruleConfig.itemList.size()) return false;
    return std::all_of(eqDataForMaterial.begin(), eqDataForMaterial.end(), [&](const std::shared_ptr<EqData>& m) {
        return m && IsNeededQuality(ruleConfig, ItemQualityOf(*m));
    });
}

bool EqSvr::CheckIsEqTypeConformToRule(const EqData& qualityUpEq,
                                       const std::vector<std::shared_ptr<EqData>>& eqDataForMaterial) {
    return std::all_of(eqDataForMaterial.begin(), eqDataForMaterial.end(),
                       [&](const std::shared_ptr<EqData>& m) { return m && SameKind(qualityUpEq, *m); });
}

bool EqSvr::EqQualityUp(const std::shared_ptr<EqData>& eqData, const std::vector<std::shared_ptr<EqData>>& eqForMaterial,
                        std::optional<std::vector<ItemData>>& recastGetItemList) {
    if (!eqData || !eqData->userItem || !eqData->eqConfig) {
        DebugLogUtil::LogWarning("EqQualityUp refused: the piece has no saved record or configuration");
        return false;
    }
    const auto& rule = EnumExpond::GetEqQualityUpRuleConfig(SavedQualityOf(*eqData));
    if (!rule.canQualityUp) return false;
    for (const auto& material : eqForMaterial)
        if (!material || !material->userItem) return false;
    if (eqForMaterial.size() < rule.itemList.size()) {
        DebugLogUtil::LogWarning("升阶材料数量错误");
        return false;
    }
    if (!CheckIsQualityConformToRuleWhenQualityUp(rule, eqForMaterial) ||
        !CheckIsEqTypeConformToRule(*eqData, eqForMaterial))
        return false;

    // The target as its own material, or one piece named twice, would consume a piece that the
    // result still needs or pay one piece for two.
    std::set<int> seen{eqData->userItem->uuId};
    for (const auto& material : eqForMaterial) {
        if (!seen.insert(material->userItem->uuId).second) {
            DebugLogUtil::LogWarning(Format("EqQualityUp refused: material uuid {0} is the piece itself or named twice",
                                            {Str(material->userItem->uuId)}));
            return false;
        }
    }

    ItemSvr& items = ItemSvr::instance();
    for (const auto& material : eqForMaterial)
        if (!items.GetUserItemByUUidUnSafe(material->userItem->uuId)) return false;

    // Checked before anything is consumed: an id without configuration would hide the piece.
    const auto newQuality = static_cast<QualityEnum>(static_cast<int>(eqData->userItem->quality) + 1);
    const EqConfig& config = *eqData->eqConfig;
    if (config.originId.empty()) {
        DebugLogUtil::LogWarning(Format("EqQualityUp refused: eq {0} has no originId", {Str(config.id)}));
        return false;
    }
    const int newItemId =
        config.originId.front() + static_cast<int>(newQuality) - static_cast<int>(config.originQuality);
    if (!EqConfigMgr::instance().GetEqConfigById(newItemId)) {
        DebugLogUtil::LogWarning(Format("EqQualityUp refused: no configuration for the raised id {0}", {Str(newItemId)}));
        return false;
    }

    recastGetItemList = std::vector<ItemData>();
    for (const auto& material : eqForMaterial) {
        if (LevelOf(*material) > 1)
            if (auto refund = RecastEq(material)) ModelExpond::AddItem(*recastGetItemList, *refund);
        items.ReduceItem(*material);
        CheckIsRemoveEqWearingAndChangeEq(material->userItem->uuId);
    }

    eqData->userItem->quality = newQuality;
    eqData->userItem->itemId = newItemId;

    auto copy = eqData->Clone();
    copy->UpdateData();  // takes the configuration of the new id
    SvrEvent::EqQualityUp.Invoke(copy);
    SvrEvent::EqStronger.Invoke(copy);
    MainSvr::instance().SaveAllLocalData();
    ReportQualityUp(newQuality);
    return true;
}

std::vector<ItemData> EqSvr::GetRecastGetRes(const EqData& eqData) {
    return GetEnhanceTotalNeedResData(LevelOf(eqData), 1);
}

std::optional<std::vector<ItemData>> EqSvr::RecastEq(const std::shared_ptr<EqData>& eqData) {
    if (!eqData || !eqData->userItem) {
        DebugLogUtil::LogWarning("RecastEq refused: the piece has no saved record");
        return std::nullopt;
    }
    if (LevelOf(*eqData) < 2) return std::nullopt;
    auto refund = GetRecastGetRes(*eqData);
    ItemSvr::instance().GainItem(refund);
    eqData->userItem->level = 1;
    MainSvr::instance().SaveAllLocalData();
    auto copy = eqData->Clone();
    copy->UpdateData();
    SvrEvent::EqRecast.Invoke(copy);
    if (AnalysisMgr::instance) AnalysisMgr::instance->NormalRecastSuccess();
    return refund;
}

std::vector<ItemData> EqSvr::GetEqResolveGetRes(const std::vector<std::shared_ptr<EqData>>& resolveEqList) {
    int coin = 0, breakThrough = 0, enhance = 0;
    for (const auto& piece : resolveEqList) {
        if (!piece) continue;
        coin += GameConfig::resolveGetCoin;
        breakThrough += GameConfig::resolveGetBreakThroughRes;
        for (const auto& entry : GetEnhanceTotalNeedResData(LevelOf(*piece), 1)) {
            if (entry.itemId == ItemIdEnum::Coin) coin += entry.num;
            else if (entry.itemId == ItemIdEnum::EnhanceRes) enhance += entry.num;
            else DebugLogUtil::LogWarning(Format("GetEqResolveGetRes, unknow res: {0}", {Str(entry.itemId)}));
        }
    }
    std::vector<ItemData> gain;
    if (coin != 0) gain.push_back(ItemData::InsCoinItemData(coin));
    if (breakThrough != 0) gain.push_back(ItemData::InsBreawkThroughResItemData(breakThrough));
    if (enhance != 0) gain.push_back(ItemData::InsEnhanceResItemData(enhance));
    return gain;
}

std::optional<std::vector<ItemData>> EqSvr::ResolveEq(const std::vector<std::shared_ptr<EqData>>& resolveEqList) {
    if (resolveEqList.empty()) return std::nullopt;
    // Each owned piece pays and goes once: two views of one record, or a piece already gone,
    // would otherwise pay without anything leaving the inventory.
    std::vector<std::shared_ptr<EqData>> pieces;
    std::vector<int> seen;
    ItemSvr& items = ItemSvr::instance();
    for (const auto& piece : resolveEqList) {
        if (!piece || !piece->userItem) {
            DebugLogUtil::LogWarning("ResolveEq: an entry without a saved record is skipped");
            continue;
        }
        const int uuid = piece->userItem->uuId;
        if (std::find(seen.begin(), seen.end(), uuid) != seen.end()) {
            DebugLogUtil::LogWarning(Format("ResolveEq: piece {0} listed twice, resolved once", {Str(uuid)}));
            continue;
        }
        if (items.GetEqUserItemByUUidUnSafe(uuid) != piece->userItem) {
            DebugLogUtil::LogWarning(Format("ResolveEq: piece {0} is not owned, skipped", {Str(uuid)}));
            continue;
        }
        seen.push_back(uuid);
        pieces.push_back(piece);
    }
    if (pieces.empty()) return std::vector<ItemData>{};

    auto gain = GetEqResolveGetRes(pieces);
    // Listeners still find the pieces owned.
    SvrEvent::EqResolve.Invoke(pieces);
    for (const auto& piece : pieces) {
        items.ReduceItem(*piece);
        if (piece->userItem) CheckIsRemoveEqWearingAndChangeEq(piece->userItem->uuId);
    }
    for (const auto& entry : gain) items.GainItem(entry);
    return gain;
}

std::optional<std::vector<ItemData>> EqSvr::ResolveNEqInUserItemList(const std::vector<std::shared_ptr<UserItem>>& userItemList) {
    std::vector<std::shared_ptr<EqData>> pieces;
    for (const auto& record : userItemList) {
        if (!record || !ItemIdEnum::IsEq(record->itemId)) continue;
        if (!EnumExpond::IsQualityCanResolve(ItemIdEnum::GetItemQuality(record->itemId))) continue;
        if (auto view = GetEqDataByUserItem(record)) pieces.push_back(std::move(view));
    }
    if (pieces.empty()) return std::nullopt;
    return ResolveEq(pieces);
}

}  // namespace game
