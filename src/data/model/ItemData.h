#pragma once
// An item stack as the game passes it around for rewards, costs and displays. Its quality
// always follows from its id.
#include <memory>
#include <string>

#include "data/config/ItemConfig.h"
#include "data/svr/SaveBounds.h"
#include "foundation/CoreEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct ItemData {
    std::string name;
    int itemId = 0;
    int level = 1;
    int num = 0;
    std::string icon;

    virtual ~ItemData() = default;

    QualityEnum quality() const;
    std::shared_ptr<const ItemConfig> GetConfig() const;
    ItemData Clone() const { return *this; }

    // The quality argument is not stored: it follows from the id.
    static ItemData InsItemData(int itemId, int num, int level = 1, QualityEnum quality = QualityEnum::None);
    static ItemData InsCoinItemData(int num);
    static ItemData InsDiamondItemData(int num);
    static ItemData InsExpItemData(int num);
    static ItemData InsEnhanceResItemData(int num);
    static ItemData InsBreawkThroughResItemData(int num);
    // One coin, whatever the argument.
    static ItemData GetDefault(int num);

    // Written with the other members; ignored on reading.
    void JsonWriteComputed(json::Json& j) const;
    JSON_FIELDS(ItemData, name, itemId, level, num, icon)
    JSON_MAX((level, SaveBounds::kCount), (num, SaveBounds::kCount))
};

}  // namespace game
