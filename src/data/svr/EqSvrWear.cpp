// EqSvr: worn-piece views, wearing, the best piece, listing and the single-piece gains.
#include <algorithm>

#include "data/config/EqConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumNames.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"

namespace game {

namespace {
template <class View>
std::shared_ptr<View> WornView(const std::shared_ptr<UserItem>& record,
                               std::shared_ptr<View> (EqConfigMgr::*build)(const std::shared_ptr<UserItem>&),
                               const char* what) {
    if (!record) return nullptr;
    auto view = (EqConfigMgr::instance().*build)(record);
    if (!view)
        DebugLogUtil::LogWarning(Format(std::string(what) + ", id: {0}, level: {1}, quality: {2} ",
                                        {std::to_string(record->itemId), std::to_string(record->level),
                                         EnumName(record->quality)}));
    return view;
}

// Adjacent swaps only when the later one is strictly smaller: equal keys keep their order.
template <class Key>
void ExchangeSort(std::vector<std::shared_ptr<EqUserItem>>& list, Key key) {
    for (size_t pass = 0; pass + 1 < list.size(); ++pass)
        for (size_t i = 0; i + 1 < list.size() - pass; ++i)
            if (key(*list[i + 1]) < key(*list[i])) std::swap(list[i], list[i + 1]);
}
}  // namespace

bool EqSvr::CheckIsUUidWearing(int uuid) const {
    return uuid == userEqData.wearWeaponUUid || uuid == userEqData.wearSubWeaponUUid ||
           uuid == userEqData.wearArmorUUid;
}

// Uuid 0 is what a new game keeps when a starting piece could not be gained: nothing worn.
std::shared_ptr<UserItem> EqSvr::GetCurWearWeaponUserEqItem() {
    if (userEqData.wearWeaponUUid == 0) return nullptr;
    return ItemSvr::instance().GetUserItemByUUidUnSafe(userEqData.wearWeaponUUid);
}
std::shared_ptr<UserItem> EqSvr::GetCurWearArmorUserEqItem() {
    if (userEqData.wearArmorUUid == 0) return nullptr;
    return ItemSvr::instance().GetUserItemByUUidUnSafe(userEqData.wearArmorUUid);
}
std::shared_ptr<UserItem> EqSvr::GetCurWearSubWeaponUserEqItem() {
    if (userEqData.wearSubWeaponUUid == 0) return nullptr;
    return ItemSvr::instance().GetUserItemByUUidUnSafe(userEqData.wearSubWeaponUUid);
}

std::shared_ptr<EqData> EqSvr::GetEqDataByUserItem(const std::shared_ptr<UserItem>& userItem) {
    if (!userItem) return nullptr;
    return EqConfigMgr::instance().GetEqData(userItem);
}

std::shared_ptr<WeaponData> EqSvr::GetCurWearWeaponData() {
    return WornView(GetCurWearWeaponUserEqItem(), &EqConfigMgr::GetWeaponData, "GetCurWearWeaponData");
}
std::shared_ptr<ArmorData> EqSvr::GetCurWearArmorData() {
    return WornView(GetCurWearArmorUserEqItem(), &EqConfigMgr::GetArmorData, "GetCurWearArmor");
}
std::shared_ptr<SubWeaponData> EqSvr::GetCurWearSubWeaponData() {
    return WornView(GetCurWearSubWeaponUserEqItem(), &EqConfigMgr::GetSubWeaponData, "GetCurWearArmor");
}

void EqSvr::ChangeWearingEq(const std::shared_ptr<EqData>& eqData) {
    if (eqData) ChangeWearingEqByUserItem(eqData->userItem);
}

void EqSvr::ChangeWearingEqByUserItem(const std::shared_ptr<UserItem>& userItem) {
    if (!userItem) return;
    auto config = EqConfigMgr::instance().GetEqConfigById(userItem->itemId);
    if (!config) {
        platform::Log::Warning(Format("UserItem not exist, id: {0}", {std::to_string(userItem->itemId)}));
        return;
    }
    switch (config->type) {
        case EqType::Weapon: userEqData.wearWeaponUUid = userItem->uuId; break;
        case EqType::Armor: userEqData.wearArmorUUid = userItem->uuId; break;
        case EqType::SubWeapon: userEqData.wearSubWeaponUUid = userItem->uuId; break;
        default: break;
    }
    SvrEvent::EqChange.Invoke(GetEqDataByUserItem(userItem));
    MainSvr::instance().SaveAllLocalData();
}

void EqSvr::CheckIsRemoveEqWearingAndChangeEq(int uuid) {
    if (uuid == userEqData.wearWeaponUUid) SwitchWearingEqToHighestLevelAndQuality(EqType::Weapon);
    else if (uuid == userEqData.wearSubWeaponUUid) SwitchWearingEqToHighestLevelAndQuality(EqType::SubWeapon);
    else if (uuid == userEqData.wearArmorUUid) SwitchWearingEqToHighestLevelAndQuality(EqType::Armor);
}

void EqSvr::SwitchWearingEqToHighestLevelAndQuality(EqType eqType) {
    if (auto best = GetLevelAndQualityHighestEq(eqType)) ChangeWearingEqByUserItem(best);
}

std::vector<std::shared_ptr<EqData>> EqSvr::ListOwnEqData(bool /*isSort*/, bool isHideNoobEq) {
    std::vector<std::shared_ptr<EqData>> list;
    for (const auto& record : ItemSvr::instance().ListOwnEqItemData()) {
        if (isHideNoobEq && (record->itemId == GameConfig::initNoobWeaponId ||
                             record->itemId == GameConfig::initNoobArmorId ||
                             record->itemId == GameConfig::initNoobSubWeaponId))
            continue;
        if (auto eq = GetEqDataByUserItem(record)) list.push_back(std::move(eq));
    }
    EqDataCompare compare;
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return compare.Compare(*a, *b) < 0; });
    return list;
}

