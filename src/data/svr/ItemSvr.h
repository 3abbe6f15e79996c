#pragma once
// The inventory service: every stack and every equipment piece the player owns. Other services
// gain and spend through it; nothing here saves (callers ask MainSvr.SaveAllLocalData).
#include <memory>
#include <vector>

#include "data/config/ItemConfig.h"
#include "data/model/ItemData.h"
#include "data/svr/ISvr.h"
#include "data/svr/UserItemSvrData.h"
#include "foundation/CoreEnums.h"

namespace game {

class ItemSvr : public ISvr {
public:
    static ItemSvr& instance();
    // A fresh, empty service (tests).
    static void ResetInstance();

    UserItemSvrData userItemSvrData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;
    // True when the last load made the starting record of a new game: the starting pieces are
    // owed along with the stacks.
    bool GrantedNewGameStacks() const { return grantedNewGameStacks_; }

    // Null for a count of 0 or below, and for equipment without configuration.
    std::shared_ptr<UserItem> GainItem(const ItemData& itemData);
    // The non-null results, in list order.
    std::vector<std::shared_ptr<UserItem>> GainItem(const std::vector<ItemData>& itemDataList);
    // A piece appended as given: no event, no look at the equipment configuration.
    std::shared_ptr<EqUserItem> GainOneEqItem(int itemid, int num, int level, QualityEnum quality);

    // Equipment must come as its EqData carrying the owned record.
    bool ReduceItem(const ItemData& itemData);
    bool ReduceItem(int id, int num);
    bool TryReduceConsumableItem(const ItemData& itemData);
    bool CheckIsItemEnough(const std::vector<ItemData>& itemDataList);

    // quality None matches any quality.
    std::shared_ptr<UserItem> GetUserItemByIdUnSafe(int itemId, QualityEnum quality);
    // Never null: a missing stack is made empty (and kept); equipment gets a detached record.
    std::shared_ptr<UserItem> GetUserItemByIdSafe(int itemId, QualityEnum quality);
    std::shared_ptr<UserItem> GetUserItemByUUidUnSafe(int uuid);
    std::shared_ptr<EqUserItem> GetEqUserItemByUUidUnSafe(int uuid);
    // Always takes a new uuid. Equipment comes back as a detached EqUserItem.
    std::shared_ptr<UserItem> NewUserItem(int itemid, int num, int level, QualityEnum quality);

    int GetUserOwnItemNumById(int itemId);
    int GetOwnItemNumById(int itemId);
    std::shared_ptr<UserItem> GetCoinUserItem();
    std::shared_ptr<UserItem> GetDiamondItem();
    std::shared_ptr<UserItem> GetExpUserItem();

    static QualityEnum GetQualityById(int itemId);
    // Never null: equipment is described from its equipment record, other items by their own.
    static std::shared_ptr<const ItemConfig> GetItemConfigById(int itemId);

    // Common records, then equipment records, in stored order.
    std::vector<std::shared_ptr<UserItem>> ListAllOwnUserItem() const;
    std::vector<std::shared_ptr<EqUserItem>> ListOwnEqItemData() const;

private:
    std::shared_ptr<UserItem> FindStack(int itemId) const;
    // Holes and uuids behind curUuid that a damaged or hand-edited file can hold.
    void RepairLoadedRecord();

    bool grantedNewGameStacks_ = false;
};

}  // namespace game
