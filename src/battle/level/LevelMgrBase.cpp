/*
 * Drives a stage as a chain of events and waits. Init binds the listeners, spawns the monsters,
 * picks the win rule and starts a one-second tick; ticks and deaths go to the rule, which calls
 * back DoGameWin or DoGameLose. The flags isGameWin and isGameLose let just the first decision
 * through. A win then runs in two delayed steps, service and window, while a loss opens its window
 * at once. A hero's death waits too, then leads to a revive offer or a loss.
 */
#include "battle/level/LevelMgrBase.h"

#include <algorithm>
#include <string>

#include "battle/GameData.h"
#include "battle/GameEffectMgr.h"
#include "battle/MonsterMgrBase.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelWinRuleCtrlAppointTimeAndAppointMonster.h"
#include "battle/level/LevelWinRuleCtrlAppointTimeToSurvial.h"
#include "battle/monster/MonsterBase.h"
#include "battle/ui/EntrustLoseWindow.h"
#include "battle/ui/EntrustWinWindow.h"
#include "battle/ui/LoseWindow.h"
#include "battle/ui/WinWindow.h"
#include "battle/ui/ReviveWindow.h"
#include "battle/ui/StageProgressBar.h"
#include "data/config/GameConfig.h"
#include "data/config/LevelConfig.h"
#include "data/config/SkillConfig.h"
#include "data/model/RoleData.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/GameEvent.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "framework/AnalysisMgr.h"
#include "framework/MainMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace game {

LevelMgrBase::~LevelMgrBase() = default;

void LevelMgrBase::Awake() { instance = this; }

void LevelMgrBase::OnDestroy() {
    // Leaving the battle right after a win (the pause window's exit, a scene switch) must not
    // lose the win: its service step runs now if its delay had not come yet.
    if (isGameWin && !winRecorded_) {
        DebugLogUtil::LogWarning("battle left before the win was recorded: recording it now");
        if (levelConfig && levelConfig->isMainStage() && AnalysisMgr::instance)
            AnalysisMgr::instance->UserPassStage(levelConfig->chapterId, levelConfig->levelId);
        // Just the service part is made up for: gameWinEvent, GameEvent::GameWin and the result
        // window are left out.
        RecordWin();
    }
    StopDelay(winServiceWait_);
    StopDelay(winWindowWait_);
    RemoveEvent();
    // A newer manager may have taken the slot in its Awake; clearing it unconditionally would wipe
    // that one out.
    if (instance == this) instance = nullptr;
}

// The eventsBound_ flag makes binding and removal repeatable: a second Init adds no second set of
// listeners, which would count a kill twice, and a destroy without Init removes nothing.
void LevelMgrBase::BindEvent() {
    if (eventsBound_) return;
    eventsBound_ = true;
    GameEvent::MonsterDie.AddListener(this, &LevelMgrBase::OnMonsterDie);
    GameEvent::HeroDie.AddListener(this, &LevelMgrBase::OnHeroDie);
    SvrEvent::UserLevelUp.AddListener(this, &LevelMgrBase::OnUserLevelUp);
}

void LevelMgrBase::RemoveEvent() {
    if (!eventsBound_) return;
    eventsBound_ = false;
    GameEvent::MonsterDie.RemoveListener(this, &LevelMgrBase::OnMonsterDie);
    GameEvent::HeroDie.RemoveListener(this, &LevelMgrBase::OnHeroDie);
    SvrEvent::UserLevelUp.RemoveListener(this, &LevelMgrBase::OnUserLevelUp);
}

// ---- opening ----------------------------------------------------------------

void LevelMgrBase::Init(std::shared_ptr<LevelConfig> levelConfig1) {
    BindEvent();
    // The service's current stage wins over the argument, which still sets the total time, the win
    // rule and the progress bar when given. With neither, Init stops here and the stage has no
    // rule and no clock.
    levelConfig = LevelSvr::instance().curLevelConfig ? LevelSvr::instance().curLevelConfig : levelConfig1;
    if (!levelConfig1) levelConfig1 = levelConfig;
    if (!levelConfig) {
        DebugLogUtil::LogError("LevelMgr Init: no level config");
        return;
    }
    levelMaxMonsterNum = levelCurMonsterNum =
        MonsterMgrBase::instance ? MonsterMgrBase::instance->CreateLevelAllMonster(*levelConfig)
                                 : static_cast<int>(levelConfig->GetMonsterDataList().size());
    UpdateRemainMonsterText();
    remainSec = levelConfig->time;
    totalSec = levelConfig1->time;
    // The rule must exist before the clock starts: a stage whose time is already out decides
    // at once, through the rule.
    if (levelConfig1->winRule == WinRule::SurvivalInAppointTime)
        levelWinRuleCtrl = std::make_unique<LevelWinRuleCtrlAppointTimeToSurvial>();
    else
        levelWinRuleCtrl = std::make_unique<LevelWinRuleCtrlAppointTimeAndAppointMonster>();
    // Has to follow UpdateRemainMonsterText: the survival rule puts its own text over the count
    // just written.
    levelWinRuleCtrl->UpdateData(this);
    StartCountDown();
    UpdateReward();
    UpdateRemainSecText();
    if (StageProgressBar* bar = stageProgressBar.Get()) bar->UpdateData(*levelConfig1);
    if (levelConfig->isMainStage() && AnalysisMgr::instance)
        AnalysisMgr::instance->NormalEnterStage(levelConfig->chapterId, levelConfig->levelId);
}

