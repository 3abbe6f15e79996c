#pragma once
// The inventory record: "svr/user_item_svr_date.json".
#include <memory>
#include <vector>

#include "data/svr/UserItem.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserItemSvrData {
    int curUuid = 0;  // the last uuid handed out
    std::vector<std::shared_ptr<UserItem>> userOwnCommonItem;
    std::vector<std::shared_ptr<EqUserItem>> userOwnEqItems;

    // The starting stacks, gained through ItemSvr (ItemSvr.cpp).
    void Init();

    JSON_FIELDS(UserItemSvrData, curUuid, userOwnCommonItem, userOwnEqItems)
};

}  // namespace game
