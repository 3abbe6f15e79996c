// The monster's set-up from its record, its states with their priorities and lock, patrol,
// control, knock-up, the sing and death.
#include "MonsterFixture.h"
#include "battle/monster/MonsterTemplates.h"
#include "battle/role/RoleCdMgr.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

using S = MonsterStateEnum;

class MonsterStateTest : public MonsterFixture {};

TEST_F(MonsterStateTest, SwitchingFollowsPriorityAndLock) {
    struct Row {
        S from;
        bool lock;
        S to;
        bool allowed;
    };
    const Row rows[] = {
        {S::Atk, true, S::BeHit, true},
        {S::Skill, true, S::BeHit, false},
        {S::Atk, true, S::BeControl, true},
        {S::Skill, true, S::BeControl, true},
        {S::BeControl, true, S::BeStrikeFly, false},
        {S::BeControl, true, S::Die, true},
        {S::BeStrikeFly, true, S::BeControl, false},
        {S::Vigilance, false, S::Idle, true},
        {S::Idle, false, S::Idle, false},
        {S::Die, true, S::Vigilance, false},
    };
    for (const Row& r : rows) {
        MonsterBase* m = Spawn(10001, 5);
        ASSERT_TRUE(m);
        Force(m, r.from, r.lock);
        EXPECT_EQ(m->SwitchState(r.to), r.allowed) << static_cast<int>(r.from) << "->" << static_cast<int>(r.to);
        EXPECT_EQ(m->curState, r.allowed ? r.to : r.from);
        platform::Destroy(m->GetGameObject());
        host.Step();
    }
}

TEST_F(MonsterStateTest, SetUpScalesBodyOnceTwiceAndThreeTimes) {
    MonsterBase* m = Spawn(10001, 5, 0, 1.5f);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->bodyCollider->radius, 0.6f, 1e-5);
    EXPECT_NEAR(m->colliderSize.x, 0.9f, 1e-5);
    EXPECT_NEAR(m->colliderSize.y, 0.9f, 1e-5);
    EXPECT_NEAR(m->GetHalfBodyWidth(), 1.35f, 1e-5);
    EXPECT_NEAR(m->centerPoint->GetTransform()->LocalPosition().y, MonsterTemplates::kCenterY * 1.5f, 1e-5);
    MonsterBase* plain = Spawn(10001, 8);
    EXPECT_NEAR(plain->GetHalfBodyWidth(), MonsterTemplates::kBodyRadius, 1e-5);
    // Monsters walk leftwards and start standing when they do not patrol.
    EXPECT_LT(Store(plain).curMoveSpeed, 0);
    EXPECT_EQ(plain->curState, S::Idle);
    EXPECT_FALSE(plain->curMoveCtrl);
    EXPECT_EQ(plain->skeAnim->State().GetCurrent(0)->AnimationName(), "idle");
}

TEST_F(MonsterStateTest, RankTintsTheSkeletonButLeavesTheSizeToTheRecord) {
    // 10004 and 10006 are both werewolves, normal and elite; 10007 is the chapter-1 boss.
    MonsterBase* normal = Spawn(10004, 5);
    MonsterBase* elite = Spawn(10006, 7);
    MonsterBase* boss = Spawn(10007, 9);
    ASSERT_TRUE(normal && elite && boss);
    auto rgb = [](MonsterBase* m) {
        platform::Color c = m->skeAnim->color;
        EXPECT_FLOAT_EQ(c.a, 1);
        return std::vector<float>{c.r, c.g, c.b};
    };
    EXPECT_EQ(rgb(normal), (std::vector<float>{1, 1, 1}));
    EXPECT_NE(rgb(elite), rgb(normal));
    EXPECT_NE(rgb(boss), rgb(normal));
    EXPECT_NE(rgb(boss), rgb(elite));
    // Spawned at sizeScale 1, the boss is drawn at 1 too.
    EXPECT_FLOAT_EQ(boss->skeAnim->GetTransform()->LocalScale().y, 1);
}

