#pragma once
// Stage 1-7: the won battle goes home without its win window, and the tutorial leads the player
// to the equipment tab, the newcomer sword and the one-click enhance of its panel. Every attempt
// at the stage is taken over until one is won.
#include <memory>

#include "home/common/EqUiItem.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "tutorial/TutorialBase.h"

namespace game {

class TutorialC1L7 : public TutorialBase, public IHandleEqUiItemBeClick {
public:
    static constexpr const char* kTemplatePath = "Prefab/Tutorial/TutorialC1L7";

    platform::Ref<platform::GameObject> step1, step2, step3;
    platform::Ref<platform::Button> step1EqPageBtn;
    platform::Ref<EqUiItem> step2EqUiItem;
    platform::Ref<EqUiItem> step3EqUiItem;
    platform::Ref<platform::Button> step3OnClickEnhanceBtn;
    // The enhance page's own cell of the sword, found when step 2 runs.
    platform::Ref<EqUiItem> newerSwordEqUiItem;

    void StartTutorial(int chapterId1, int stageId1) override;
    // The enhance lesson is all at home: it starts again from its first step.
    void ResumeAfterWonBattle(int chapterId1, int stageId1) override;
    // The sword copy was pressed.
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;

private:
    void OnWin();
    void Step1();
    void Step2();
    void OnOneClickCopy();
};

}  // namespace game
