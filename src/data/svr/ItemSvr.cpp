/*
 * Keeps the player's belongings in one record: stacks with one entry per item id, equipment with
 * one entry per piece, and a counter that numbers both. Loading either takes the saved record and
 * repairs it, or starts a new one and fills it only for a new game. Gains and spends split on the
 * kind of item: stackable items change the count of their stack, while equipment is added or
 * removed as a whole piece found by uuid. Lookups return the stored records themselves, so a
 * change made through a returned pointer changes the inventory.
 */
#include "data/svr/ItemSvr.h"

#include <algorithm>
#include <unordered_set>

#include "data/config/EqConfigMgr.h"
#include "data/config/ItemConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/model/EqData.h"
#include "data/svr/SvrStore.h"
#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/ListUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"

namespace game {

namespace {
std::string Str(int v) { return std::to_string(v); }

// A negative count would turn a spend into a gain and a gain into a spend.
bool RefuseCount(const char* operation, int itemId, int num) {
    if (num > 0) return false;
    DebugLogUtil::LogWarning(Format("{0} refused, item id: {1}, count: {2}", {operation, Str(itemId), Str(num)}));
    return true;
}
}  // namespace

// The lists cleared are this object's, but the gains go to the record inside ItemSvr::instance(),
// so this has to be called on that very record. curUuid is not reset, so numbering continues from
// its present value.
void UserItemSvrData::Init() {
    userOwnCommonItem.clear();
    userOwnEqItems.clear();
    ItemSvr& svr = ItemSvr::instance();
    svr.GainItem(ItemData::InsItemData(ItemIdEnum::Coin, 100, 1));
    svr.GainItem(ItemData::InsItemData(ItemIdEnum::Diamond, 100, 1));
    svr.GainItem(ItemData::InsItemData(ItemIdEnum::Exp, 0, 1));
    svr.GainItem(ItemData::InsItemData(ItemIdEnum::EnhanceRes, 100, 1));
    svr.GainItem(ItemData::InsItemData(ItemIdEnum::BreakThroughRes, 100, 1));
}

ItemSvr& ItemSvr::instance() {
    static ItemSvr svr;
    return svr;
}

void ItemSvr::ResetInstance() { instance() = ItemSvr(); }

void ItemSvr::Init() { LoadLocalData(); }

void ItemSvr::LoadLocalData() {
    // Cleared on every load, so a second load that finds a saved record does not report the
    // starting stacks as granted again.
    grantedNewGameStacks_ = false;
    if (auto record = SvrStore::Load<UserItemSvrData>(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH)) {
        userItemSvrData = std::move(*record);
        RepairLoadedRecord();
        return;
    }
    // Init gains through this service, so the new record has to be in place first.
    userItemSvrData = UserItemSvrData();
    // A saved game that lost this file keeps an empty inventory: granting here would hand the
    // starting stacks out again at every damaged start.
    if (!SvrStore::IsNewGame()) {
        DebugLogUtil::LogWarning("item record rebuilt empty; a saved game gets no starting items");
        return;
    }
    userItemSvrData.Init();
    grantedNewGameStacks_ = true;
}

void ItemSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH, userItemSvrData); }

void ItemSvr::RepairLoadedRecord() {
    auto& common = userItemSvrData.userOwnCommonItem;
    auto& eqs = userItemSvrData.userOwnEqItems;
    // Empty entries go first, because every later step here reads uuId through the pointer.
    size_t holes = std::erase(common, nullptr) + std::erase(eqs, nullptr);
    // One uuid names one item: a repeat would be one piece twice (worn and sold, enhanced twice).
    std::unordered_set<int> seen;
    // The set is captured by reference and serves both lists, so a stack and a piece cannot share
    // a uuid either. With uuid 7 in both, only one of the two entries survives.
    auto repeated = [&](const auto& item) {
        if (seen.insert(item->uuId).second) return false;
        DebugLogUtil::LogWarning(Format("item record: uuId {0} is listed again; the repeat is dropped", {Str(item->uuId)}));
        return true;
    };
    const size_t repeats = std::erase_if(common, repeated) + std::erase_if(eqs, repeated);
    // Only memory has changed so far, so the file copied aside still holds the record as it was
    // read.
    if (holes + repeats > 0) SvrStore::CopyAsideBeforeRepair(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH);
    if (holes > 0) DebugLogUtil::LogWarning(Format("item record: {0} empty entries dropped", {Str(int(holes))}));
    // From here the sum only tells whether a copy was already made, which keeps the uuid repair
    // below from making a second one.
    holes += repeats;

    int maxUuid = 0;
    for (const auto& item : common) maxUuid = std::max(maxUuid, item->uuId);
    for (const auto& item : eqs) maxUuid = std::max(maxUuid, item->uuId);
    if (userItemSvrData.curUuid < maxUuid) {
        // Handing out a uuid that is in use would make two pieces one.
        if (holes == 0) SvrStore::CopyAsideBeforeRepair(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH);
        DebugLogUtil::LogWarning(Format("item record: curUuid {0} is below the uuid {1} in use; raised",
                                        {Str(userItemSvrData.curUuid), Str(maxUuid)}));
        // NewUserItem adds 1 before use, so the highest uuid in use is the right value. With
        // curUuid 5 and a piece numbered 9, the counter becomes 9 and the next item gets 10.
        userItemSvrData.curUuid = maxUuid;
    }
}