std::vector<std::shared_ptr<EqUserItem>> EqSvr::ListEqUserItemByEqType(EqType eqType) {
    std::vector<std::shared_ptr<EqUserItem>> list;
    for (const auto& record : ItemSvr::instance().ListOwnEqItemData()) {
        auto config = EqConfigMgr::instance().GetEqConfigById(record->itemId);
        if (config && config->type == eqType) list.push_back(record);
    }
    return list;
}

std::shared_ptr<EqUserItem> EqSvr::GetLevelAndQualityHighestEq() {
    return GetQualityHighestEqInList(GetLevelHighestEqInList(ItemSvr::instance().ListOwnEqItemData()));
}

std::shared_ptr<EqUserItem> EqSvr::GetLevelAndQualityHighestEq(EqType eqType) {
    return GetQualityHighestEqInList(GetLevelHighestEqInList(ListEqUserItemByEqType(eqType)));
}

std::vector<std::shared_ptr<EqUserItem>> EqSvr::GetLevelHighestEqInList(std::vector<std::shared_ptr<EqUserItem>> list) {
    SortEqUserItemByLevel(list);
    int highest = 1;
    for (const auto& e : list) highest = std::max(highest, e->level);
    std::vector<std::shared_ptr<EqUserItem>> top;
    for (const auto& e : list)
        if (e->level == highest) top.push_back(e);
    return top;
}

std::shared_ptr<EqUserItem> EqSvr::GetQualityHighestEqInList(std::vector<std::shared_ptr<EqUserItem>> list) {
    SortEqUserItemByQuality(list);
    return list.empty() ? nullptr : list.back();
}

void EqSvr::SortEqUserItemByLevel(std::vector<std::shared_ptr<EqUserItem>>& list) {
    ExchangeSort(list, [](const EqUserItem& e) { return e.level; });
}

void EqSvr::SortEqUserItemByQuality(std::vector<std::shared_ptr<EqUserItem>>& list) {
    ExchangeSort(list, [](const EqUserItem& e) { return static_cast<int>(e.quality); });
}

std::shared_ptr<EqUserItem> EqSvr::GetBattleValueHighestEq() { return GetLevelAndQualityHighestEq(); }

std::shared_ptr<EqUserItem> EqSvr::GainUserEqItem(int eqId, int level) {
    auto config = EqConfigMgr::instance().GetEqConfigById(eqId);
    if (!config) return nullptr;
    return ItemSvr::instance().GainOneEqItem(eqId, 1, level, config->quality);
}

std::shared_ptr<EqData> EqSvr::TryGetLightWeaponInTutorialC1L12() {
    const int id = GameConfig::firstQuickWeaponIdInC1L12;
    std::shared_ptr<UserItem> record = ItemSvr::instance().GetUserItemByIdUnSafe(id, QualityEnum::None);
    if (record) {
        DebugLogUtil::Log("有疾风剑 不用送了");
    } else {
        DebugLogUtil::Log("没有疾风剑 送一把");
        record = GainUserEqItem(id, 20);
    }
    return GetEqDataByUserItem(record);
}

void EqSvr::GainNewerArmor() { GainUserEqItem(GameConfig::initNewerArmorId, 1); }
void EqSvr::GainNewerSubWeapon() { GainUserEqItem(GameConfig::initNewerSubWeaponId, 1); }

int EqDataCompare::Compare(const EqData& x, const EqData& y) const {
    const int xl = x.userItem ? x.userItem->level : x.level;
    const int yl = y.userItem ? y.userItem->level : y.level;
    if (xl != yl) return xl > yl ? -1 : 1;
    const int xq = static_cast<int>(x.userItem ? x.userItem->quality : x.quality());
    const int yq = static_cast<int>(y.userItem ? y.userItem->quality : y.quality());
    if (xq != yq) return xq > yq ? -1 : 1;
    if (x.itemId != y.itemId) return x.itemId < y.itemId ? -1 : 1;
    const EqSvr& svr = EqSvr::instance();
    if (x.userItem && svr.CheckIsUUidWearing(x.userItem->uuId)) return -1;
    if (y.userItem && svr.CheckIsUUidWearing(y.userItem->uuId)) return 1;
    return 0;
}

}  // namespace game
