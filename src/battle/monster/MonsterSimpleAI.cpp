/*
 * Decides when its monster attacks, casts or becomes alert. CheckIsAtk goes by distance: within
 * detection range it may start one distance skill, then attacks or returns to vigilance. Events do
 * the rest: getting hurt, or a nearby monster finding the hero, alerts the monster and starts a
 * repeating check for HP skills. Both paths end in ReleaseSkill, which takes skills that may not
 * repeat out of the list shared with the monster. The monster and its store must be set before
 * BindEvent, or the hurt event is not heard.
 */
#include "battle/monster/MonsterSimpleAI.h"

#include <algorithm>
#include <cmath>

#include "battle/monster/MonsterBase.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/ClassExpond.h"
#include "foundation/GameEvent.h"
#include "framework/DelayUtil.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {
std::shared_ptr<MonsterSkillCondition> Condition(const std::shared_ptr<NewSkillData>& skill) {
    if (!skill || !skill->skillConfig) return nullptr;
    return SkillConfigExpond::GetMonsterSkillConditions(*skill->skillConfig);
}
}  // namespace

MonsterSimpleAI::~MonsterSimpleAI() {
    RemoveEvent();
    // Its waits on the monster hold this AI by plain pointer (a weak one would allocate on each
    // round): a replaced AI takes them with it.
    if (platform::Engine* e = platform::Engine::TryCurrent()) {
        if (hpSkillCheckRoutine) e->CancelWait(hpSkillCheckRoutine.Id());
        for (const platform::WaitHandle& w : delayCountingWaits_)
            if (w) e->CancelWait(w.Id());
    }
}

void MonsterSimpleAI::BindEvent() {
    if (!monster || bound_) return;
    bound_ = true;
    if (monster->roleStateValueMgr)
        monster->roleStateValueMgr->roleGetHurtEvent.AddListener(this, "OnMonsterGetHurt",
                                                                 [this](float d) { OnMonsterGetHurt(d); });
    GameEvent::monsterFoundHeroEvent.AddListener(this, "OnMonsterFoundHero",
                                                 [this](MonsterBase* m) { OnMonsterFoundHero(m); });
}

// Has to run while the monster still holds the store it was bound to, since the listener is looked
// up through it.
void MonsterSimpleAI::RemoveEvent() {
    if (!bound_) return;
    bound_ = false;
    GameEvent::monsterFoundHeroEvent.RemoveListenersOf(this);
    if (monster && monster->roleStateValueMgr) monster->roleStateValueMgr->roleGetHurtEvent.RemoveListenersOf(this);
}

void MonsterSimpleAI::CheckIsAtk() {
    MonsterBase* m = monster;
    if (!m || !m->roleStateValueMgr) return;
    const RoleStateValueMgr& store = *m->roleStateValueMgr;
    if (!m->CheckIsHeroInDistance(store.curDetectDistance)) return;
    CheckHasFoundEnemy();
    if (skillDataList) {
        // The first distance skill in range takes the turn, whether or not it is cast, so the
        // order of the list sets the priority.
        for (const auto& skill : *skillDataList) {
            auto c = Condition(skill);
            if (!c || c->type != MonsterSkillConditionsType::Distance || !m->CheckIsHeroInDistance(c->value1)) continue;
            auto keep = skill;  // the cast may drop it from the list
            TryReleaseDistanceTypeSkill(keep);
            break;
        }
    }
    if (m->CheckIsHeroInDistance(m->roleStateValueMgr->curAtkDistance))
        m->DoAtk();
    else
        m->SwitchState(MonsterStateEnum::Vigilance);
}

void MonsterSimpleAI::CheckHasFoundEnemy() {
    if (hasFoundEnemy || !monster) return;
    // Set before the event, so a listener that leads back here does not fire it a second time.
    hasFoundEnemy = true;
    monster->foundEnemyEvent.Invoke();
}

void MonsterSimpleAI::OnMonsterGetHurt(float /*damage*/) {
    EnterVigilanceState();
    CheckHasFoundEnemy();
}

void MonsterSimpleAI::OnMonsterFoundHero(MonsterBase* target) {
    // A monster ignores its own find. Only x counts below: at 5 and 6.8 the gap is 1.8 and this
    // one is alerted.
    if (!target || target == monster || !monster || !monster->GetGameObject() || !target->GetGameObject()) return;
    const float dx = std::fabs(target->GetTransform()->Position().x - monster->GetTransform()->Position().x);
    if (dx <= kAlertRange) EnterVigilanceState();
}