// Splits the stage reward into a share per monster for the coin text and the drop icons; RecordWin
// does not read these shares. Integer division with a floor of 1: 100 coins over 30 monsters give
// 3 each, 5 coins over 30 give 0, raised to 1. Needs levelMaxMonsterNum set first; with no
// monsters the share is 1 and nothing is divided by zero.
void LevelMgrBase::UpdateReward() {
    normalLevelWinGetReward = levelConfig ? levelConfig->GetLevelFinalReward() : std::vector<ItemData>{};
    eachMonsterReward.clear();
    eachMonsterRewardIdList.clear();
    for (const ItemData& item : normalLevelWinGetReward) {
        ItemData each = item.Clone();
        each.num = levelMaxMonsterNum > 0 ? item.num / levelMaxMonsterNum : 1;
        if (each.num <= 0) each.num = 1;
        eachMonsterRewardIdList.push_back(each.itemId);
        eachMonsterReward.push_back(std::move(each));
    }
}

// ---- clock ------------------------------------------------------------------

void LevelMgrBase::StartCountDown() {
    // A tick already waiting is dropped first, or two chains of ticks would each take a second
    // off.
    StopCountDown();
    if (remainSec <= 0) {
        DoTimeOver();
        return;
    }
    countDownCoroutine = StartWait(platform::Wait::ForSeconds(1), [this] { CountDownTick(); });
}

void LevelMgrBase::StopCountDown() { StopWait(countDownCoroutine); }

// Each tick arms the next one itself, so seconds can be added to remainSec between ticks, as a
// revive does. The handle is cleared first because its wait has already fired.
void LevelMgrBase::CountDownTick() {
    countDownCoroutine = {};
    remainSec -= 1;
    UpdateRemainSecText();
    // Comes before the time-over check, so at 0 seconds the survival rule fills the bar before it
    // wins.
    if (levelWinRuleCtrl) levelWinRuleCtrl->OnTimePass(remainSec, totalSec);
    if (remainSec <= 0) {
        DoTimeOver();
        return;
    }
    countDownCoroutine = StartWait(platform::Wait::ForSeconds(1), [this] { CountDownTick(); });
}

// Subclasses call this first and then add their own verdict; since the first decision is final,
// the rule's answer stands whenever it gave one.
void LevelMgrBase::DoTimeOver() {
    if (levelWinRuleCtrl) levelWinRuleCtrl->OnTimeOver();
}

void LevelMgrBase::OnMonsterAllDie() {
    if (levelWinRuleCtrl) levelWinRuleCtrl->OnAllMonsterDie();
}

// ---- HUD --------------------------------------------------------------------

