#pragma once
// The inventory service. For now: the configuration of any item id, which the item-id
// lookups go through; the owned record and its rules join here.
#include <memory>

#include "data/config/ItemConfig.h"

namespace game {

class ItemSvr {
public:
    // Never null: equipment is described from its equipment record, other items by their own.
    static std::shared_ptr<const ItemConfig> GetItemConfigById(int itemId);
};

}  // namespace game
