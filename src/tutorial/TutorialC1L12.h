#pragma once
// Stage 1-12: weapon restraint on the battle-prepare page. The player is given the light sword
// if it has none, the page's monster preview, the restraint window and the two restraint hint
// buttons are explained one tap at a time, the sword is worn and the battle started from copies;
// the won battle ends with the tutorial chest. The battle is taken once: lost or left, the
// tutorial ends at the return home and starts again.
#include <memory>

#include "battle/ui/RestraintWindow.h"
#include "home/common/EqUiItem.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "tutorial/TutorialBase.h"

namespace game {

class TutorialC1L12 : public TutorialBase, public IHandleEqUiItemBeClick {
public:
    static constexpr const char* kTemplatePath = "Prefab/Tutorial/TutorialC1L12";

    platform::Ref<platform::GameObject> step1, step2, step3, step4, step5, step6, step7, step9;
    platform::Ref<platform::GameObject> step5LeftBtn, step5RightBtn;
    platform::Ref<EqUiItem> step6EqUiItem;
    platform::Ref<platform::Button> step7Btn;
    platform::Ref<RestraintWindow> restrainWindow;
    platform::Ref<EqUiItem> firstLightWeaponEqUiItem;

    void StartTutorial(int chapterId1, int stageId1) override;
    // The light-weapon copy was pressed.
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;
    void DoStep7();

protected:
    void OnDestroy() override;

private:
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void OnStartCopy();
    void OnBattle();
    void Step8();
    void Step9();
};

}  // namespace game
