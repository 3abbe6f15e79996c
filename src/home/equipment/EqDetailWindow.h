#pragma once
// Everything about one piece: name, sub-type, battle value, weapon reach and speed, base
// properties, the break-through bonuses it has unlocked and its skill, whose numbers are worked
// out for the hero wearing it; a second panel lists the skill texts of the piece's quality-up
// chain. Its buttons wear the piece, open the enhance window and lead to the quality-up view.
#include <memory>
#include <string>
#include <vector>

#include "data/config/EqBreakThroughConfig.h"
#include "data/config/SkillConfig.h"
#include "data/model/EqData.h"
#include "foundation/TypedEvents.h"
#include "framework/WindowBase.h"
#include "home/common/EqUiItem.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class RoleStateValueMgr;

// One unlocked break-through type of the piece, with its latest value.
class EqDetailWindowBreakThroughPropertyItem : public platform::Component {
public:
    platform::Ref<platform::Text> text;
    platform::Ref<platform::GameObject> fullPoint;
    platform::Ref<platform::GameObject> unFullPoint;
    platform::Ref<platform::GameObject> lockImg;
    std::shared_ptr<EqData> eqData;
    EqNewBreakThroughData eqNewBreakThroughData;

    EqDetailWindowBreakThroughPropertyItem() { SetWantsUpdate(false); }

    void UpdateData(std::shared_ptr<EqData> eqData1, const EqNewBreakThroughData& eqNewBreakThroughData1);
    // For the rate types: what the rate adds to the piece's own base value, cut to an int; else 0.
    int ComputedBreakThroughAddValue() const;
};

class EqDetailWindow : public WindowBase, public IHandleEqUiItemBeClick {
public:
    static constexpr const char* kGuardLine = "出问题啦！！！差点死循环啦！！！！";
    static constexpr int kMaxReplacePerPass = 20;
    static constexpr const char* kBehindColor = "dcc2b3";
    static constexpr const char* kCurrentColor = "64faf1";
    static constexpr const char* kAheadColor = "9a9081";

    platform::Ref<EqUiItem> eqUiItem;
    platform::Ref<platform::Text> battleValueText;
    platform::Ref<platform::Text> eqNameText;
    platform::Ref<platform::Text> subTypeText;
    platform::Ref<platform::Text> atkDistanceText;
    platform::Ref<platform::Text> atkSpeedText;
    platform::Ref<platform::GameObject> atkDistanceRow;
    platform::Ref<platform::GameObject> atkSpeedRow;
    platform::Ref<platform::Image> skillImg;
    platform::Ref<platform::Text> skillNameText;
    platform::Ref<platform::Text> skillDescText;
    platform::Ref<platform::Text> SkillTagText;
    platform::Ref<platform::Button> qualityUpBtn;
    platform::Ref<platform::Button> enhanceBtn;
    platform::Ref<platform::Button> wearBtn;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> skillDetailInfoBtn;
    platform::Ref<platform::Button> fullScreenBtn;
    std::vector<platform::Ref<platform::Text>> basePropertyText;
    std::vector<platform::Ref<EqDetailWindowBreakThroughPropertyItem>> breakThroughPropertyItemList;
    platform::Ref<platform::GameObject> DetailSkillMsgBody;
    platform::Ref<platform::Transform> skillDetailInfoContainer;
    platform::Ref<platform::GameObject> skillDetailInfoTextGameObj;

    std::shared_ptr<EqData> eqData;
    bool isSkillDetailInfoInit = false;
    EqEvent wearBtnClickEvent;

    void UpdateData(std::shared_ptr<EqData> eqData1);
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData1, EqUiItem* item) override;

    // The skill text with its placeholders filled, numbers for the hero with this window's piece.
    std::string ReplacePlaceHolder(const std::string& stringNeedToReplace, const SkillConfig& skillConfig) const;
    // The same from its inputs alone: "({a}*{b})" becomes the skill value of property entry a at
    // percent entry b for `store`, "[x+y]" the sum, "{i}" the parameter's text. A malformed group
    // ends its pass with one warning naming the skill; at most 20 replacements a pass.
    static std::string ReplacePlaceHolder(const std::string& stringNeedToReplace, const SkillConfig& skillConfig,
                                          const RoleStateValueMgr& store);
    // A computed skill value as the texts show it: half to even, "0" below 1 either way.
    static std::string SkillValueText(float value);

    void OnEnhanceBtnClick();
    void OnWearBtnClick();
    void OnQualityUpBtnClick();
    void OnSkillDetailInfoBtnClick();
    void OnSkillDetailFullScreenBtnClick();

    void AddEvent() override;
    void RemoveEvent() override;

private:
    void UpdateBasePropertyText();
    void UpdateBreakThroughPropertyText();
    void UpdateWearBtn();
    void UpdateQualityUpBtnStateAndBindEvent();
    void UpdateSkillInfo();
};

}  // namespace game