TEST_F(MonsterStateTest, ActiveSkillsStopAtTheFirstRepeatedId) {
    auto config = MonsterConfigMgr::instance().GetMonsterConfigById(10004);
    ASSERT_TRUE(config);
    auto data = config->ToMonsterData();
    const int a = 30405, b = 30401;
    data->activeSkillIdList = {-1, a, 999999, a, b};
    MonsterBase* m = mgr->CreateOneMonster(data, {5, 0, 0}, CampEnum::Evil);
    ASSERT_EQ(m->activeSkillDataList->size(), 1u);
    EXPECT_EQ(m->activeSkillDataList->front()->id(), a);
    EXPECT_EQ(m->activeSkillCdMgrs.count(b), 0u);
    EXPECT_EQ(log.CountContaining("monster active skill repeat"), 1);
    // The intelligence works on the very same list.
    EXPECT_EQ(m->monsterAI->skillDataList, m->activeSkillDataList);
}

TEST_F(MonsterStateTest, DizzyDuringControlKeepsTheFirstTimer) {
    MonsterBase* m = Spawn(10001, 5);
    m->Dizzy(1);
    EXPECT_EQ(m->curState, S::BeControl);
    host.RunSeconds(0.5f);
    m->Dizzy(2);
    EXPECT_FLOAT_EQ(m->curControlEffectData.duration, 2);
    host.RunSeconds(0.6f);
    EXPECT_EQ(m->curState, S::Idle);
    EXPECT_FALSE(m->isLockStateByEnumOrder);
}

TEST_F(MonsterStateTest, KnockUpCarriesTheBloodBarAndGivesItBack) {
    MonsterBase* m = Spawn(10001, 5);
    platform::Transform* home = m->bloodBeltSprite->GetTransform()->Parent();
    m->StrikeFlyBySpeed(1, 0.5f);
    EXPECT_EQ(m->curState, S::BeStrikeFly);
    EXPECT_EQ(m->bloodBeltSprite->GetTransform()->Parent(), m->skeAnim->GetTransform());
    m->Dizzy(1);  // refused: equal priority under the lock
    EXPECT_EQ(m->curState, S::BeStrikeFly);
    host.RunSeconds(0.6f);
    EXPECT_EQ(m->curState, S::Vigilance);
    EXPECT_EQ(m->bloodBeltSprite->GetTransform()->Parent(), home);
    EXPECT_FALSE(m->CheckIsStrikingFly());
}

TEST_F(MonsterStateTest, AtkWaitingKeepsTheAttackSpeedAndVigilanceResetsIt) {
    MonsterBase* m = Spawn(10001, 5);
    m->SetAnimTimeScale(1.7f);
    ASSERT_TRUE(m->SwitchState(S::AtkWaiting));
    EXPECT_FLOAT_EQ(m->curAnimTimeScale, 1.7f);
    EXPECT_FLOAT_EQ(m->skeAnim->State().timeScale, 1.7f);
    ASSERT_TRUE(m->SwitchState(S::Vigilance));
    EXPECT_FLOAT_EQ(m->curAnimTimeScale, 1);
}

TEST_F(MonsterStateTest, SingZeroReleasesAtOnceWithoutSinging) {
    MonsterBase* m = Spawn(10001, 5);
    auto skill = Give(m, 39001, "no_such_ctrl_key", 0);
    EXPECT_TRUE(m->TryReleaseSkill(skill));
    EXPECT_FALSE(m->bloodBeltSprite->isSinging());
    // No controller for the key: the lock is gone, the monster is back in Vigilance, the cooldown runs.
    EXPECT_EQ(m->curState, S::Vigilance);
    EXPECT_FALSE(m->isLockStateByEnumOrder);
    EXPECT_TRUE(m->CheckIsSkillInCd(skill));
    EXPECT_FALSE(m->TryReleaseSkill(skill));
}

