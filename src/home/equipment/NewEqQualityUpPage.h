#pragma once
// The quality-up sub-page of the equipment tab: the player picks a target on the board, then one
// material per slot of the target's rule (a piece of exactly the slot's quality, same type and
// sub-type); confirming consumes the materials and raises the target one quality. Materials of
// SR or better ask first. The success window compares the piece before and after, and closing
// it shows what the consumed materials' enhancing paid back.
#include <memory>
#include <vector>

#include "data/model/EqData.h"
#include "data/model/EqQualityUpRuleConfig.h"
#include "framework/WindowBase.h"
#include "home/common/EqUiItem.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class EqDisplayBoardForQualityUpPage;
class NewEqQualityUpPage;

// The target's large cell or a material slot of the centre area.
class EqQualityUpCenterEqUiItem : public platform::Component {
public:
    platform::Ref<platform::Image> eqSubTypeImg;
    platform::Ref<platform::Image> bgImg;
    platform::Ref<platform::Image> addImg;
    platform::Ref<platform::Image> eqImg;
    std::shared_ptr<EqData> eqData;  // null while the slot is empty
    platform::Ref<platform::Button> btn;
    platform::Ref<platform::Text> levelText;
    platform::Ref<NewEqQualityUpPage> qualityUpPage;

    EqQualityUpCenterEqUiItem() = default;

    bool isEmpty() const { return eqData == nullptr; }
    void UpdateDataWithEqData(std::shared_ptr<EqData> eqData1);
    void Refresh(std::shared_ptr<EqData> eqData1) { UpdateDataWithEqData(std::move(eqData1)); }
    void UpdateDataWithEmptyEqData(QualityEnum quality, EqType eqType, int eqSubType);
    void SetEmpty();
    void OnClick();
    void UpdateData(NewEqQualityUpPage* page);

protected:
    void Start() override;
    void OnDestroy() override;
};

class NewEqQualityUpPage : public platform::Component {
public:
    static constexpr const char* kReturnedTitle = "强化材料归还";

    bool hasInit = false;
    platform::Ref<EqDisplayBoardForQualityUpPage> eqDisplayBoardForQualityUpPage;
    platform::Ref<platform::Button> confirmBtn;
    platform::Ref<platform::GameObject> tips;
    platform::Ref<platform::GameObject> centerEqUiItemContainer;
    platform::Ref<EqQualityUpCenterEqUiItem> selectToQualityUpEqUiItem;
    std::vector<platform::Ref<EqQualityUpCenterEqUiItem>> centerEqUiItemsForMaterial;
    std::vector<std::shared_ptr<EqData>> eqDataForMaterial;
    const EqQualityUpRuleConfig* ruleConfig = nullptr;
    std::shared_ptr<EqData> curSelectingEq;
    platform::Ref<platform::Button> infoBtn;
    platform::Ref<platform::GameObject> uiTips;

    // For the board's own tests, which run it without the page's scene: every piece the board
    // offered since the picks were last cleared, and a switch that refuses them all.
    bool acceptBoardSelect = true;
    std::vector<std::shared_ptr<EqData>> boardSelectList;

    NewEqQualityUpPage() { SetWantsUpdate(false); }

    // The page with its board under parent, hidden; the equipment tab's template calls it.
    static NewEqQualityUpPage* Build(platform::GameObject* parent);

    // Run each time the equipment tab shows this page.
    virtual void Init();
    virtual bool OnEqBoardSelect(std::shared_ptr<EqData> eqData);
    void HandlePreSetEqUuid();
    void OnCenterEqUiItemClick(EqQualityUpCenterEqUiItem* item);
    void RemoveAllCenterSelecting();
    bool ProcessIsConfirmBtnCanClick();
    void OnEqRecast(std::shared_ptr<EqData> eqData);
    void OnConfirmBtnClick();
    void RealConfirmQualityUp();
    void TryShowTipsInfo();

protected:
    void OnDestroy() override;

private:
    void PickTarget(const std::shared_ptr<EqData>& eqData);
    bool PickMaterial(const std::shared_ptr<EqData>& eqData);
    void UpdateCenterEqUiItemForMaterial();
    EqQualityUpCenterEqUiItem* Slot(size_t i) const;
    bool recastBound_ = false;
};

// One row of the success window: a property (or the level cap) before and after.
class EqQualityUpSuccessWindowPropertyItem : public platform::Component {
public:
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> oldValueText;
    platform::Ref<platform::Text> newValueText;

    EqQualityUpSuccessWindowPropertyItem() { SetWantsUpdate(false); }
    void UpdateData(const std::string& propertyName, float oldValue, float newValue);
};

class EqQualityUpSuccessWindow : public WindowBase, public IHandleEqUiItemBeClick {
public:
    static constexpr const char* kLevelCapName = "等级上限";

    platform::Ref<EqUiItem> oldEqUiItem;
    platform::Ref<EqUiItem> newEqUiItem;
    std::vector<platform::Ref<EqQualityUpSuccessWindowPropertyItem>> propertyItemList;  // three properties, the level cap
    platform::Ref<platform::Button> closeBtn;
    std::vector<EqPropertyData> oldEqPropertyDataList;
    std::vector<EqPropertyData> newEqPropertyDataList;
    int oldMaxLevel = 0;
    int newMaxLevel = 0;
    std::shared_ptr<EqData> eqData;
    platform::Ref<platform::Text> skillText;
    platform::Ref<platform::Image> skillImg;
    Action closeCallBack1;

    // oldEqdata still holds the values from before the quality-up; it is recomputed here.
    void UpdateData(std::shared_ptr<EqData> oldEqdata, Action closeCallBack);
    void CloseWindow();
    void HandleEqUiItemBeClick(std::shared_ptr<EqData>, EqUiItem*) override {}

    void AddEvent() override;
    void RemoveEvent() override;
};

}  // namespace game
