#pragma once
// A monster's intelligence: every frame it walks the monster towards the hero, attacks, waits
// for the attack's cooldown or casts a skill whose distance condition holds; once alerted it
// checks the HP-triggered skills every 0.3 s. Noticing the hero alerts the monsters within 2.
#include <memory>
#include <vector>

#include "data/config/SkillConfig.h"
#include "platform/scene/Wait.h"

namespace game {

class MonsterBase;

// Held shared by its monster; the waits it starts on the monster end with it (a replaced AI
// cancels them).
class MonsterSimpleAI : public std::enable_shared_from_this<MonsterSimpleAI> {
public:
    using SkillList = std::vector<std::shared_ptr<NewSkillData>>;
    ~MonsterSimpleAI();

    MonsterBase* monster = nullptr;
    std::shared_ptr<SkillList> skillDataList;  // the monster's own active-skill list
    bool hasFoundEnemy = false;
    SkillList delayCountingReleaseSkills;
    platform::WaitHandle hpSkillCheckRoutine;

    static constexpr float kAlertRange = 2;
    static constexpr float kHpCheckInterval = 0.3f;

    void BindEvent();
    void RemoveEvent();
    void CheckIsAtk();
    void CheckHasFoundEnemy();
    void OnMonsterGetHurt(float damage);
    void OnMonsterFoundHero(MonsterBase* target);
    void EnterVigilanceState();
    void TryStartIntervalCheckIsNeedToReleaseSkill();
    void TryReleaseDistanceTypeSkill(const std::shared_ptr<NewSkillData>& skill);
    bool ReleaseSkill(const std::shared_ptr<NewSkillData>& skill);

private:
    void IntervalCheckIsNeedToReleaseSkill();
    bool bound_ = false;
    // The pending wait of each entry of delayCountingReleaseSkills, at the same place.
    std::vector<platform::WaitHandle> delayCountingWaits_;
};

}  // namespace game
