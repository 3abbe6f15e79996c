#pragma once
// The items-obtained page of the shop and the home windows: a turning light, one cell per item
// in list order and a blinking "continue" line; a tap anywhere closes it and then runs the
// opener's after-close action. It opens and closes without a transition. Given no items it
// closes at once and still runs the action, so an opener's chain never stalls.
#include <memory>
#include <optional>
#include <vector>

#include "data/model/ItemData.h"
#include "framework/WindowBase.h"
#include "home/common/ItemCellNoEqBg.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class ShopPageOpenGoldChestCongratulationPage : public WindowBase {
public:
    static constexpr float kLightTurnSeconds = 20;
    static constexpr float kBlinkSeconds = 0.5f;

    platform::Ref<platform::Button> fullScreenBtn;
    std::shared_ptr<const platform::TemplateAsset> itemPrefab;
    platform::Ref<platform::GameObject> container;
    platform::Ref<platform::Text> clickToContinueText;
    platform::Ref<platform::Image> rotateLight;
    Action actionAfterClose;

    // The only entry, right after the page is made (WindowMgr::Show or ShowPage, lower layer).
    void UpdateData(const std::optional<std::vector<ItemData>>& getItems, Action actionAfterClose1);
    void ShowClickToContinueText();
    void OnFullScreenBtnClick();

    void AddEvent() override;
    void RemoveEvent() override;
    void TransIn(Action complete) override;
    void TransOut(Action complete) override;
};

}  // namespace game
