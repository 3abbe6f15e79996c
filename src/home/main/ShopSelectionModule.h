#pragma once
// The daily selections: three goods redrawn by the shop service every 7200 s, a countdown to
// that redraw, and an advert refresh with its cooldown after each success.
#include <array>
#include <string>

#include "home/common/IGetRemainTime.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class RemainTimeCountDownText;
class ShopSelectionItem;

class ShopSelectionModule : public platform::Component, public IGetRemainTime {
public:
    static constexpr const char* kTemplatePath = "Prefab/Shop/ShopSelectionModule";
    static constexpr int kCellCount = 3;

    std::array<platform::Ref<ShopSelectionItem>, kCellCount> selectionItems;
    platform::Ref<platform::Button> adRefreshBtn;
    platform::Ref<platform::Text> adRefreshBtnText;
    std::string originAdRefreshBtnTextStr;
    platform::Ref<platform::Button> adCdBtn;
    platform::Ref<platform::Text> adCdBtnText;
    platform::Ref<platform::GameObject> noAdTimeText;
    platform::Ref<platform::Text> remainTimeText;
    platform::Ref<RemainTimeCountDownText> remainTimeCountDownText;
    // The pending step of the cooldown-label routine; empty when none runs.
    platform::WaitHandle cdLabelRoutine;

    ShopSelectionModule() { SetWantsUpdate(false); }

    void Init();
    void UpdateBtn();
    int GetRemainTime() override;
    void IntervalUpdateBtnRemainTimeText();
    void OnAdRefreshBtnClick();
    void OnCdRefreshBtnClick() {}
    void OnNoAdRefreshBtnClick() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
