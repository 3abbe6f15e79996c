#pragma once
// The two twin windows that raise one piece, EqEnhanceWindow and EqBreakThroughWindow: the
// piece's cell, name, sub-type and battle value, its base properties with their values after
// the next step, up to three break-through rows, the cost of the next step against what the
// player owns, and one of three states: enhance (press and hold to repeat), break through, or
// the highest level (with the way to the quality-up page while the quality can still rise).
// The twins differ only in how they write the cost, what follows a break-through and what
// closing does.
#include <memory>
#include <string>
#include <vector>

#include "data/config/EqBreakThroughConfig.h"
#include "data/model/EqData.h"
#include "data/model/ItemData.h"
#include "foundation/CoreEnums.h"
#include "foundation/Event.h"
#include "framework/WindowBase.h"
#include "home/common/EqUiItem.h"
#include "home/common/TouchStartAndTouchEndBtn.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class EqEnhanceBasePropertyItem : public platform::Component {
public:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> curValueText;
    platform::Ref<platform::Image> arrowImg;
    platform::Ref<platform::Text> valueAfterEnhanceText;

    EqEnhanceBasePropertyItem() { SetWantsUpdate(false); }

    void UpdateData(const EqData& eqData, PropertyTypeEnum propertyType, float value, bool isShowPropertyAfterEnhance);
};

class EqEnhanceBreakThroughPropertyItem : public platform::Component {
public:
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> oldText;
    platform::Ref<platform::Image> arrowImg;
    platform::Ref<platform::Text> newText;
    platform::Ref<platform::GameObject> lockImg;
    platform::Ref<platform::GameObject> upImg;
    platform::Ref<platform::GameObject> newTag;
    platform::Ref<platform::RectTransform> contentSizeFitter;

    EqEnhanceBreakThroughPropertyItem() { SetWantsUpdate(false); }

    void UpdateDataForEnhance(const EqNewBreakThroughData& data, bool isMaxLevel);
    void UpdateDataForBreakThrough(const EqData& eqData, const EqNewBreakThroughData& oldData,
                                   const EqNewBreakThroughData& newData);

private:
    void Relayout();
};

class EqEnhanceWindowBase : public WindowBase, public IHandleEqUiItemBeClick {
public:
    static constexpr float kRepeatFirstDelay = 0.7f;  // seconds of game time before the second step
    static constexpr float kRepeatDelay = 0.2f;       // and between the later ones

    platform::Ref<EqUiItem> eqUiItem;
    platform::Ref<platform::Text> battleValueText;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> subTypeText;
    std::vector<platform::Ref<EqEnhanceBasePropertyItem>> enhanceBasePropertyItemList;
    std::vector<platform::Ref<EqEnhanceBreakThroughPropertyItem>> enhanceBreakThroughPropertyItemList;
    std::vector<platform::Ref<platform::GameObject>> needResItemGameObjList;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> breakThroughBtn;
    platform::Ref<platform::Button> maxBtn;
    platform::Ref<TouchStartAndTouchEndBtn> enhanceBtn;
    platform::Ref<platform::GameObject> needRes;
    platform::Ref<platform::GameObject> maxImg;
    platform::Ref<platform::GameObject> maxText;

    std::shared_ptr<EqData> eqData;
    std::vector<ItemData> enhanceNeedItemDataList;
    std::vector<ItemData> breakThroughNeedItemDataList;
    std::vector<BreakThroughPropertyType> breakThroughIncludePropertyType;
    bool isEnhanceBtnClicking = false;
    Event<> enhanceEvent;

    void HandleEqUiItemBeClick(std::shared_ptr<EqData>, EqUiItem*) override {}
    bool EnhanceEq();
    void OnEnhanceBtnDown();
    void OnEnhanceBtnUp();
    void OnBreakThroughBtnClick();
    void MaxBtnClick();
    virtual void CloseBtnClick();
    bool IsRepeating() const { return static_cast<bool>(repeat_); }

    void RemoveEvent() override;

protected:
    EqEnhanceWindowBase() = default;
    void Awake() override;

    // The shared refresh; each twin's UpdateData stores its own argument and calls it.
    void Refresh();
    // The text of one cost slot.
    virtual std::string CostText(int need, int have) const = 0;
    virtual void AfterBreakThrough() {}

private:
    void UpdateBasePorpertyMsg(bool isShowPropertyAfterEnhance);
    void UpdateEnhanceNeedResItem(const std::vector<ItemData>& list);
    void UpdateBreakThroughPropertyListForEnhance();
    void UpdateBreakThroughPropertyForCommon(BreakThroughPropertyType type, int i);
    void UpdateBreakThroughPropertyListForBreakThrough();
    void HideBreakThroughRowsFrom(size_t i);
    EqEnhanceBreakThroughPropertyItem* BreakThroughRow(size_t i) const;
    void StopRepeat();
    void RepeatStep();

    platform::WaitHandle repeat_;
};

}  // namespace game
