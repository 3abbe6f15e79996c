#pragma once
// The enhance sub-page of the equipment tab: the player's equipment board, and the enhance
// panel for the piece picked on it. The tutorials reach it through `instance`.
#include <memory>

#include "data/model/EqData.h"
#include "home/common/EqUiItem.h"
#include "home/equipment/EqDisplayBoard.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace game {

class EqEnhanceProperty;

class EqEnhancePage : public platform::Component, public IHandleEqUiItemBeClick {
public:
    static inline EqEnhancePage* instance = nullptr;

    platform::Ref<EqDisplayBoardForEqEnhancePage> eqDisplayBoardForEqEnhancePage;
    platform::Ref<platform::GameObject> tips;
    // Here the panel's own cell: one large cell of the picked piece on screen.
    platform::Ref<EqUiItem> eqUiItem;
    // Here the panel's enhance button, so it does what that button does (and the hint that
    // leads to it lands on the button the player sees).
    platform::Ref<platform::Button> confirmBtn;
    std::shared_ptr<EqData> curSelectEq;
    bool hasInit = false;
    platform::Ref<platform::Button> infoBtn;
    platform::Ref<platform::GameObject> uiTips;
    platform::Ref<EqEnhanceProperty> eqEnhanceProperty;

    EqEnhancePage() { SetWantsUpdate(false); }

    void Init();
    void OnEqSelect(std::shared_ptr<EqData> eqData);
    void CancelSelectEq();
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;
    void OnEqRecast(std::shared_ptr<EqData> eqData);
    void OnEqEnhance();
    EqUiItem* GetNewerSwordForTutorial();
    void TryShowFingerInTutorial();

protected:
    void Awake() override { instance = this; }
    void OnDisable() override { CancelSelectEq(); }
    void OnDestroy() override;
};

}  // namespace game
