#pragma once
// Stage 1-2: the newcomer armour worn on the battle-prepare page, then, after the hero is first
// hit in the battle and has landed, skill button 2 pressed while the battle waits.
#include <memory>

#include "home/common/EqUiItem.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "tutorial/TutorialBase.h"

namespace game {

class RoleStateValueMgr;

class TutorialC1L2 : public TutorialBase, public IHandleEqUiItemBeClick {
public:
    static constexpr const char* kPrefabPath = "Prefab/Tutorial/TutorialC1L2";

    platform::Ref<platform::GameObject> step1, step3;
    platform::Ref<EqUiItem> armorEqUiItem;
    platform::Ref<platform::GameObject> step3SkillBtnContainer;
    platform::Ref<platform::Button> step3SkillBtn;
    platform::Ref<platform::Image> step3SkillBtnImg;
    bool tutorialHasEnd = false;

    // Wants frames for its air check.
    TutorialC1L2() { SetWantsUpdate(true); }

    void StartTutorial(int chapterId1, int stageId1) override;
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnShowBattlePreparePage();
    void Step1();
    void OnPrepareStartBtnClick();
    void OnBattleScene();
    void OnHeroGetHurt(float damage);
    void Step3();
    void OnStep3SkillBtnClick();
    void OnGameWin();
    // Ends once, by the skill press or by the win, whichever comes first.
    void EndOnce();
    void DropOwnListeners();

    platform::Ref<EqUiItem> realArmorCell_;
    platform::Ref<platform::Button> prepareStartBtn_;
    std::weak_ptr<RoleStateValueMgr> heroStore_;
    int airCheckFrames_ = -1;  // -1: off; 0: its first frame, skipped
};

}  // namespace game
