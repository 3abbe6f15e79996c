#pragma once
// The items-obtained window of the equipment screens: a title, one cell per item and a confirm
// button. Confirming hides the window at once, flies a few coins and ores home and runs the
// opener's completion. The hidden window goes with the next scene switch.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/model/ItemData.h"
#include "foundation/SceneEnum.h"
#include "framework/WindowBase.h"
#include "home/common/CommonUiItem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class CommonGetItemDataPage : public WindowBase {
public:
    std::shared_ptr<const platform::TemplateAsset> itemDataPrefab;
    platform::Ref<platform::GameObject> container;
    platform::Ref<platform::Button> confirmBtn;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> normalQualityText;
    std::vector<platform::Ref<CommonUiItem>> commonUiItemList;
    std::vector<ItemData> getItemList;
    Action complete;

    // The misspelling is the callers' name for it. A null list shows the title only.
    void UdpateData(const std::string& title, const std::vector<ItemData>* itemDataList, bool normalQText, Action complete1);
    void OnFullScreenBtnClick();

    void AddEvent() override;
    void RemoveEvent() override;

protected:
    void OnDestroy() override;

private:
    void OnSceneSwitch(SceneEnum scene);
    void FillCells();
};

}  // namespace game