TEST_F(MonsterStateTest, SingingShowsTheBarAndAMissingControllerEndsTheSkill) {
    MonsterBase* m = Spawn(10001, 5);
    auto skill = Give(m, 39002, "no_such_ctrl_key", 1);
    ASSERT_TRUE(m->TryReleaseSkill(skill));
    EXPECT_TRUE(m->bloodBeltSprite->isSinging());
    EXPECT_TRUE(m->bloodBeltSprite->singBeltContainer->ActiveSelf());
    host.RunSeconds(0.5f);
    EXPECT_NEAR(m->bloodBeltSprite->singBelt->LocalScale().x, 0.5f, 0.05f);
    EXPECT_EQ(m->curState, S::Skill);
    host.RunSeconds(0.6f);
    EXPECT_FALSE(m->bloodBeltSprite->isSinging());
    EXPECT_FALSE(m->bloodBeltSprite->singBeltContainer->ActiveSelf());
    EXPECT_EQ(m->curState, S::Vigilance);
    EXPECT_FALSE(m->isLockStateByEnumOrder);
}

TEST_F(MonsterStateTest, UnbreakableSingYieldsOnlyToDeathAndDyingBreaksIt) {
    MonsterBase* m = Spawn(10001, 5);
    auto skill = Give(m, 39003, "no_such_ctrl_key", 1, true);
    ASSERT_TRUE(m->TryReleaseSkill(skill));
    EXPECT_TRUE(m->IsHardBody());
    m->Dizzy(1);
    m->StrikeFlyBySpeed(1, 1);
    EXPECT_EQ(m->curState, S::Skill);
    Kill(m);
    EXPECT_EQ(m->curState, S::Die);
    EXPECT_FALSE(m->bloodBeltSprite->isSinging());
    EXPECT_FALSE(m->IsHardBody());
    const int before = log.CountContaining("释放主动技能");
    host.RunSeconds(1.2f);
    EXPECT_EQ(log.CountContaining("释放主动技能"), before);
}

TEST_F(MonsterStateTest, LeavingPatrolDropsTheWalkAndFacesLeft) {
    MonsterBase* m = Spawn(10001, 5, 3);
    ASSERT_EQ(m->curState, S::Patrol);
    ASSERT_TRUE(m->curMoveCtrl);
    host.RunSeconds(0.2f);
    EXPECT_NE(m->GetTransform()->Position().x, 5);
    Hero(4.9f);  // within attack distance: Vigilance sets no walk of its own
    ASSERT_TRUE(m->SwitchState(S::Vigilance));
    EXPECT_FALSE(m->curMoveCtrl);
    EXPECT_GT(m->skeAnim->GetTransform()->LocalScale().x, 0);
    const float x = m->GetTransform()->Position().x;
    for (int i = 0; i < 10; ++i) m->curMoveCtrl ? m->curMoveCtrl->Update() : void();
    EXPECT_FLOAT_EQ(m->GetTransform()->Position().x, x);
}

TEST_F(MonsterStateTest, PatrolWalksItsRadiusPausesAndTurns) {
    MonsterBase* m = Spawn(10001, 5, 3);
    const float start = m->GetTransform()->Position().x;
    ASSERT_TRUE(host.RunUntil([&] { return !m->curMoveCtrl; }, 3000));
    const float first = m->GetTransform()->Position().x;
    EXPECT_NEAR(std::fabs(first - start), 3, 0.2f);
    host.RunSeconds(0.9f);
    EXPECT_FALSE(m->curMoveCtrl);  // the pause is at least 1 s
    ASSERT_TRUE(host.RunUntil([&] { return static_cast<bool>(m->curMoveCtrl); }, 200));
    ASSERT_TRUE(host.RunUntil([&] { return !m->curMoveCtrl; }, 3000));
    EXPECT_NEAR(m->GetTransform()->Position().x, start, 0.3f);
}

