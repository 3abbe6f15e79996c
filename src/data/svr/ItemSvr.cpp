#include "data/svr/ItemSvr.h"

#include "data/config/EqConfigMgr.h"
#include "data/config/ItemConfigMgr.h"
#include "foundation/ItemIdEnum.h"

namespace game {

std::shared_ptr<const ItemConfig> ItemSvr::GetItemConfigById(int itemId) {
    if (!ItemIdEnum::IsEq(itemId)) return ItemConfigMgr::instance().GetItemConfigById(itemId);
    if (auto eq = EqConfigMgr::instance().GetEqConfigById(itemId))
        return std::make_shared<ItemConfig>(ItemConfig::Ins(itemId, eq->name, eq->quality, eq->icon, ""));
    return std::make_shared<ItemConfig>(ItemConfig::GetDefault());
}

}  // namespace game
