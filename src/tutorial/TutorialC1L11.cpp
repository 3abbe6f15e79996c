#include "tutorial/TutorialC1L11.h"

#include "battle/hero/HeroMain.h"
#include "data/svr/TutorialSvr.h"
#include "framework/DelayUtil.h"
#include "framework/MainMgr.h"
#include "framework/TimeMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace game {

void TutorialC1L11::StartTutorial(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    // Kept until a win: a lost attempt is followed by another one to take over.
    OnSceneSwitch([this](SceneEnum scene) {
        if (scene != SceneEnum::Game) return;
        DelayUtil::DelayToDo(this, 0.1f, [this] { TakeOverBattle([this] { OnWin(); }); });
    });
}

void TutorialC1L11::OnWin() {
    StopSceneSwitch();
    EndTutorial();
    TutorialSvr::instance().RecordTutorialHasPass(chapterId, stageId);
    if (HeroMain::instance) HeroMain::instance->StopMoveAndStandForTutorial();
    // The tutorial is gone by then: the wait is the time manager's, which the battle scene keeps.
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(kGoHomeDelay, [] {
            if (MainMgr::instance) MainMgr::instance->GoHome(nullptr);
        });
}

namespace {
void BuildTutorialC1L11(platform::GameObject& root) { root.AddComponent<TutorialC1L11>(); }
REGISTER_TEMPLATE(TutorialC1L11::kTemplatePath, true, BuildTutorialC1L11);
}  // namespace

}  // namespace game