std::shared_ptr<UserItem> ItemSvr::GainItem(const ItemData& itemData) {
    const int id = itemData.itemId;
    const int num = itemData.num;
    if (ItemIdEnum::CanStacking(id)) {
        if (RefuseCount("GainItem", id, num)) return nullptr;
        std::shared_ptr<UserItem> result;
        if (id == ItemIdEnum::Exp) {
            // Experience is handed to UserSvr instead of being added to the stack here; the stack
            // is fetched afterwards, so the caller gets it as it stands after that call.
            UserSvr::instance().IncreaseExp(num);
            result = GetExpUserItem();
        } else {
            // The first gain of an id finds no stack; this call makes an empty one and lists it,
            // and the count is then added to the listed record.
            result = GetUserItemByIdSafe(id, QualityEnum::None);
            result->AddNum(num);
        }
        if (ItemIdEnum::IsMoneyOrExp(id)) {
            if (id == ItemIdEnum::Diamond) SvrEvent::DIamondChange.Invoke(num);
            if (id == ItemIdEnum::Coin) SvrEvent::CoinChange.Invoke(num);
            DebugLogUtil::Log(Format("获得{0} {1}", {ItemIdEnum::GetItemName(id), Str(num)}));
        }
        return result;
    }

    auto config = EqConfigMgr::instance().GetEqConfigById(id);
    if (!config) return nullptr;
    // Both checks come before NewUserItem, so a refused gain uses up no uuid.
    if (RefuseCount("GainItem", id, num)) return nullptr;
    // The configured quality, not whatever quality an equipment view passed in carries.
    auto piece = std::static_pointer_cast<EqUserItem>(NewUserItem(id, num, itemData.level, config->quality));
    // Listeners run before the piece is in the list, so looking it up by uuid from a handler does
    // not find it yet.
    SvrEvent::GainEq.Invoke(piece);
    userItemSvrData.userOwnEqItems.push_back(piece);
    return piece;
}

// Entries are handled one by one: a refused entry is left out of the result and neither stops the
// others nor undoes earlier ones.
std::vector<std::shared_ptr<UserItem>> ItemSvr::GainItem(const std::vector<ItemData>& itemDataList) {
    std::vector<std::shared_ptr<UserItem>> result;
    for (const auto& itemData : itemDataList)
        if (auto item = GainItem(itemData)) result.push_back(std::move(item));
    return result;
}

std::shared_ptr<EqUserItem> ItemSvr::GainOneEqItem(int itemid, int num, int level, QualityEnum quality) {
    if (!ItemIdEnum::IsEq(itemid)) return nullptr;
    if (RefuseCount("GainOneEqItem", itemid, num)) return nullptr;
    // NewUserItem chooses the record type by CanStacking while the guard above asks IsEq, so this
    // cast holds only as long as no equipment id can stack.
    auto piece = std::static_pointer_cast<EqUserItem>(NewUserItem(itemid, num, level, quality));
    userItemSvrData.userOwnEqItems.push_back(piece);
    return piece;
}

