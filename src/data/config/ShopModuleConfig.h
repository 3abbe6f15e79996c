#pragma once
// Fixed numbers of the shop: daily selections, chests and the cat's diamonds.
#include <vector>

#include "data/model/ItemData.h"
#include "foundation/ItemIdEnum.h"

namespace game {

struct ShopModuleConfig {
    static constexpr int refreshOClock = 7;
    static constexpr int everyDaySelectionNum = 3;  // daily selections on offer
    static constexpr int goldChestCdTime = 86400;   // seconds between free gold chests
    static constexpr int freeCatDiamond = 25;       // the cat's free gift

    // The cat's advert gifts: normal, and after a declined offer.
    static inline std::vector<int> catDiamond = {100, 180};

    static constexpr int everyDayGetCarAdDiamondTimeNum = 3;
    // Shown price only; ten silver draws are charged openTenSilverChestPrice (800 diamonds).
    static constexpr int openTenSilverChestNeedDiamond = 1000;

    static inline const ItemData openTenSilverChestPrice = ItemData::InsItemData(ItemIdEnum::Diamond, 800, 1);

    static constexpr int acceptCatAdDiamondCdSec = 600;
    static constexpr int refuseCatAdDiamondCdSec = 300;
    static constexpr int everyDayAdOpenGoldChestTime = 3;
    static constexpr int selectionsRefreshSec = 7200;
    static constexpr int selectionsAdCdSec = 30;
    static constexpr int selectionComputedResMinute = 80;
    static constexpr int selectionEveryDayMaxRefreshTime = 3;

    // Discount range of each selection slot, in tenths of the price.
    static inline std::vector<std::vector<float>> everyDaySelectionDiscountList = {{4, 5}, {6, 7}, {8, 9}};
};

}  // namespace game
