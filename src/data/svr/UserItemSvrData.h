#pragma once
// The inventory record: "svr/user_item_svr_date.json".
#include <memory>
#include <vector>

#include "data/svr/SaveBounds.h"
#include "data/svr/UserItem.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserItemSvrData {
    int curUuid = 0;  // the last uuid handed out
    std::vector<std::shared_ptr<UserItem>> userOwnCommonItem;
    std::vector<std::shared_ptr<EqUserItem>> userOwnEqItems;
    // Starting pieces a new game could not gain (their table missing), gained at a later start.
    // Kept with the inventory so that a piece and its debt are saved in one file.
    std::vector<int> owedStarterEqIds;

    // The starting stacks, gained through ItemSvr (ItemSvr.cpp).
    void Init();

    JSON_FIELDS(UserItemSvrData, curUuid, userOwnCommonItem, userOwnEqItems, owedStarterEqIds)
    JSON_MIN((curUuid, 0))
    JSON_MAX((curUuid, SaveBounds::kCount))
};

}  // namespace game
