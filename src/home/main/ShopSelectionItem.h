#pragma once
// One cell of the daily selections: the goods, its discount and price, and the buy button;
// a bought cell is dimmed and marked, goods of count 0 only have their button off.
#include <memory>
#include <string>

#include "data/svr/ShopSelectionData.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class ShopSelectionItem : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Shop/ShopSelectionItem";

    platform::Ref<platform::Text> discountText;
    platform::Ref<platform::Text> goodName;
    platform::Ref<platform::Text> priceText;
    // The currency of the price.
    platform::Ref<platform::Image> priceIconImg;
    platform::Ref<platform::Image> iconImg;
    platform::Ref<platform::Button> buyBtn;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::GameObject> TickImg;
    std::shared_ptr<ShopSelectionData> selectionData;
    std::shared_ptr<const platform::TemplateAsset> eqGameObject;
    std::shared_ptr<const platform::TemplateAsset> chestGameObject;
    platform::Ref<platform::GameObject> initGameObject;

    ShopSelectionItem() { SetWantsUpdate(false); }

    void UpdateData(std::shared_ptr<ShopSelectionData> data);
    void OnBuyBtnClick();

    // "8" for 8, "7.5" for 7.5.
    static std::string DiscountNumberText(float discount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string originDiscountTextStr_;
    platform::Color buyBtnColor_ = platform::Color::White();
};

}  // namespace game
