#pragma once
// The role detail tab: the hero model dressed in the worn pieces, the three worn cells, five
// main properties as a battle would start with them, a detail board of ten properties, and the
// equipment board with the worn pieces marked. A cell opens the equipment detail window, whose
// wear button changes the worn piece; the page then redraws what depends on it.
#include <memory>

#include "data/model/EqData.h"
#include "data/model/RoleStateValueMgr.h"
#include "home/common/EqUiItem.h"
#include "home/main/IShowAndHide.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class EqDisplayBoardForHeroDetailPage;
class HeroAnimationCtrl;

class RoleDetailPage : public platform::Component, public IHandleEqUiItemBeClick, public IShowAndHide {
public:
    static constexpr const char* kTemplatePath = "Prefab/RoleDetail/RoleDetailPage";
    template <class T>
    using Ref = platform::Ref<T>;

    Ref<HeroAnimationCtrl> heroDisplay;
    Ref<platform::Text> maxHpText, adAtkText, adDefenceText, apAtkText, apDefenceText;
    Ref<EqUiItem> weaponEqUiItem, armorEqUiItem, subWeaponEqUiItem;
    std::shared_ptr<WeaponData> weaponData;
    std::shared_ptr<ArmorData> armorData;
    std::shared_ptr<SubWeaponData> subWeaponData;
    std::unique_ptr<RoleStateValueMgr> roleStateValueMgr;
    Ref<EqDisplayBoardForHeroDetailPage> eqDisplayBoard;
    Ref<platform::Button> fullScreenBtn;
    Ref<platform::Button> propertyDetailBtn;
    Ref<platform::GameObject> detailPropertyBoard;
    Ref<platform::Text> detailHpText, detailAdAtkText, detailAdDefenceText, detailApAtkText, detailApADefenceText, detailDodgeText,
        detailCritRateText, detailCritEffectext, detailToughnessText, detailDamageReduceRateText;
    bool hasInit = false;

    RoleDetailPage() { SetWantsUpdate(false); }

    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;
    void Show() override;
    void Hide() override;

    void Init();
    void UpdateData();
    void BindEvent();
    void UpdateEqData();
    void UpdateStateValue();
    void UpdateSimpleProperty();
    void UpdateEqUiItem();
    void UpdateEqDisplayBoardSelectingEq();
    void UpdateHeroDisplay();
    void OnEqSelect(std::shared_ptr<EqData> eqData);
    void OnEqDetailWindowWearBtnClick(std::shared_ptr<EqData> eqData);
    void OnEqStronger(std::shared_ptr<EqData> eqData);
    void OnPropertyDetailBtnClick();
    void OnFullScreenBtnClick();

protected:
    void OnDestroy() override;
};

}  // namespace game