void MonsterSimpleAI::EnterVigilanceState() {
    if (!monster) return;
    monster->SwitchState(MonsterStateEnum::Vigilance);
    TryStartIntervalCheckIsNeedToReleaseSkill();
}

void MonsterSimpleAI::TryStartIntervalCheckIsNeedToReleaseSkill() {
    // The handle of the pending wait also tells that the check is running, so repeated alerts do
    // not start another. The first check is made at once, not after the interval.
    if (hpSkillCheckRoutine || !monster) return;
    IntervalCheckIsNeedToReleaseSkill();
}

void MonsterSimpleAI::IntervalCheckIsNeedToReleaseSkill() {
    MonsterBase* m = monster;
    hpSkillCheckRoutine = {};
    if (!m || m->IsDie() || !m->roleStateValueMgr) return;
    if (skillDataList) {
        // Goes by index and copies the pointer, because ReleaseSkill may erase the entry from this
        // very list.
        for (size_t i = 0; i < skillDataList->size(); ++i) {
            auto skill = (*skillDataList)[i];
            auto c = Condition(skill);
            if (!c || c->type != MonsterSkillConditionsType::Hp) continue;
            const RoleStateValueMgr& store = *m->roleStateValueMgr;
            const float d =
                ClassExpond::IsEqual0(c->value2) ? m->GetPropertyByType(PropertyTypeEnum::AtkDistance) : c->value2;
            const float ratio = store.curMaxHp > 0 ? store.curHp / store.curMaxHp : 0;
            // The HP share must be below value1: with 0.5, a monster at 40 of 100 HP may cast and
            // one at 50 may not.
            if (c->value1 > ratio && !m->CheckIsSkillInCd(skill) && m->CheckIsHeroInDistance(d)) ReleaseSkill(skill);
        }
    }
    if (m->IsDie()) return;
    hpSkillCheckRoutine = m->DelayDo(kHpCheckInterval, [this] { IntervalCheckIsNeedToReleaseSkill(); });
}

void MonsterSimpleAI::TryReleaseDistanceTypeSkill(const std::shared_ptr<NewSkillData>& skill) {
    // CheckIsAtk comes back to the same skill while its delay runs; the entry here keeps it from
    // being queued twice.
    if (std::find(delayCountingReleaseSkills.begin(), delayCountingReleaseSkills.end(), skill) !=
        delayCountingReleaseSkills.end())
        return;
    auto c = Condition(skill);
    if (!c) return;
    if (ClassExpond::IsEqual0(c->value2)) {
        ReleaseSkill(skill);
        return;
    }
    delayCountingReleaseSkills.push_back(skill);
    delayCountingWaits_.push_back(
        DelayUtil::DelayToDo(monster, platform::Random::Range(0.0f, c->value2), [this, key = skill.get()] {
            auto it = std::find_if(delayCountingReleaseSkills.begin(), delayCountingReleaseSkills.end(),
                                   [key](const std::shared_ptr<NewSkillData>& s) { return s.get() == key; });
            if (it == delayCountingReleaseSkills.end()) return;
            std::shared_ptr<NewSkillData> keep = std::move(*it);
            // The wait is erased first because its place is worked out from the iterator, which
            // the next erase invalidates. Both lists must lose the same place to stay in step.
            delayCountingWaits_.erase(delayCountingWaits_.begin() + (it - delayCountingReleaseSkills.begin()));
            delayCountingReleaseSkills.erase(it);
            ReleaseSkill(keep);
        }));
}

// A refused cast leaves the list alone, so the skill can be tried again. Callers pass their own
// copy of the pointer, as a reference into the list would dangle after the erase.
bool MonsterSimpleAI::ReleaseSkill(const std::shared_ptr<NewSkillData>& skill) {
    if (!monster || !monster->TryReleaseSkill(skill)) return false;
    auto c = Condition(skill);
    if (skillDataList && !(c && c->canRepeat)) {
        auto it = std::find(skillDataList->begin(), skillDataList->end(), skill);
        if (it != skillDataList->end()) skillDataList->erase(it);
    }
    return true;
}

}  // namespace game
