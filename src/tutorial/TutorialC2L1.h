#pragma once
// Stage 2-1: the entrust board. The won battle of 2-1 pauses for two explanations and goes
// home; the tutorial then leads through the activity tab, its entrust button and the entrust
// window (offered tab, accepting the first task, accepted tab, going to fight it) and ends on
// the battle-prepare page of that task. Every attempt at the stage is taken over until one is
// won. The rows pointed at are copies whose buttons carry no listener of their own: only the
// real rows act.
#include "home/main/EntrustTaskWindow.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "tutorial/TutorialBase.h"

namespace game {

class TutorialC2L1 : public TutorialBase {
public:
    static constexpr const char* kTemplatePath = "Prefab/Tutorial/TutorialC2L1";

    platform::Ref<platform::GameObject> step2, step3, step4, step5, step6, step7, step8, step9;
    platform::Ref<platform::Button> step4ActivityBtn;
    platform::Ref<platform::Button> step5EntrustBtn;
    platform::Ref<platform::Button> step6UnReceiveBtn;
    platform::Ref<platform::Button> step8ReceivedBtn;
    platform::Ref<EntrustTaskWindow> entrustTaskWindow;

    void StartTutorial(int chapterId1, int stageId1) override;
    // The entrust lesson at home (from the activity tab on) starts again.
    void ResumeAfterWonBattle(int chapterId1, int stageId1) override;

private:
    void OnWin();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void Step7();
    void Step8();
    void Step9();
    void OnGoCopy();
    // A copy of a row of the window under `panel`, at the row's place, its buttons silent.
    template <class Row>
    Row* CopyRow(const EntrustTaskWindow::TemplatePtr& prefab, Row* real, platform::GameObject* panel);
};

}  // namespace game
