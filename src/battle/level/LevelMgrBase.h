#pragma once
// Runs one stage from the battle's start to its outcome: spawns the monsters through the monster
// registry, counts the time down in whole seconds on scaled time, counts the kills, shows the
// coins earned and drops the per-kill icons, decides win or loss through the stage's win rule,
// offers one revive, hands a win to the stage service half a second later and opens the result
// windows. The HUD fields are set by the scene and may be missing.
#include <memory>
#include <vector>

#include "battle/level/ILevelWinRuleCtrl.h"
#include "data/model/ItemData.h"
#include "data/svr/UserLevelUpData.h"
#include "foundation/Event.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace game {

class LevelConfig;
class MonsterBase;
class StageProgressBar;

class LevelMgrBase : public platform::Component {
public:
    static inline LevelMgrBase* instance = nullptr;

    platform::Ref<platform::Text> monsterNumText;
    platform::Ref<platform::Text> remainTimeText;
    platform::Ref<platform::Text> getCoinText;
    platform::Ref<platform::GameObject> getCoinContainer;
    platform::Ref<StageProgressBar> stageProgressBar;
    int levelMaxMonsterNum = 0;
    int levelCurMonsterNum = 0;
    int remainSec = 0;
    int totalSec = 0;
    std::vector<ItemData> eachMonsterReward;
    std::vector<int> eachMonsterRewardIdList;
    std::vector<ItemData> normalLevelWinGetReward;
    // Half a second after a win, before the rewards are granted; tutorials listen.
    Event<> gameWinEvent;
    std::shared_ptr<LevelConfig> levelConfig;
    std::unique_ptr<ILevelWinRuleCtrl> levelWinRuleCtrl;
    std::shared_ptr<UserLevelUpData> userLevelUpData;  // the last level-up seen in this battle
    bool hasRevive = false;
    float gameWinDelayTime = 1;
    bool isSkipGameWinForTutorial = false;
    platform::WaitHandle countDownCoroutine;
    bool isGameWin = false;
    bool isGameLose = false;

    LevelMgrBase() { SetWantsUpdate(false); }
    ~LevelMgrBase() override;

    virtual void DoTimeOver();
    virtual void OnMonsterAllDie();

    // Opens the stage; the battle start-up calls it once.
    void Init(std::shared_ptr<LevelConfig> levelConfig1);
    bool isGameOver() const { return isGameWin || isGameLose; }
    // The first decision is final: each does nothing once the stage is won or lost.
    void DoGameWin();
    void DoGameLose();
    // No win window: the tutorial runs its own steps from gameWinEvent.
    void SkipGameWinForTutorial() { isSkipGameWinForTutorial = true; }
    // The revive window's two answers. Each does nothing unless an offer is open and the stage
    // is still running.
    void ConfirmRevive();
    void RefuseRevive();
    void StartCountDown();
    void StopCountDown();

    void UpdateRemainMonsterText();
    void UpdateRemainSecText();
    void UpdateGetItemDisplay();
    void UpdateReward();
    void ShowReviveWindow();

    void OnMonsterDie(MonsterBase* monsterBase);
    void OnHeroDie();
    void OnUserLevelUp(const UserLevelUpData& data);

    // The remaining-time text for a number of seconds.
    static std::string RemainSecText(int remainSec);
    // Whether the win's service step (LevelSvr.LevelWin) has run.
    bool HasRecordedWin() const { return winRecorded_; }
    bool IsReviveOffered() const { return reviveOffered_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void BindEvent();
    void RemoveEvent();

private:
    void CountDownTick();
    void AfterHeroDie();
    void DoRevive();
    void OnWinServiceStep();
    void OnWinWindowStep();
    // The stage service's part of a win: rewards, progress, save and report, the battle record.
    void RecordWin();
    void ShowResultWindow(bool isWin);
    void ReportSkillTime() const;
    platform::WaitHandle Delay(float seconds, void (LevelMgrBase::*step)());
    void StopDelay(platform::WaitHandle& handle);

    platform::WaitHandle winServiceWait_;
    platform::WaitHandle winWindowWait_;
    bool winRecorded_ = false;
    bool reviveOffered_ = false;
    bool eventsBound_ = false;
};

}  // namespace game
