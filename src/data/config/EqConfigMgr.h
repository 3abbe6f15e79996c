#pragma once
// Equipment designs, one resource per item id, loaded on first lookup.
#include <map>
#include <memory>

#include "data/config/EqConfig.h"
#include "foundation/CoreEnums.h"

namespace game {

struct UserItem;
struct EqData;
struct WeaponData;
struct ArmorData;
struct SubWeaponData;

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

    // A new piece on the saved record; null when the record's id has no configuration.
    std::shared_ptr<EqData> GetEqData(const std::shared_ptr<UserItem>& userItem);
    // The typed views of a worn piece, null without configuration. Unlike GetEqData they leave
    // originQuality at its default.
    std::shared_ptr<WeaponData> GetWeaponData(const std::shared_ptr<UserItem>& userItem);
    std::shared_ptr<ArmorData> GetArmorData(const std::shared_ptr<UserItem>& userItem);
    std::shared_ptr<SubWeaponData> GetSubWeaponData(const std::shared_ptr<UserItem>& userItem);
    // A development weapon without configuration or saved record.
    std::shared_ptr<WeaponData> GetMockWeaponData();
};

}  // namespace game
