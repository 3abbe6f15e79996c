#pragma once
// Stage 1-1: from the home page into the first battle, the battle screen explained while it is
// paused, skill button 1 pressed when the first monster is in reach, and after the win the chest
// and the way home.
#include <array>
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialBase.h"

namespace game {

class MonsterBase;

class TutorialC1L1 : public TutorialBase {
public:
    static constexpr const char* kPrefabPath = "Prefab/Tutorial/TutorialC1L1";

    platform::Ref<platform::GameObject> step1, step2, step3, step4, step6;
    platform::Ref<platform::Button> step2Btn;
    platform::Ref<platform::GameObject> step3Pause, step3Time, step3MonsterNum, step3Mp, step3SkillMp;
    platform::Ref<platform::Text> step3MonsterNumText;
    platform::Ref<platform::Text> step3MpText;
    platform::Ref<platform::GameObject> step4SkillBtnGameobj;
    platform::Ref<platform::Button> step4SkillBtn;

    // Wants frames for its reach check.
    TutorialC1L1() { SetWantsUpdate(true); }

    void StartTutorial(int chapterId1, int stageId1) override;

    // "{0}" of the MP caption: the whole seconds one MP takes, halves to the even neighbour.
    static std::string MpSecondsText(float curMpRecoverSpeed);

protected:
    // The reach check, once the explanation is over.
    void Update() override;
    void OnDestroy() override;

private:
    void Step1();
    void Step2();
    void Step3();
    void ShowStep3Callouts();
    void Step4(MonsterBase* monster);
    void OnStep4SkillBtnClick();
    void Step5();
    void Step6();
    void RaiseAboveMask(bool raised);

    bool reachCheck_ = false;
    platform::Ref<MonsterBase> step4Monster_;
    // The skeletons lifted above the mask in step 4 and the sorting order each had before.
    struct Lifted {
        platform::Ref<platform::SkeletonAnimation> skeleton;
        int order = 0;
    };
    std::array<Lifted, 2> lifted_{};
    std::string mpFormat_;  // step3MpText as the template wrote it
};

}  // namespace game
