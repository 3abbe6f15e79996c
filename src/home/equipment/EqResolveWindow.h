#pragma once
// Resolve: the owned N pieces nobody wears (the starting pieces left out); the player picks any
// number of them, or all at once, sees the summed refund and destroys them for it.
#include <memory>
#include <string>
#include <vector>

#include "data/model/EqData.h"
#include "framework/CanDisableBtn.h"
#include "framework/WindowBase.h"
#include "home/common/CommonUiItem.h"
#include "home/common/EqUiItem.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class EqResolveWindow : public WindowBase, public IHandleEqUiItemBeClick {
public:
    static constexpr const char* kTitle = "分解获得";

    std::string eqUiItemPrefab = EqUiItem::kPrefabPath;
    platform::Ref<platform::Transform> container;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> infoBtn;
    platform::Ref<platform::GameObject> uiTips;
    std::vector<platform::Ref<CommonUiItem>> commonUiItemList;
    platform::Ref<CanDisableBtn> oneBtnSelectbtn;
    platform::Ref<platform::Button> resolveBtn;
    platform::Ref<platform::Text> noCanResolveTipsText;

    std::vector<platform::Ref<EqUiItem>> eqUiItemList;
    // In the order they were picked, each once.
    std::vector<platform::Ref<EqUiItem>> curSelectingEqUiItemList;

    EqResolveWindow() { SetWantsUpdate(true); }

    void UpdateData();
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;
    void OnEqUiItemSelect(EqUiItem* eqUiItem, bool isSelect, bool isNeedToUpdateGetRes);
    std::vector<std::shared_ptr<EqData>> GetSelectingEqData() const;
    void OnOneClickPickBtnClick();
    void OnConfirmBtnClick();
    void OnClickBtnClick();
    void OnClickBtnInfoBtn();
    void UpdateGetResContainer();
    void GenItem(std::shared_ptr<EqData> eqData);

    void AddEvent() override;
    void RemoveEvent() override;

protected:
    void Start() override;
};

}  // namespace game
