#pragma once
// Recast: the owned pieces above level 1; the player picks one, sees what its enhancing cost and
// takes it back, the piece returning to level 1. One piece at a time, and a pick cannot be undone,
// only moved to another piece.
#include <memory>
#include <string>
#include <vector>

#include "data/model/EqData.h"
#include "framework/WindowBase.h"
#include "home/common/EqUiItem.h"
#include "home/common/ItemCellNoEqBg.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace game {

class EqRecastWindow : public WindowBase, public IHandleEqUiItemBeClick {
public:
    static constexpr const char* kTitle = "重铸获得";

    std::string eqUiItemPrefab = EqUiItem::kPrefabPath;
    platform::Ref<platform::Transform> container;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> infoBtn;
    platform::Ref<platform::GameObject> uiTips;
    std::vector<platform::Ref<ItemCellNoEqBg>> getResUiItemList;
    platform::Ref<platform::Button> confirmBtn;
    platform::Ref<platform::GameObject> noCanRecastEqWindow;

    std::vector<platform::Ref<EqUiItem>> eqUiItemList;
    platform::Ref<EqUiItem> curSelectingEqUiItem;

    void UpdateData();
    void TryShowTipsInfoInFirstTime();
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;
    void OnConfirmBtnClick();
    void OnClickBtnInfoBtn();
    void UpdateGetResContainer();
    void CheckIsShowNoEqCanRecastWindow();
    void GenItem(std::shared_ptr<EqData> eqData);

    void AddEvent() override;
    void RemoveEvent() override;

protected:
    void Awake() override;
};

}  // namespace game
