#pragma once
// The shop page made by the shop tab: the cat, the equipment chests and the daily selections.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace game {

class ShopCatModule;
class ShopEqChestModule;
class ShopSelectionModule;

class ShopPage : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Shop/ShopPage";

    platform::Ref<ShopCatModule> catModule;
    platform::Ref<ShopEqChestModule> eqChestModule;
    platform::Ref<ShopSelectionModule> selectionModule;

    ShopPage() { SetWantsUpdate(false); }

    void Init();
};

}  // namespace game
