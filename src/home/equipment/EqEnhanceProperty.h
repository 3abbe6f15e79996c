#pragma once
// The enhance panel of the equipment tab: the picked piece's cell, battle value and enhanceable
// base properties, the resources its next step needs against what the player holds, and the
// one step that fits the piece: enhance (or one-click enhance), break through (in the
// break-through window) or go to the quality-up page at the quality's highest level.
#include <memory>
#include <string>
#include <vector>

#include "data/model/EqData.h"
#include "data/model/ItemData.h"
#include "foundation/CoreEnums.h"
#include "home/common/EqUiItem.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class EqEnhancePage;

// One property row; the text the row is built with is its pattern: "{0}" the property's name,
// "{1}" its value.
class EqEnhanceBaseProperty : public platform::Component {
public:
    platform::Ref<platform::Text> curValueText;
    std::string originContent;

    EqEnhanceBaseProperty() { SetWantsUpdate(false); }

    void UpdateData(PropertyTypeEnum propertyType, float value);

protected:
    void Awake() override;

private:
    void TakePattern();
};

class EqEnhanceProperty : public platform::Component, public IHandleEqUiItemBeClick {
public:
    platform::Ref<platform::Button> enhanceBtn;
    platform::Ref<platform::Button> breakThroughBtn;
    platform::Ref<platform::Button> goEqQualityPageBtn;
    platform::Ref<platform::Button> oneClickEnhanceBtn;
    platform::Ref<platform::Text> battleValueText;
    platform::Ref<EqUiItem> eqUiItem;
    platform::Ref<platform::Text> goBreakThroughTipText;
    std::shared_ptr<EqData> eqData1;
    std::vector<platform::Ref<platform::GameObject>> needResItemGameObjList;
    std::vector<ItemData> enhanceNeedItemDataList;
    std::vector<ItemData> breakThroughNeedItemDataList;
    platform::Ref<EqEnhancePage> eqEnhancePage;
    std::vector<platform::Ref<EqEnhanceBaseProperty>> eqEnhanceBaseProperty;

    EqEnhanceProperty() { SetWantsUpdate(false); }

    void UpdateData(std::shared_ptr<EqData> eqData);
    void UpdateRes(const std::vector<ItemData>& list);
    void EnhanceBtnClick();
    void OneClickEnhanceBtnClick();
    bool EnhanceEq();
    bool OneClickEnhanceEq();
    void BreakThroughBtnClick();
    void GoEqQualityPageBtnClick();
    void OnEqRecast(std::shared_ptr<EqData> eqData);
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;

protected:
    // The buttons are bound and the recast event subscribed when the panel is created.
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateProperties(const EqData& eqData);
    bool AfterEnhance(EnhanceResult result);
};

}  // namespace game
