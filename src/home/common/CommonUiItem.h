#pragma once
// An item cell on its quality bottom: equipment with its level and sub-type mark, any other item
// with its count. A cell is named after its item ("CommonUiItem_50001"), so it can be found by path.
#include <string>

#include "data/model/ItemData.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class CommonUiItem : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/CommonUiItem";

    platform::Ref<platform::Image> bgImg;
    platform::Ref<platform::Image> iconImg;
    platform::Ref<platform::Image> eqTypeIcon;
    platform::Ref<platform::Text> numText;
    ItemData itemData;

    CommonUiItem() { SetWantsUpdate(false); }

    void UpdateData(const ItemData& itemData1);

    static std::string CellName(int itemId) { return "CommonUiItem_" + std::to_string(itemId); }
};

}  // namespace game
