#pragma once
// An item cell without the equipment frame for plain items: equipment on its quality bottom,
// other items on the package background, the count shown only for stackable items. Named after
// its item ("ItemCellNoEqBg_53001").
#include <string>

#include "data/model/ItemData.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class ItemCellNoEqBg : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/ItemCellNoEqBg";

    platform::Ref<platform::Image> bgImg;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> numText;

    ItemCellNoEqBg() { SetWantsUpdate(false); }

    void UpdateData(const ItemData& itemData);

    static std::string CellName(int itemId) { return "ItemCellNoEqBg_" + std::to_string(itemId); }
};

}  // namespace game
