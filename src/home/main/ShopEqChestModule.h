#pragma once
// The equipment chests of the shop page: the silver chest (ten draws for a diamond price) and
// the gold chest's buttons. A component with its template, placed by the shop page, which
// calls Init.
#include <memory>

#include "home/main/ShopEqChestModuleGoldItem.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class ShopPageOpenSilverChestPage;

class ShopEqChestModule : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Shop/ShopEqChestModule";

    platform::Ref<platform::Button> openSilverChestBtn;
    platform::Ref<platform::Text> openSilverChestNeedDiamondText;
    platform::Ref<ShopEqChestModuleGoldItem> shopEqChestModuleGoldItem;
    std::shared_ptr<const platform::TemplateAsset> openSilverChestPagePrefab;

    ShopEqChestModule() { SetWantsUpdate(false); }

    void Init();
    // The page it opened, or null when the diamonds were short.
    ShopPageOpenSilverChestPage* OnOpenSilverChestBtnClick();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
