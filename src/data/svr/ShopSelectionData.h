#pragma once
// One of the shop's three daily selection goods, as kept in the shop save file.
#include "data/model/ItemData.h"
#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct ShopSelectionData {
    int index = 0;  // slot 1, 2 or 3
    ShopGoodsState state = ShopGoodsState::NotBuy;
    float discount = 0;  // tenths of the list price
    ItemData goodsItemData;
    ItemData originMoneyItemData;
    ItemData curMoneyItemData;

    JSON_FIELDS(ShopSelectionData, index, state, discount, goodsItemData, originMoneyItemData, curMoneyItemData)
};

}  // namespace game
