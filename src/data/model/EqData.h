#pragma once
// One owned equipment piece: its saved record plus what its configuration and level make of it.
// It holds the very UserItem of the inventory's saved list, so level and quality changes made
// through it are what gets saved, and a view stays valid after its piece leaves the inventory.
// The inherited name, id, level, icon and the property map are copies taken at the last
// UpdateData and go stale until it runs again.
#include <memory>
#include <vector>

#include "data/config/EqBreakThroughConfig.h"
#include "data/config/EqConfig.h"
#include "data/model/ItemData.h"
#include "data/svr/UserItem.h"
#include "foundation/CoreEnums.h"
#include "foundation/ItemEnums.h"

namespace game {

struct EqData : ItemData {
    std::vector<EqPropertyData> propertyList;  // older list; only the mock weapon fills it, nothing reads it
    EqPropertyDict propertyDict;               // at the piece's level, break-through included
    ItemType type = ItemType::Eq;
    QualityEnum originQuality = QualityEnum::None;  // the quality the piece's chain starts at
    EqType eqType = EqType::None;
    std::shared_ptr<EqConfig> eqConfig;  // shared by every piece of this id
    std::shared_ptr<UserItem> userItem;  // the saved record itself

    // With either missing: an error and no change.
    void UpdateData(std::shared_ptr<EqConfig> eqConfig1, std::shared_ptr<UserItem> userItem1);
    // Re-reads the saved record, taking the configuration of its id first when a quality-up changed it.
    void UpdateData();
    // A fresh piece on the same saved record.
    std::shared_ptr<EqData> Clone() const;

    // 0 for a property the piece lacks.
    EqPropertyData GetProperty(PropertyTypeEnum type) const;
    // The enhanceable properties, in their display order.
    std::vector<EqPropertyData> GetCanEnhanceProperty() const;
    // Quality steps above the one the piece started at.
    int GetActiveSkillLevel() const;
};

struct WeaponData : EqData {
    int normalAtkId = 30002;  // nothing reads it
    WeaponType weaponType = WeaponType::None;
};

struct ArmorData : EqData {
    ArmorType armorType = ArmorType::None;
};

struct SubWeaponData : EqData {};

}  // namespace game