TEST_F(MonsterStateTest, DeathFadesAndRemovesTheMonster) {
    MonsterBase* m = Spawn(10001, 5);
    platform::Ref<MonsterBase> ref(m);
    int died = 0;
    GameEvent::MonsterDie.AddListener(this, "died", [&](MonsterBase*) { ++died; });
    Kill(m);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(m->curState, S::Die);
    EXPECT_FALSE(m->bodyCollider->Enabled());
    EXPECT_FALSE(m->bloodBeltSprite->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(mgr->monsterList.empty());
    EXPECT_FALSE(m->SwitchState(S::Idle));
    ASSERT_TRUE(host.RunUntil([&] { return !ref.Get(); }, 3000));
    GameEvent::MonsterDie.RemoveListenersOf(this);
}

TEST_F(MonsterStateTest, PlayAniWorksOnACopyThatWasNeverSetUp) {
    platform::GameObject* go = platform::Templates::Instantiate("Prefab/Monster/BoarKing");
    ASSERT_TRUE(go);
    auto* m = go->GetComponent<MonsterBase>();
    ASSERT_TRUE(m);
    m->SetSortLayer("UI");
    m->SetSortOrder(12);
    int done = 0;
    m->PlayAni("idle", true, nullptr);
    EXPECT_EQ(m->skeAnim->State().GetCurrent(0)->AnimationName(), "idle");
    EXPECT_EQ(m->skeAnim->sortingLayerName, "UI");
    EXPECT_EQ(m->skeAnim->sortingOrder, 12);
    m->PlayAni("defeated", false, [&] { ++done; });
    host.RunSeconds(m->curAnimDuration + 0.1f);
    EXPECT_EQ(done, 1);
    // A monster without a skeleton still completes at once.
    m->skeAnim = nullptr;
    m->PlayAni("idle", false, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(log.CountContaining("ani error, skeAnim is null!!"), 1);
}

TEST_F(MonsterStateTest, ReachTestsCountTheBodyAndAHeroPastTheMonster) {
    MonsterBase* m = Spawn(10001, 10);
    const float edge = 10 - m->colliderSize.x;
    EXPECT_TRUE(m->CheckIsBodyInTargetArea(edge - 0.61f, 0.3f, 0.32f));
    EXPECT_FALSE(m->CheckIsBodyInTargetArea(edge - 0.61f, 0.3f, 0.3f));
    struct Row {
        float heroX, distance;
        bool in;
    };
    const Row rows[] = {{edge - 0.6f, 0.61f, true}, {edge - 0.6f, 0.59f, false}, {12, 0, true}};
    for (const Row& r : rows) {
        Hero(r.heroX);
        EXPECT_EQ(m->CheckIsHeroInDistance(r.distance), r.in) << r.heroX << " " << r.distance;
    }
}

TEST_F(MonsterStateTest, AnAttackWithoutItsControllerDoesNotHoldTheLock) {
    MonsterBase* m = Spawn(10001, 10);
    m->normalAtkCtrl = nullptr;
    m->DoAtk();
    EXPECT_EQ(m->curState, S::Vigilance);
    EXPECT_FALSE(m->isLockStateByEnumOrder);
    EXPECT_TRUE(m->normalAtkCdMgr->isInCd);
    m->DoAtk();
    EXPECT_EQ(m->curState, S::AtkWaiting);
}

TEST_F(MonsterStateTest, WerewolfTemplateCarriesAWolf) {
    platform::GameObject* go = platform::Templates::Instantiate("Prefab/Monster/Werewolf");
    ASSERT_TRUE(go);
    EXPECT_TRUE(dynamic_cast<Wolf*>(go->GetComponent<MonsterBase>()));
    EXPECT_EQ(go->Tag(), "Monster");
    EXPECT_EQ(go->Layer(), 8);
}

}  // namespace
}  // namespace game
