#pragma once
// Items other than equipment, one resource per id, loaded on first lookup.
#include <map>
#include <memory>
#include <string>

#include "data/config/ItemConfig.h"

namespace game {

class ItemConfigMgr {
public:
    static ItemConfigMgr& instance();

    std::map<int, std::shared_ptr<ItemConfig>> dict;

    void Init() {}
    // A new default record (item 50001, not kept), with a warning, when the id has no record.
    std::shared_ptr<ItemConfig> GetItemConfigById(int id);
    std::shared_ptr<ItemConfig> GetDefaultItemConfig();
    // Equipment ids take the equipment record's icon.
    std::string GetItemIconById(int id);
    std::string GetNameByItemId(int itemId);
};

}  // namespace game
