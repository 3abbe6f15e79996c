#pragma once
// Equipment designs, one resource per item id, loaded on first lookup.
#include <map>
#include <memory>

#include "data/config/EqConfig.h"
#include "foundation/CoreEnums.h"

namespace game {

class EqConfigMgr {
public:
    static EqConfigMgr& instance();

    std::map<int, std::shared_ptr<EqConfig>> eqConfigDict;

    void Init() {}
    // Null, with a warning, when the id has no record.
    std::shared_ptr<EqConfig> GetEqConfigById(int itemId);
    // Whether the record's resource exists; outside 20000..29999 false without a look.
    bool CheckIsHasEqConfigById(int itemId);
    // N without a record.
    QualityEnum GetEqOriginQuality(int itemId);

    // GetEqData, GetWeaponData, GetArmorData, GetSubWeaponData and GetMockWeaponData join here
    // with EqData and UserItem.
};

}  // namespace game