bool ItemSvr::ReduceItem(const ItemData& itemData) {
    const int id = itemData.itemId;
    if (!ItemIdEnum::IsEq(id)) {
        if (ItemIdEnum::IsConsumable(id)) return TryReduceConsumableItem(itemData);
        return false;
    }
    // The item has to arrive by reference to a real EqData; a plain ItemData with an equipment id
    // fails this cast and is refused. The count is not looked at, since the whole piece goes.
    const auto* eqData = dynamic_cast<const EqData*>(&itemData);
    if (!eqData || !eqData->userItem) {
        DebugLogUtil::LogError(Format("reduce item num fail, item id: {0}", {Str(id)}));
        return false;
    }
    const int uuid = eqData->userItem->uuId;
    auto& eqs = userItemSvrData.userOwnEqItems;
    auto it = std::find_if(eqs.begin(), eqs.end(), [&](const auto& e) { return e->uuId == uuid; });
    if (it == eqs.end()) {
        DebugLogUtil::LogError(Format("reduce item num fail, uuid: {0} item id: {1}", {Str(uuid), Str(id)}));
        return false;
    }
    // The extra reference keeps the piece alive during the event and after the erase, and replaces
    // the iterator, which a listener's change to the list could invalidate.
    std::shared_ptr<EqUserItem> removed = *it;
    SvrEvent::EqUserItemRemove.Invoke(removed);
    // A listener may have changed the list: remove by identity.
    std::erase(eqs, removed);
    return true;
}

bool ItemSvr::ReduceItem(int id, int num) {
    // An id alone cannot say which of several pieces is meant, so equipment is turned away before
    // the plain ItemData is built.
    if (ItemIdEnum::IsEq(id)) {
        DebugLogUtil::LogWarning("装备不应该通过这个接口来减少数量");
        return false;
    }
    return ReduceItem(ItemData::InsItemData(id, num, 1));
}

bool ItemSvr::TryReduceConsumableItem(const ItemData& itemData) {
    const int id = itemData.itemId;
    const int num = itemData.num;
    if (RefuseCount("TryReduceConsumableItem", id, num)) return false;
    auto stack = GetUserItemByIdSafe(id, QualityEnum::None);
    // All or nothing: with 30 owned and 50 asked, the result is false and the stack keeps its 30.
    if (stack->num < num) return false;
    stack->num -= num;
    if (id == ItemIdEnum::Diamond) SvrEvent::DIamondChange.Invoke(stack->num);
    if (id == ItemIdEnum::Coin) SvrEvent::CoinChange.Invoke(stack->num);
    return true;
}

bool ItemSvr::CheckIsItemEnough(const std::vector<ItemData>& itemDataList) {
    for (const auto& itemData : itemDataList)
        if (GetUserOwnItemNumById(itemData.itemId) < itemData.num) return false;
    return true;
}

// Equipment is searched before stacks, each list from its end, so the piece added last wins when
// several match.
std::shared_ptr<UserItem> ItemSvr::GetUserItemByIdUnSafe(int itemId, QualityEnum quality) {
    auto matches = [&](const UserItem& item) {
        return item.itemId == itemId && (quality == QualityEnum::None || item.quality == quality);
    };
    const auto& eqs = userItemSvrData.userOwnEqItems;
    for (auto it = eqs.rbegin(); it != eqs.rend(); ++it)
        if (matches(**it)) return *it;
    const auto& common = userItemSvrData.userOwnCommonItem;
    for (auto it = common.rbegin(); it != common.rend(); ++it)
        if (matches(**it)) return *it;
    return nullptr;
}

std::shared_ptr<UserItem> ItemSvr::GetUserItemByIdSafe(int itemId, QualityEnum quality) {
    if (!ItemIdEnum::CanStacking(itemId))
        DebugLogUtil::LogWarning("如果物品不可堆叠，例如是装备，那么不应该通过这个接口获取UserItem");
    if (auto item = GetUserItemByIdUnSafe(itemId, quality)) return item;
    // Callers looking for a stack should pass None. A stricter quality that misses an existing
    // stack gets a record NewUserItem does not list, and counts added to it would be lost.
    return NewUserItem(itemId, 0, 0, QualityEnum::N);
}

