#include "tutorial/TutorialBase.h"

#include "platform/scene/GameObject.h"
#include "tutorial/TutorialMgr.h"

namespace game {

void TutorialBase::StartTutorial(int chapterId1, int stageId1) {
    chapterId = chapterId1;
    stageId = stageId1;
    TutorialMgr::instance().SetIsIntutorial(true);
}

void TutorialBase::EndTutorial() {
    TutorialMgr& mgr = TutorialMgr::instance();
    platform::Destroy(GetGameObject());
    mgr.SetIsIntutorial(false);
    mgr.HideMask();
    // A tap still awaited would leave the full-screen catcher over the whole game.
    if (mgr.IsWaitingForTapOf(this)) mgr.ResetFullScreenBtn();
}

void TutorialBase::ShowMask(float a) { TutorialMgr::instance().ShowMask(a); }

void TutorialBase::HideMask() { TutorialMgr::instance().HideMask(); }

void TutorialBase::BindFullScreenBtnClickAndShow(Action action) {
    TutorialMgr::instance().BindFullScreenBtnClickAndShow(this, std::move(action));
}

void TutorialBase::OnDestroy() {
    // Gone without answering its tap: the catcher must not stay over the game.
    if (TutorialMgr::instance().IsWaitingForTapOf(this)) TutorialMgr::instance().ResetFullScreenBtn();
}

}  // namespace game