std::string LevelMgrBase::RemainSecText(int remainSec) {
    // Negative time shows as zero. 75 gives 1:15 and 65 gives 1:05; from 9 down the text is
    // coloured and the format itself holds the leading zero, so 9 gives 0:09.
    const int sec = std::max(remainSec, 0);
    const int m = sec / 60, s = sec % 60;
    if (m == 0 && s <= 9) return Format("<color=#ff6600>{0}:0{1}</color>", {std::to_string(m), std::to_string(s)});
    return std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void LevelMgrBase::UpdateRemainSecText() {
    platform::Text* t = remainTimeText.Get();
    if (!t) return;
    t->text = RemainSecText(remainSec);
    const int sec = std::max(remainSec, 0);
    if (sec <= 9 && GameEffectMgr::instance) GameEffectMgr::instance->PlayBreathEffect(t->GetTransform(), nullptr, 1.7f);
}

void LevelMgrBase::UpdateRemainMonsterText() {
    if (platform::Text* t = monsterNumText.Get()) t->text = std::to_string(levelCurMonsterNum);
}

// The total is the coin share times the kills: 20 monsters with 13 left and 3 coins each show 21.
// Without a coin entry it shows 0.
void LevelMgrBase::UpdateGetItemDisplay() {
    platform::Text* t = getCoinText.Get();
    if (!t) return;
    int each = 0;
    for (const ItemData& item : eachMonsterReward) {
        if (item.itemId == ItemIdEnum::Coin) {
            each = item.num;
            break;
        }
    }
    t->text = std::to_string(each * (levelMaxMonsterNum - levelCurMonsterNum));
}

// ---- kills ------------------------------------------------------------------

void LevelMgrBase::OnMonsterDie(MonsterBase* monsterBase) {
    if (!monsterBase) return;
    // Summoned roles drop icons but do not count.
    if (monsterBase->roleType != RoleTypeEnum::CallRole && levelWinRuleCtrl) levelWinRuleCtrl->OnMonsterDie();
    if (!eachMonsterRewardIdList.empty() && GameEffectMgr::instance)
        GameEffectMgr::instance->PlayDropItemAndFadeOutEffect(monsterBase->GetTransform()->Position(),
                                                              eachMonsterRewardIdList, 0.45f, nullptr);
    // The rule must have lowered levelCurMonsterNum by now. The kill rule does, so the last of 10
    // kills gets here with 0; the survival rule leaves the count alone. A summoned role dying
    // later can get here again, which DoGameWin ignores.
    if (levelCurMonsterNum <= 0) OnMonsterAllDie();
}

// ---- outcome ----------------------------------------------------------------

platform::WaitHandle LevelMgrBase::Delay(float seconds, void (LevelMgrBase::*step)()) {
    // On the time manager's scaled waits (a pause holds them, a scene switch drops them); the
    // step does nothing once this manager is gone.
    platform::Ref<LevelMgrBase> self(this);
    auto run = [self, step] {
        if (LevelMgrBase* m = self.Get()) (m->*step)();
    };
    if (TimeMgr::instance) return TimeMgr::instance->DelayDo(seconds, std::move(run));
    return StartWait(platform::Wait::ForSeconds(seconds), std::move(run));
}

void LevelMgrBase::StopDelay(platform::WaitHandle& handle) { StopWait(handle); }

// Marks the win before any waiting, so a time-over or a death in the next half second cannot turn
// it into a loss. By default the service step follows after 0.5 s and the window 1 s after that.
void LevelMgrBase::DoGameWin() {
    if (isGameWin || isGameLose) return;
    isGameWin = true;
    StopCountDown();
    winServiceWait_ = Delay(0.5f, &LevelMgrBase::OnWinServiceStep);
}

void LevelMgrBase::OnWinServiceStep() {
    winServiceWait_ = {};
    if (winRecorded_) return;
    // Fired first so that a listener can still call SkipGameWinForTutorial: the flag is read
    // further down and again in OnWinWindowStep.
    gameWinEvent.Invoke();
    if (levelConfig && levelConfig->isMainStage() && AnalysisMgr::instance) {
        AnalysisMgr::instance->UserPassStage(levelConfig->chapterId, levelConfig->levelId);
        ReportSkillTime();
    }
    winWindowWait_ = Delay(gameWinDelayTime, &LevelMgrBase::OnWinWindowStep);
    RecordWin();
    // Without the win window there is no level-up window to hand out a level-up's diamonds.
    if (isSkipGameWinForTutorial && userLevelUpData) {
        UserSvr::instance().ReceiveUserLevelUpDiamondReward(userLevelUpData.get(), false);
        userLevelUpData.reset();
    }
    GameEvent::GameWin.Invoke();
}

void LevelMgrBase::RecordWin() {
    if (winRecorded_ || !levelConfig) return;
    // Set before the service call, so a path back into here while LevelWin runs cannot grant the
    // rewards twice.
    winRecorded_ = true;
    GameData::instance->levelWinGetItem = LevelSvr::instance().LevelWin(*levelConfig);
    if (MainMgr::instance) MainMgr::instance->lastGameResult = LastGameResult::Win;
}

void LevelMgrBase::OnWinWindowStep() {
    winWindowWait_ = {};
    if (isSkipGameWinForTutorial) return;
    ShowResultWindow(true);
    // The hero stops walking behind the window.
    if (HeroMain::instance) HeroMain::instance->curMoveCtrl = nullptr;
}

// Opens the window at once, with no service step and no waits. Closing the revive offer here makes
// a late answer in its window do nothing.
void LevelMgrBase::DoGameLose() {
    if (isGameLose || isGameWin) return;
    isGameLose = true;
    reviveOffered_ = false;
    StopCountDown();
    ShowResultWindow(false);
    if (levelConfig && levelConfig->isMainStage() && AnalysisMgr::instance) {
        AnalysisMgr::instance->MainStageLose(levelConfig->chapterId, levelConfig->levelId,
                                             UserSvr::instance().GetCurLevel());
        ReportSkillTime();
    }
    if (MainMgr::instance) MainMgr::instance->lastGameResult = LastGameResult::Lose;
}

void LevelMgrBase::ReportSkillTime() const {
    HeroMain* hero = HeroMain::instance;
    if (!hero || !AnalysisMgr::instance) return;
    std::vector<int> ids;
    // An empty slot still adds an entry, emptySkillId, so ids keeps one entry per slot in slot
    // order.
    for (const auto& skill : hero->curActiveSkillDataList)
        ids.push_back(skill && skill->skillConfig ? skill->skillConfig->skillId : GameConfig::emptySkillId);
    AnalysisMgr::instance->ReportUserSkillTime(ids, hero->activeSkillReleaseTimeList);
}

void LevelMgrBase::ShowResultWindow(bool isWin) {
    WindowMgr* windows = WindowMgr::instance;
    if (!windows) {
        DebugLogUtil::LogWarning(isWin ? "no window manager for the win window" : "no window manager for the lose window");
        return;
    }
    // An entrust stage takes its own windows only while a running task exists to fill them;
    // without one the error is logged and the ordinary win or lose window opens instead.
    if (levelConfig && levelConfig->levelType == LevelType::Entrust) {
        if (auto task = EntrustSvr::instance().GetCurRunningEntrustTaskData()) {
            if (isWin) {
                if (auto* w = windows->Show<EntrustWinWindow>()) w->UpdateData(task);
            } else if (auto* w = windows->Show<EntrustLoseWindow>()) {
                w->UpdateData(task);
            }
            return;
        }
        DebugLogUtil::LogError(isWin ? "DoGameWin error, entrust task data is null"
                                     : "DoGameLose error, entrust task data is null");
    }
    if (isWin) {
        if (auto* w = windows->Show<WinWindow>()) w->UpdateData(userLevelUpData);
    } else {
        windows->Show<LoseWindow>();
    }
}

// ---- hero death and revive --------------------------------------------------

void LevelMgrBase::OnHeroDie() { Delay(gameWinDelayTime + 0.5f, &LevelMgrBase::AfterHeroDie); }

// Runs gameWinDelayTime plus 0.5 s after the death, 1.5 s by default. Nothing here stops the clock
// meanwhile, so the stage may have ended by then. After a used revive a death is a loss; before
// that an entrust stage gets the offer, and other stages get it only while normal revives remain.
void LevelMgrBase::AfterHeroDie() {
    if (isGameOver()) return;
    const bool entrust = levelConfig && levelConfig->levelType == LevelType::Entrust;
    if (hasRevive || (!entrust && !BattleSvr::instance().HasNormalStageRemainReviveTimes())) {
        DoGameLose();
        return;
    }
    ShowReviveWindow();
}

void LevelMgrBase::ShowReviveWindow() {
    if (isGameOver()) return;
    reviveOffered_ = true;
    ReviveWindow* window = WindowMgr::instance ? WindowMgr::instance->Show<ReviveWindow>() : nullptr;
    if (!window) return;
    // The window may outlive this manager, so its callbacks hold a Ref and check it first.
    platform::Ref<LevelMgrBase> self(this);
    window->UpdateData(
        [self] {
            if (LevelMgrBase* m = self.Get()) m->ConfirmRevive();
        },
        [self] {
            if (LevelMgrBase* m = self.Get()) m->RefuseRevive();
        });
}

void LevelMgrBase::ConfirmRevive() {
    // A stage that ended while the window was open keeps its end and the day's revives.
    if (isGameOver() || !reviveOffered_) return;
    // Closed before anything is spent, so a second press cannot use up another revive.
    reviveOffered_ = false;
    const bool entrust = levelConfig && levelConfig->levelType == LevelType::Entrust;
    if (!entrust) BattleSvr::instance().NormalStateRevive();
    hasRevive = true;
    DoRevive();
}

// Needs no check for a finished stage: DoGameLose ignores the call after a win.
void LevelMgrBase::RefuseRevive() {
    if (!reviveOffered_) return;
    reviveOffered_ = false;
    DoGameLose();
}

void LevelMgrBase::DoRevive() {
    if (HeroMain::instance) HeroMain::instance->Revive();
    if (levelWinRuleCtrl) levelWinRuleCtrl->OnRevive();
}

void LevelMgrBase::OnUserLevelUp(const UserLevelUpData& data) { userLevelUpData = std::make_shared<UserLevelUpData>(data); }

}  // namespace game