// A miss is logged as an error here, while GetEqUserItemByUUidUnSafe returns null silently and
// suits callers for whom a miss is normal.
std::shared_ptr<UserItem> ItemSvr::GetUserItemByUUidUnSafe(int uuid) {
    const auto& eqs = userItemSvrData.userOwnEqItems;
    for (auto it = eqs.rbegin(); it != eqs.rend(); ++it)
        if ((*it)->uuId == uuid) return *it;
    const auto& common = userItemSvrData.userOwnCommonItem;
    for (auto it = common.rbegin(); it != common.rend(); ++it)
        if ((*it)->uuId == uuid) return *it;
    DebugLogUtil::LogError("uuid is not exit");
    return nullptr;
}

std::shared_ptr<EqUserItem> ItemSvr::GetEqUserItemByUUidUnSafe(int uuid) {
    const auto& eqs = userItemSvrData.userOwnEqItems;
    for (auto it = eqs.rbegin(); it != eqs.rend(); ++it)
        if ((*it)->uuId == uuid) return *it;
    return nullptr;
}

std::shared_ptr<UserItem> ItemSvr::NewUserItem(int itemid, int num, int level, QualityEnum quality) {
    userItemSvrData.curUuid += 1;
    UserItem record(userItemSvrData.curUuid, itemid, level, num, quality);
    if (!ItemIdEnum::CanStacking(itemid)) return record.ToEqUserItem();
    auto item = std::make_shared<UserItem>(record);
    // Listing the record only when the id has no stack keeps one stack per id. Equipment left
    // above unlisted, and the gain methods append it themselves.
    if (!FindStack(itemid)) userItemSvrData.userOwnCommonItem.push_back(item);
    return item;
}

std::shared_ptr<UserItem> ItemSvr::FindStack(int itemId) const {
    for (const auto& item : userItemSvrData.userOwnCommonItem)
        if (item->itemId == itemId) return item;
    return nullptr;
}

// Asking for a stackable item the player has never had returns 0 but also adds an empty stack to
// the record, so this is not a pure read.
int ItemSvr::GetUserOwnItemNumById(int itemId) { return GetUserItemByIdSafe(itemId, QualityEnum::None)->num; }

int ItemSvr::GetOwnItemNumById(int itemId) { return GetUserOwnItemNumById(itemId); }

std::shared_ptr<UserItem> ItemSvr::GetCoinUserItem() { return GetUserItemByIdSafe(ItemIdEnum::Coin, QualityEnum::None); }

std::shared_ptr<UserItem> ItemSvr::GetDiamondItem() { return GetUserItemByIdSafe(ItemIdEnum::Diamond, QualityEnum::None); }

std::shared_ptr<UserItem> ItemSvr::GetExpUserItem() { return GetUserItemByIdSafe(ItemIdEnum::Exp, QualityEnum::None); }

// Both a non-equipment id and equipment without configuration give N, so the result cannot tell
// the two apart.
QualityEnum ItemSvr::GetQualityById(int itemId) {
    if (!ItemIdEnum::IsEq(itemId)) return QualityEnum::N;
    auto config = EqConfigMgr::instance().GetEqConfigById(itemId);
    return config ? config->quality : QualityEnum::N;
}

std::shared_ptr<const ItemConfig> ItemSvr::GetItemConfigById(int itemId) {
    if (!ItemIdEnum::IsEq(itemId)) return ItemConfigMgr::instance().GetItemConfigById(itemId);
    // Equipment gets a newly built ItemConfig on each call, so results should be compared by
    // content and not by pointer.
    if (auto eq = EqConfigMgr::instance().GetEqConfigById(itemId))
        return std::make_shared<ItemConfig>(ItemConfig::Ins(itemId, eq->name, eq->quality, eq->icon, ""));
    return std::make_shared<ItemConfig>(ItemConfig::GetDefault());
}

// The vector is the caller's own, but its entries are the stored records: reordering it is
// harmless to the inventory, changing a count is not.
std::vector<std::shared_ptr<UserItem>> ItemSvr::ListAllOwnUserItem() const {
    std::vector<std::shared_ptr<UserItem>> all(userItemSvrData.userOwnCommonItem.begin(),
                                               userItemSvrData.userOwnCommonItem.end());
    all.insert(all.end(), userItemSvrData.userOwnEqItems.begin(), userItemSvrData.userOwnEqItems.end());
    return all;
}

std::vector<std::shared_ptr<EqUserItem>> ItemSvr::ListOwnEqItemData() const {
    return ListUtil::CloneList(userItemSvrData.userOwnEqItems);
}

}  // namespace game
