// The monster's intelligence (noticing, alerting, distance and HP skills) and its blood bar.
#include <cmath>

#include "MonsterFixture.h"
#include "data/model/BuffCustomData.h"

namespace game {
namespace {

using S = MonsterStateEnum;

// Runs monsters with their own intelligence switched on, so the tests act through the hero's
// position, through damage and through time, then read the resulting state.
class MonsterAITest : public MonsterFixture {
protected:
    // Real damage that leaves exactly `hpLeft`.
    static void HurtTo(MonsterBase* m, float hpLeft) { Store(m).Hit(Real(nullptr, Store(m).curHp - hpLeft)); }
};

// The neighbours stand 2 and 2.01 units from the hurt monster, which pins the limit as inclusive.
// No hero is created, so the one point of damage is what sets off the noticing.
TEST_F(MonsterAITest, NoticingAlertsNeighboursWithinTwoUnits) {
    MonsterBase* a = Spawn(10001, 10);
    MonsterBase* near = Spawn(10001, 12.0f);
    MonsterBase* far = Spawn(10001, 12.01f);
    HurtTo(a, Store(a).curHp - 1);
    EXPECT_TRUE(a->monsterAI->hasFoundEnemy);
    EXPECT_EQ(a->curState, S::Vigilance);
    EXPECT_EQ(near->curState, S::Vigilance);
    // An alerted neighbour gets its periodic HP check as well as the new state, so its HP skills
    // can fire although it was not hurt itself.
    EXPECT_TRUE(near->monsterAI->hpSkillCheckRoutine);
    EXPECT_EQ(far->curState, S::Idle);
    EXPECT_FALSE(far->monsterAI->hasFoundEnemy);
}

TEST_F(MonsterAITest, ABossRaisesBossFoundBeforeFoundHeroAndOnlyOnce) {
    std::vector<std::string> order;
    GameEvent::BossFoundHero.AddListener(this, "boss", [&](MonsterBase*) { order.push_back("boss"); });
    GameEvent::monsterFoundHeroEvent.AddListener(this, "found", [&](MonsterBase*) { order.push_back("found"); });
    MonsterBase* boss = Spawn(10007, 8);
    ASSERT_EQ(boss->monsterData->levelType, MonsterLevelType::Boss);
    // Puts the hero half a unit inside the boss's detection distance. Both listeners are added
    // before this, as noticing can happen on the first step.
    Hero(8 - Store(boss).curDetectDistance + 0.5f);
    host.Step(5);
    EXPECT_EQ(order, (std::vector<std::string>{"boss", "found"}));
    // The minion stands 22 units from the boss, beyond the alert range, and raises just the
    // general event. The boss's own entry stays single although five steps have passed.
    MonsterBase* minion = Spawn(10001, 30);
    HurtTo(minion, Store(minion).curHp - 1);
    EXPECT_EQ(order, (std::vector<std::string>{"boss", "found", "found"}));
}

TEST_F(MonsterAITest, DecisionWalksAttacksAndWaits) {
    MonsterBase* m = Spawn(10001, 10);
    // With no skills left, the normal attack is the one thing the monster can decide to do.
    m->activeSkillDataList->clear();
    TestRole* hero = Hero(10 - Store(m).curDetectDistance + 0.5f);
    host.Step();
    EXPECT_EQ(m->curState, S::Vigilance);
    // At this distance the hero is seen but still out of attack reach, so the decision is to walk.
    // The printed distances show whether the monster's data still leaves that gap.
    EXPECT_TRUE(m->curMoveCtrl) << Store(m).curDetectDistance << " " << Store(m).curAtkDistance;
    hero->GetTransform()->SetPosition({m->GetTransform()->Position().x - 0.2f, 0, 0});
    host.Step();
    EXPECT_EQ(m->curState, S::Atk);
    EXPECT_TRUE(m->normalAtkCdMgr->isInCd);
    ASSERT_TRUE(host.RunUntil([&] { return m->curState != S::Atk; }, 600));
    host.Step();
    // The animation may end before or after the cooldown does, so either outcome is right: waiting
    // while the cooldown runs, a new attack once it is over.
    EXPECT_EQ(m->curState, m->normalAtkCdMgr->isInCd ? S::AtkWaiting : S::Atk);
}

TEST_F(MonsterAITest, HpSkillWaitsUntilHpIsBelowItsRatio) {
    MonsterBase* m = Spawn(10001, 10);
    m->activeSkillDataList->clear();
    Hero(9.9f);
    Store(m).curMaxHp = 100;
    Store(m).curHp = 100;
    // The condition reads as kind, limit, delay and repeat: kind 2 compares the HP ratio, here
    // with 0.5, without delay and for one use. In the tests below kind 1 compares the distance to
    // the hero.
    auto skill = Give(m, 39010, "no_such_ctrl_key", 0, false, "2,0.5,0,0");
    HurtTo(m, 50);  // alerted; 0.5 is not below 0.5
    EXPECT_FALSE(m->CheckIsSkillInCd(skill));
    HurtTo(m, 49);
    // 49 of 100 is below the ratio, but the check is periodic, so it needs a moment to come round.
    // The started cooldown is the sign that the skill was cast.
    host.RunSeconds(0.35f);
    EXPECT_TRUE(m->CheckIsSkillInCd(skill));
    // Not repeatable: gone from the monster's skills.
    EXPECT_EQ(OwnSkill(m, "no_such_ctrl_key"), nullptr);
}

// Both conditions hold, so list order decides: the skill given first is cast and the second is
// left for later, even though its range is wider.
TEST_F(MonsterAITest, DistanceSkillTakesTheFirstInRangeAndRepeatsWhenAllowed) {
    MonsterBase* m = Spawn(10001, 10);
    m->activeSkillDataList->clear();
    auto farOne = Give(m, 39020, "no_such_ctrl_key", 0, false, "1,1,0,1");
    auto nearOne = Give(m, 39021, "no_such_ctrl_key", 0, false, "1,5,0,0");
    Hero(10 - m->colliderSize.x - 0.8f);  // within 1 and within 5
    host.Step();
    EXPECT_TRUE(m->CheckIsSkillInCd(farOne));
    EXPECT_FALSE(m->CheckIsSkillInCd(nearOne));
    EXPECT_EQ(m->activeSkillDataList->size(), 2u);  // canRepeat keeps it
}

TEST_F(MonsterAITest, DistanceSkillWithDelayWaitsOnceThenCasts) {
    MonsterBase* m = Spawn(10001, 10);
    m->activeSkillDataList->clear();
    auto skill = Give(m, 39030, "no_such_ctrl_key", 0, false, "1,3,1,0");
    Hero(9.5f);
    host.Step();
    ASSERT_EQ(m->monsterAI->delayCountingReleaseSkills.size(), 1u);
    // The condition still holds on these steps, yet the skill must not be queued again while its
    // delay of one second runs.
    host.Step(3);
    EXPECT_EQ(m->monsterAI->delayCountingReleaseSkills.size(), 1u);
    host.RunSeconds(1.05f);
    EXPECT_TRUE(m->monsterAI->delayCountingReleaseSkills.empty());
    EXPECT_TRUE(m->CheckIsSkillInCd(skill));
}

// A monster set up again (as a pooled one is) drops its old intelligence: the old one's periodic
// HP check and delayed cast must not run on it afterwards (a sanitizer build sees it if they do).
TEST_F(MonsterAITest, AReplacedIntelligenceTakesItsPendingChecksWithIt) {
    MonsterBase* m = Spawn(10001, 10);
    m->activeSkillDataList->clear();
    Give(m, 39030, "no_such_ctrl_key", 0, false, "1,3,1,0");
    Hero(9.5f);
    // The hurt starts the periodic HP check and the step queues the delayed cast, so both kinds of
    // pending work exist when the intelligence is replaced.
    HurtTo(m, Store(m).curHp - 1);
    host.Step();
    ASSERT_TRUE(m->monsterAI->hpSkillCheckRoutine);
    ASSERT_EQ(m->monsterAI->delayCountingReleaseSkills.size(), 1u);
    std::weak_ptr<MonsterSimpleAI> old = m->monsterAI;
    m->UpdateData(m->monsterData);
    // An expired weak pointer shows that no pending callback keeps the old intelligence alive. The
    // 1.5 seconds that follow outlast the one-second delay, so a leftover cast would have come
    // due.
    EXPECT_TRUE(old.expired());
    host.RunSeconds(1.5f);
    EXPECT_FALSE(m->IsDie());
    EXPECT_NE(m->monsterAI.get(), nullptr);
}

TEST_F(MonsterAITest, BarShowsHpTrailsAndDrawsTheShield) {
    MonsterBase* m = Spawn(10001, 10);
    MonsterBloodBelt* bar = m->bloodBeltSprite.Get();
    EXPECT_FALSE(bar->bloodBelt1->GetGameObject()->ActiveSelf());
    Store(m).curMaxHp = 100;
    Store(m).curHp = 100;
    HurtTo(m, 80);
    EXPECT_TRUE(bar->bloodBelt1->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->bloodBelt1->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(bar->bloodBelt2->LocalScale().x, 0.8f);  // the first hurt jumps
    HurtTo(m, 60);
    // From the second hurt on, the trailing belt keeps its old width at first and then shrinks to
    // the new one, here from 0.8 to 0.6 in at most 0.6 seconds.
    EXPECT_FLOAT_EQ(bar->bloodBelt2->LocalScale().x, 0.8f);
    host.RunSeconds(0.6f);
    EXPECT_NEAR(bar->bloodBelt2->LocalScale().x, 0.6f, 1e-4);

    struct Row {
        float hp, shield, start, width;
    };
    // With a maximum of 100, 80 HP and a shield of 30 would reach 110, so the shield starts at 0.8
    // and is cut to the 0.2 that is left. At 50 HP it fits and keeps its full 0.3.
    const Row rows[] = {{80, 30, 0.8f, 0.2f}, {50, 30, 0.5f, 0.3f}};
    for (const Row& r : rows) {
        Store(m).curHp = r.hp;
        // HP is written straight into the store, so the bar is refreshed by hand before the shield
        // is placed at the end of the HP belt.
        bar->UpdateHp();
        auto custom = std::make_shared<BuffCustomData>();
        custom->value = r.shield;
        custom->duration = -1;
        m->GiveHpShieldCustom(custom, m);
        EXPECT_NEAR(bar->bloodBeltHpShield->LocalPosition().x - bar->bloodBelt1->LocalPosition().x,
                    r.start * bar->bloodBeltLength, 1e-4);
        EXPECT_NEAR(bar->bloodBeltHpShield->LocalScale().x, r.width, 1e-4);
        EXPECT_TRUE(bar->bloodBeltHpShield->GetGameObject()->ActiveSelf());
        // A hit of exactly the remaining shield uses it up and hides its belt, so the next row
        // starts without a shield.
        HitData hit = Real(nullptr, Store(m).roleBuffMgr.GetCurHpShield());  // used up
        m->Hit(0, &hit);
        EXPECT_FALSE(bar->bloodBeltHpShield->GetGameObject()->ActiveSelf());
    }
}

TEST_F(MonsterAITest, BarSortOrdersFollowTheMonster) {
    MonsterBase* m = Spawn(10001, 10);
    m->SetSortOrder(20);
    MonsterBloodBelt* bar = m->bloodBeltSprite.Get();
    auto order = [](platform::Transform* t) {
        return t->GetGameObject()->GetComponent<platform::SpriteRenderer>()->sortingOrder;
    };
    // The bar is drawn in front of its monster by fixed steps: bottom at +8, trailing belt at +9,
    // HP belt at +10, so 20 gives 28, 29 and 30. The HP belt has to cover the trail, or the lost
    // part would not show.
    EXPECT_EQ(order(bar->bloodBottom.Get()), 28);
    EXPECT_EQ(order(bar->bloodBelt2.Get()), 29);
    EXPECT_EQ(order(bar->bloodBelt1.Get()), 30);
    EXPECT_EQ(order(bar->singBeltBottom.Get()), 28);
    EXPECT_EQ(order(bar->singBelt.Get()), 29);
    EXPECT_EQ(m->skeAnim->sortingOrder, 20);
}

}  // namespace
}  // namespace game
