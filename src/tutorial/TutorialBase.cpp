/*
 * Carries what scripted tutorials share: StartTutorial makes this one the manager's running
 * tutorial, and EndTutorial or OnDestroy undoes that and drops its listeners. The mask and tap
 * helpers pass through to the manager, while TakeOverBattle and DropChestThen work on the battle
 * now running. Listeners are keyed by this object and one tag, so setting one again replaces the
 * last.
 */
#include "tutorial/TutorialBase.h"

#include "battle/GameEffectMgr.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/GameEvent.h"
#include "framework/AnalysisMgr.h"
#include "framework/DelayUtil.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {
// The chest lands this far ahead of the hero, a little below its feet.
constexpr platform::Vec3 kChestOffset{3, -0.6f, 0};
}  // namespace

void TutorialBase::StartTutorial(int chapterId1, int stageId1) {
    chapterId = chapterId1;
    stageId = stageId1;
    TutorialMgr::instance().SetRunning(this);
}

void TutorialBase::EndTutorial() {
    TutorialMgr& mgr = TutorialMgr::instance();
    DropListeners();
    endsAtHomeEntry_ = false;
    platform::Destroy(GetGameObject());
    mgr.SetRunning(nullptr);
    mgr.HideMask();
    // A tap still awaited would leave the full-screen catcher over the whole game.
    if (mgr.IsWaitingForTapOf(this)) mgr.ResetFullScreenBtn();
}

void TutorialBase::ShowMask(float a) { TutorialMgr::instance().ShowMask(a); }

void TutorialBase::HideMask() { TutorialMgr::instance().HideMask(); }

void TutorialBase::BindFullScreenBtnClickAndShow(Action action) {
    TutorialMgr::instance().BindFullScreenBtnClickAndShow(this, std::move(action));
}

void TutorialBase::OnSceneSwitch(std::function<void(SceneEnum)> fn) {
    GameEvent::SceneSwitch.RemoveListener(this, "tutorial");
    GameEvent::SceneSwitch.AddListener(this, "tutorial", std::move(fn));
}

void TutorialBase::StopSceneSwitch() { GameEvent::SceneSwitch.RemoveListener(this, "tutorial"); }

// Hooks only the battle that exists at the call; with none, it logs and `onWin` never runs.
void TutorialBase::TakeOverBattle(Action onWin) {
    LevelMgrBase* level = LevelMgrBase::instance;
    if (!level) {
        DebugLogUtil::LogError("tutorial: no battle to take over");
        return;
    }
    level->SkipGameWinForTutorial();
    level->gameWinEvent.RemoveListener(this, "tutorial");
    level->gameWinEvent.AddListener(this, "tutorial", [this, onWin = std::move(onWin)] {
        // Cleared before the callback, so that whatever `onWin` starts already sees the battle as
        // won.
        BattleWon();
        if (onWin) onWin();
    });
}

void TutorialBase::DropChestThen(Action then) {
    HeroMain* hero = HeroMain::instance;
    if (hero) hero->StopMoveAndStandForTutorial();
    // A hero at (10, 2, 0) puts the chest at (13, 1.4, 0); without a hero the offset counts from
    // the origin.
    const platform::Vec3 pos = (hero ? hero->GetTransform()->Position() : platform::Vec3{}) + kChestOffset;
    // The chest may land after this tutorial is gone, so the callback holds a Ref and does nothing
    // once it is empty.
    platform::Ref<TutorialBase> self(this);
    auto landed = [self, then = std::move(then)] {
        if (self) DelayUtil::DelayToDo(self.Get(), 0.7f, then);
    };
    if (!GameEffectMgr::instance) {
        DebugLogUtil::LogError("tutorial: no effect manager to drop the chest");
        // Without the effect the chest counts as landed at once, so the tutorial still reaches its
        // final panel instead of hanging.
        landed();
        return;
    }
    GameEffectMgr::instance->TutorialC1L1DropChest(pos, std::move(landed));
}

void TutorialBase::Report(Step step) {
    if (AnalysisMgr::instance) (AnalysisMgr::instance->*step)();
}

void TutorialBase::DropListeners() {
    StopSceneSwitch();
    if (LevelMgrBase::instance) LevelMgrBase::instance->gameWinEvent.RemoveListenersOf(this);
}

void TutorialBase::OnDestroy() {
    DropListeners();
    TutorialMgr& mgr = TutorialMgr::instance();
    // Gone without answering its tap: the catcher must not stay over the game.
    if (mgr.IsWaitingForTapOf(this)) mgr.ResetFullScreenBtn();
    // Checked first, because another tutorial may be the running one by now and must keep its
    // place.
    if (mgr.Running() == this) mgr.SetRunning(nullptr);
}

}  // namespace game
