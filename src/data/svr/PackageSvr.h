#pragma once
// Behind the package window: the stacks to list, composing equipment from fragments and opening
// resource chests. Holds nothing and saves nothing; the next save-all writes its effects.
#include <memory>
#include <optional>
#include <vector>

#include "data/model/ItemData.h"

namespace game {

struct EqData;

class PackageSvr {
public:
    static PackageSvr& instance();

    // Every stack but experience, empty ones included, in stored order.
    std::vector<ItemData> GetAllItemData();
    // Sets the owned count of a non-equipment item; returns the same object.
    ItemData& RefreshItemData(ItemData& itemData);
    int GetEqPieceCanComposeTimes(int id);
    int GetEqPieceComposeNeedNum(int id);
    // Nothing when the compose cannot run; the pieces are in the inventory already.
    std::optional<std::vector<std::shared_ptr<EqData>>> ComposeEqPiece(int id, int times);
    // Nothing when the chests cannot be opened; the drawn items are gained already.
    std::optional<std::vector<ItemData>> OpenResChest(int chestItemId, int useNum);
};

}  // namespace game
