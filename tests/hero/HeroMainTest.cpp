// The battle hero: set-up, MP, the state machine and its lock, the skill buttons, knock-ups,
// death and revive.
#include <cmath>

#include "HeroFixture.h"
#include "battle/skill/WeaponPassiveSkill.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/GameEvent.h"
#include "platform/scene/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

// Plays the skill animation and completes at its end.
class ProbeHeroSkill : public SkillCtrlActiveSkillBase {
public:
    // The base takes the completion first, then the animation's end reports it through
    // SkillComplete. With the test skeleton's one-second "skill" at the hero's 1.2 speed that is
    // after about 0.83 s.
    void StartSkill(Action complete1) override {
        SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
        // The callback may run after this controller is gone, so it holds a Ref and checks it
        // instead of capturing the raw pointer.
        platform::Ref<SkillCtrlBase> self(this);
        PlayAnimInConfigAnimList(0, false, [self] {
            if (auto* c = self.Get()) c->SkillComplete(0);
        }, false);
    }
};

// Like a charge: loops its animation and, when its role is shut down, recycles without
// reporting its end.
class ProbeShutDownSkill : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override {
        SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
        // No completion is passed and the animation loops, so this skill never ends by itself.
        // Only the shut-down listener below finishes it, and that path does not call complete1.
        PlayAnimInConfigAnimList(0, false, nullptr, true);
        if (RoleBase* r = role.Get())
            r->roleStateValueMgr->roleShutDownEvent.AddListener(this, "shutDown", [this] { SkillRealComplete(); });
    }
    void Clear() override {
        // Unsubscribes before the base clears, while the role is still there to reach the event. A
        // listener left behind would call into a recycled controller at the next shut-down.
        if (RoleBase* r = role.Get()) r->roleStateValueMgr->roleShutDownEvent.RemoveListenersOf(this);
        SkillCtrlActiveSkillBase::Clear();
    }
};

// The initialiser runs before main, so both templates are known before the first test; the
// constant exists only to trigger it. A skill key is the tail of the path: "probe_hero_skill"
// leads to "Skill_probe_hero_skill", while a key with no template gives no controller.
const bool registered = [] {
    platform::Templates::Register("Prefab/SkillCtrl/Skill_probe_hero_skill",
                                  [](platform::GameObject& r) { r.AddComponent<ProbeHeroSkill>(); });
    platform::Templates::Register("Prefab/SkillCtrl/Skill_probe_shutdown_skill",
                                  [](platform::GameObject& r) { r.AddComponent<ProbeShutDownSkill>(); });
    return true;
}();

class HeroMainTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        GameEvent::HeroUserSkill.AddListener(this, "used", [this](int id) { usedSkills.push_back(id); });
    }
    void TearDown() override {
        // The event is global and outlives the fixture, and the listener captures this. It has to
        // go before the fixture does.
        GameEvent::HeroUserSkill.RemoveListenersOf(this);
        HeroFixture::TearDown();
    }
    // Called after MakeHero, so announcements made during set-up are not recorded.
    void ListenMp(HeroMain* hero) {
        hero->mpChangeEvent.AddListener(this, "mp", [this](int v) { mpEvents.push_back(v); });
    }
    // Uses the ordinary Hit path with damage far above any HP here, so the death state and event
    // come from the hero itself, within this call and without a frame.
    static void Kill(HeroMain* hero) {
        HitData hit = Real(nullptr, 1e9f);
        hero->Hit(hit.damage, &hit);
    }
    // The whole MP values announced, in order.
    std::vector<int> mpEvents;
    std::vector<int> usedSkills;
};

// One row for each weapon type used, each with a fresh hero. Expected values are the forced ones
// plus the sums over the three pieces, so the test survives changes to the equipment tables.
TEST_F(HeroMainTest, SetUpForcesMpCritAndSpeedAndStartsTheWeaponsPassive) {
    struct Row {
        int weaponId;
        WeaponType type;
        bool normalAtk;   // the weapon's normal attack has its controller class
        int listeners;    // after-normal-attack passives
        float mpRecover;
    };
    const Row rows[] = {{20000, WeaponType::Heavy, true, 1, 0.4f},
                        {20006, WeaponType::Light, true, 1, 0.4f},
                        {20012, WeaponType::Ap, true, 0, 0.6f},
                        {20013, WeaponType::Far, true, 0, 0.4f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.weaponId);
        HeroMain* hero = MakeHero(row.weaponId, 23001, 25000);
        RoleStateValueMgr& s = Store(hero);
        // The forced values, plus what the worn pieces add.
        float initMp = 1, mpRecover = row.mpRecover, maxMp = 10;
        // The casts are needed because the three pointers have different types and the list needs
        // one.
        for (const EqData* eq : {static_cast<const EqData*>(hero->weaponData.get()),
                                 static_cast<const EqData*>(hero->armorData.get()),
                                 static_cast<const EqData*>(hero->subWeaponData.get())}) {
            initMp += eq->GetProperty(PropertyTypeEnum::InitMp).value;
            mpRecover += eq->GetProperty(PropertyTypeEnum::MpRecoverSpeed).value;
            maxMp += eq->GetProperty(PropertyTypeEnum::MaxMp).value;
        }
        EXPECT_EQ(hero->camp, CampEnum::Justice);
        EXPECT_EQ(hero->weaponType, row.type);
        EXPECT_FLOAT_EQ(s.curMaxMp, maxMp);
        EXPECT_FLOAT_EQ(s.curMpRecoverSpeed, mpRecover);
        EXPECT_FLOAT_EQ(s.curMp, initMp);
        EXPECT_FLOAT_EQ(s.curCritDamageRate, 1.5f);
        EXPECT_FLOAT_EQ(s.curMoveSpeed, 3);
        // The first whole value still ahead: starting with 1 MP gives 2, and 1.5 would give 2 as
        // well.
        EXPECT_EQ(hero->nextRecoverIntMp, static_cast<int>(initMp) + 1);
        EXPECT_EQ(static_cast<int>(hero->normalAtkCauseDamageListenerList.size()), row.listeners);
        EXPECT_EQ(static_cast<bool>(hero->normalAtkCtrl), row.normalAtk);
        if (row.normalAtk) {
            EXPECT_FALSE(hero->normalAtkCtrl->isCrit);
            EXPECT_TRUE(hero->critAtkCtrl->isCrit);
            // Both controllers share the weapon's normal attack config and differ in the crit
            // flag.
            EXPECT_EQ(hero->critAtkCtrl->skillConfig, hero->normalAtkSkillData->skillConfig);
        }
        // Buttons in the order weapon, armour, sub-weapon.
        ASSERT_EQ(hero->curActiveSkillDataList.size(), 3u);
        EXPECT_EQ(hero->curActiveSkillDataList[0]->id(), hero->weaponData->eqConfig->activeSkillId);
        EXPECT_EQ(hero->curActiveSkillDataList[1]->id(), hero->armorData->eqConfig->activeSkillId);
        EXPECT_EQ(hero->curActiveSkillDataList[2]->id(), hero->subWeaponData->eqConfig->activeSkillId);
        EXPECT_EQ(hero->activeSkillReleaseTimeList, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(hero->skillCtrl->roleSkillCdMgrList.size(), 3u);
        // The collider is centred on the body, so its width is two half widths.
        EXPECT_FLOAT_EQ(hero->colliderSize.x, 2 * hero->GetHalfBodyWidth());
        EXPECT_EQ(hero->curState, HeroStateEnum::Idle);
        EXPECT_EQ(HeroMain::instance, hero);
        platform::Destroy(hero->GetGameObject());
        // The frame lets the destruction take effect. The static instance must be empty again
        // before the next row makes its hero.
        host.Step();
        EXPECT_EQ(HeroMain::instance, nullptr);
    }
}

TEST_F(HeroMainTest, MpRisesOneWholeValuePerFrameAtMostAndStopsAtTheMaximum) {
    HeroMain* hero = MakeHero();
    ListenMp(hero);
    // Overrides rate and maximum, so the timings below do not depend on the worn pieces.
    Store(hero).curMpRecoverSpeed = 0.4f;
    Store(hero).curMaxMp = 10;
    Store(hero).curMp = 1.9f;
    // Writing curMp directly does not move the next value to announce, so it is set along with it.
    hero->nextRecoverIntMp = 2;
    // The missing 0.1 MP takes 0.25 s at 0.4 a second: nothing yet after 0.2 s, announced by 0.3
    // s.
    host.RunSeconds(0.2);
    EXPECT_TRUE(mpEvents.empty());
    host.RunSeconds(0.1);
    EXPECT_EQ(mpEvents, std::vector<int>{2});

    // One long frame passes two whole values but tells only the first; the next frame the second.
    mpEvents.clear();
    Store(hero).curMp = 2.5f;
    hero->nextRecoverIntMp = 3;
    // A five-second frame adds 2 MP, from 2.5 to 4.5, passing both 3 and 4.
    host.StepWith(5);
    EXPECT_EQ(mpEvents, std::vector<int>{3});
    host.Step();
    EXPECT_EQ(mpEvents, (std::vector<int>{3, 4}));

    mpEvents.clear();
    Store(hero).curMp = 9.9f;
    hero->nextRecoverIntMp = 10;
    host.RunSeconds(2);
    EXPECT_EQ(mpEvents, std::vector<int>{10});
    EXPECT_GE(Store(hero).curMp, 10);
    // Recovery stops once the maximum is reached but the last step is not clamped, so MP may lie
    // above 10 by up to one frame's gain, 0.4 / 60. The extra 1e-4 covers rounding.
    EXPECT_LT(Store(hero).curMp, 10 + 0.4f / 60 + 1e-4f);
}

TEST_F(HeroMainTest, ASkillSpendsItsMpAndStartsItsCooldown) {
    HeroMain* hero = MakeHero();
    ListenMp(hero);
    ButtonSkill(hero, 1, "probe_hero_skill", 3, 5);
    Store(hero).curMp = 3.5f;
    hero->OnBattleBoardBtnClick(1);
    EXPECT_EQ(hero->curState, HeroStateEnum::ReleaseSkill);
    EXPECT_FLOAT_EQ(Store(hero).curMp, 0.5f);
    // 3.5 less 3 leaves 0.5, which is announced as the whole value 0, and the next announcement is
    // due at 1.
    EXPECT_EQ(mpEvents, std::vector<int>{0});
    EXPECT_EQ(hero->nextRecoverIntMp, 1);
    EXPECT_TRUE(hero->skillCtrl->GetSkillCdMgrList(1)->isInCd);
    // Only buttons 1 to 3 have a cooldown entry; another number gives null.
    EXPECT_EQ(hero->skillCtrl->GetSkillCdMgrList(4), nullptr);
    EXPECT_EQ(hero->activeSkillReleaseTimeList, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(usedSkills, std::vector<int>{39001});

    // The skill ends with its animation; the loop takes the hero on in the next frame.
    host.RunSeconds(1);
    EXPECT_FALSE(hero->isLockStateByEnumOrder);
    EXPECT_EQ(hero->curState, HeroStateEnum::GoAhead);
    // The cooldown still runs: a press does nothing, until every cooldown is ended at once.
    Store(hero).curMp = 5;
    // 5 MP would pay for the cost of 3, so the running cooldown is the only thing that can refuse
    // this press.
    hero->OnBattleBoardBtnClick(1);
    EXPECT_EQ(hero->curState, HeroStateEnum::GoAhead);
    hero->CompleteAllSkillCd();
    EXPECT_FALSE(hero->skillCtrl->GetSkillCdMgrList(1)->isInCd);
    hero->OnBattleBoardBtnClick(1);
    EXPECT_EQ(hero->curState, HeroStateEnum::ReleaseSkill);
    // No frame has passed since MP was set to 5, so no recovery blurs the result.
    EXPECT_FLOAT_EQ(Store(hero).curMp, 2);
}

TEST_F(HeroMainTest, PressesThatAreIgnoredSpendNothing) {
    struct Row {
        const char* name;
        // Brings the hero into the condition that must refuse the press.
        std::function<void(HeroMain*)> before;
        int btn;
        std::string key;
    };
    const Row rows[] = {
        {"knocked up", [](HeroMain* h) { h->StrikeFlyBySpeed(2, 1); }, 1, "probe_hero_skill"},
        {"dead", [](HeroMain* h) { Kill(h); }, 1, "probe_hero_skill"},
        {"button off", [](HeroMain* h) { h->SwitchSkillEnableById(2, false); }, 2, "probe_hero_skill"},
        {"too little mp", [](HeroMain* h) { h->roleStateValueMgr->curMp = 1; }, 1, "probe_hero_skill"},
        {"no controller", [](HeroMain*) {}, 1, "no_such_key"},
        {"not a button", [](HeroMain*) {}, 4, "probe_hero_skill"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroMain* hero = MakeHero();
        host.Step();
        // Button 4 has no slot in the list. Its row puts the skill on button 1 and still presses
        // 4.
        const int btn = row.btn <= 3 ? row.btn : 1;
        ButtonSkill(hero, btn, row.key, 2);
        // Twice the cost of 2, so apart from the row's own condition nothing stands in the way.
        Store(hero).curMp = 4;
        // Runs after the MP is set, because the "too little mp" row lowers it to 1, below the
        // cost.
        row.before(hero);
        // MP and state are read after the condition is applied, since a knock-up or a death
        // changes the state by itself. Only the press may then be blamed for a difference.
        const float mp = Store(hero).curMp;
        const HeroStateEnum state = hero->curState;
        hero->OnBattleBoardBtnClick(row.btn);
        EXPECT_EQ(hero->curState, state);
        EXPECT_FLOAT_EQ(Store(hero).curMp, mp);
        EXPECT_FALSE(hero->skillCtrl->GetSkillCdMgrList(btn)->isInCd);
        EXPECT_EQ(hero->activeSkillReleaseTimeList, (std::vector<int>{0, 0, 0}));
        EXPECT_TRUE(usedSkills.empty());
        platform::Destroy(hero->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroMainTest, TheEmptySkillNeverFires) {
    HeroMain* hero = MakeHero();
    auto empty = std::make_shared<NewSkillData>();
    empty->skillConfig = SkillConfigMgr::instance().GetSkillConfigById(GameConfig::emptySkillId);
    ASSERT_TRUE(empty->skillConfig);
    // All three slots share one data object, so whichever button is pressed meets the empty skill.
    for (auto& skill : hero->curActiveSkillDataList) skill = empty;
    hero->skillCtrl->Init(hero);
    // Plenty of MP, so a lack of it cannot be what stops the cast. The exact comparison below also
    // needs recovery to add nothing, which holds with the maximum at 10.
    Store(hero).curMp = 10;
    for (int btn = 1; btn <= 3; ++btn) hero->OnBattleBoardBtnClick(btn);
    host.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Store(hero).curMp, 10);
    EXPECT_TRUE(usedSkills.empty());
    EXPECT_EQ(hero->activeSkillReleaseTimeList, (std::vector<int>{0, 0, 0}));
}

TEST_F(HeroMainTest, APressDuringAnAttackCutsIt) {
    HeroMain* hero = MakeHero();
    // Near enough that the first frame starts a swing instead of a walk.
    MakeDummy(0.8f);
    ButtonSkill(hero, 1, "probe_hero_skill", 1);
    Store(hero).curMp = 5;
    host.Step();
    ASSERT_EQ(hero->curState, HeroStateEnum::Atk);
    ASSERT_TRUE(hero->isLockStateByEnumOrder);
    // Pressed one frame into the swing, well before its hit event at 0.2 s.
    hero->OnBattleBoardBtnClick(1);
    EXPECT_EQ(hero->curState, HeroStateEnum::ReleaseSkill);
    EXPECT_EQ(hero->GetSkeAnim()->State().GetCurrent(0)->AnimationName(), "skill");
    // The cut swing never lands: its subscription went with its animation.
    host.RunSeconds(0.5);
    // Half a second is past the swing's hit moment but within the skill's animation, so no new
    // attack can have begun. The probe skill deals no damage, so any hit here would be the cut
    // swing's.
    EXPECT_TRUE(hits.empty());
}

TEST_F(HeroMainTest, ASkillCutByAShutDownDoesNotKeepTheLock) {
    HeroMain* hero = MakeHero();
    ButtonSkill(hero, 1, "probe_shutdown_skill", 1);
    Store(hero).curMp = 5;
    host.Step();
    hero->OnBattleBoardBtnClick(1);
    ASSERT_EQ(hero->curState, HeroStateEnum::ReleaseSkill);
    host.RunSeconds(0.5);
    // The looping skill has not reported an end, so the hero is still held by it.
    ASSERT_TRUE(hero->isLockStateByEnumOrder);
    hero->Dizzy(1);  // the hero has no dizzy state of its own
    // The shut-down recycles the controller without its completion, so the hero has to drop the
    // lock itself, already inside the Dizzy call. Otherwise it would stand in ReleaseSkill for
    // good.
    EXPECT_FALSE(hero->isLockStateByEnumOrder);
    host.Step();
    EXPECT_EQ(hero->curState, HeroStateEnum::GoAhead);
    // Only about half of the first of five cooldown seconds has passed, so the second press needs
    // it ended by hand. MP is no obstacle, as the first cast took 1 of 5.
    hero->CompleteAllSkillCd();
    hero->OnBattleBoardBtnClick(1);
    EXPECT_EQ(hero->curState, HeroStateEnum::ReleaseSkill);

    // Death cuts it too, but the hero stays dead and locked.
    Kill(hero);
    EXPECT_EQ(hero->curState, HeroStateEnum::Die);
    // Leaves time for a late unlock or state change from the cut skill to show.
    host.RunSeconds(0.5);
    EXPECT_EQ(hero->curState, HeroStateEnum::Die);
    // The death state keeps its own lock. The release made for a cut skill must not reach it, or
    // the loop would make a dead hero walk.
    EXPECT_TRUE(hero->isLockStateByEnumOrder);
}

TEST_F(HeroMainTest, AKnockUpEndsInIdleAndTheHeroWalksOn) {
    HeroMain* hero = MakeHero();
    host.Step();
    hero->StrikeFlyBySpeed(2, 0.5f);
    EXPECT_EQ(hero->curState, HeroStateEnum::StrikeFly);
    // A second knock-up is refused by the state machine, though its data replaces the first's.
    hero->StrikeFlyBySpeed(4, 2);
    EXPECT_EQ(hero->curState, HeroStateEnum::StrikeFly);
    // Stored data and running state now disagree: the data says 2 s, yet the flight keeps the 0.5
    // s it started with. That is why it is still up after 0.45 s and down by 0.55 s.
    EXPECT_FLOAT_EQ(hero->curControlEffectData.duration, 2);
    host.RunSeconds(0.45);
    EXPECT_EQ(hero->curState, HeroStateEnum::StrikeFly);
    host.RunSeconds(0.1);
    // Landing goes through Idle, and the loop has already moved on to walking within these frames.
    EXPECT_EQ(hero->curState, HeroStateEnum::GoAhead);
    EXPECT_FALSE(hero->isLockStateByEnumOrder);
}

TEST_F(HeroMainTest, AHeroKilledMidKnockUpStaysWhereItLands) {
    HeroMain* hero = MakeHero();
    // The battle camera follows only while a movement controller moves the hero.
    platform::Camera* cam = platform::Camera::CreateMain();
    auto* camera = cam->GetGameObject()->AddComponent<CameraMgr>();
    camera->mainCamera = cam;
    host.Step();
    const float cameraStart = camera->lastX;
    const float start = hero->GetTransform()->Position().x;
    hero->StrikeFlyBySpeed(3, 1);
    host.RunSeconds(0.3);
    const float x = hero->GetTransform()->Position().x;
    // Speed 3 for 0.3 s is about 0.9 units, so 0.5 leaves room. The direction is not part of this
    // test, hence the absolute value.
    EXPECT_GT(std::fabs(x - start), 0.5f);
    Kill(hero);
    EXPECT_EQ(hero->curState, HeroStateEnum::Die);
    // Death drops the movement controller at once. A leftover one would go on moving both the body
    // and the camera.
    EXPECT_EQ(hero->curMoveCtrl, nullptr);
    const float cameraAtDeath = camera->lastX;
    EXPECT_NE(cameraAtDeath, cameraStart) << "the knock-up moved the camera";
    // Longer than the 0.7 s the knock-up still had to run, so any movement left over would show.
    host.RunSeconds(1.5);
    EXPECT_FLOAT_EQ(hero->GetTransform()->Position().x, x);
    EXPECT_EQ(camera->lastX, cameraAtDeath);
    EXPECT_EQ(hero->curState, HeroStateEnum::Die);
}

TEST_F(HeroMainTest, ReviveGivesOneMpAndTheNextEventAtTwo) {
    HeroMain* hero = MakeHero();
    ListenMp(hero);
    int deaths = 0;
    // The listener captures a local variable by reference and the event is global, so it is
    // removed again before this test ends.
    GameEvent::HeroDie.AddListener(this, "die", [&] { ++deaths; });
    host.Step();
    // Far from 1, so the value after the revive cannot be a remainder from before the death.
    Store(hero).curMp = 7.5f;
    Kill(hero);
    EXPECT_EQ(deaths, 1);
    // Drops whatever was announced up to the death, leaving only what the revive causes.
    mpEvents.clear();
    hero->Revive();
    GameEvent::HeroDie.RemoveListenersOf(this);
    EXPECT_EQ(hero->curState, HeroStateEnum::Idle);
    EXPECT_FLOAT_EQ(Store(hero).curMp, 1);
    EXPECT_FLOAT_EQ(Store(hero).curHp, Store(hero).curMaxHp);
    EXPECT_EQ(hero->nextRecoverIntMp, 2);
    EXPECT_EQ(mpEvents, std::vector<int>{1}) << "the drop to 1 MP is announced";
    // From 1 to 2 MP takes 2.5 s at 0.4 a second, so there is no event after 2.4 s and one by 2.6
    // s.
    host.RunSeconds(2.4);
    EXPECT_EQ(mpEvents, std::vector<int>{1});
    host.RunSeconds(0.2);
    EXPECT_EQ(mpEvents, (std::vector<int>{1, 2}));
    EXPECT_EQ(hero->curState, HeroStateEnum::GoAhead);
}

TEST_F(HeroMainTest, InReachDuringTheAttackCooldownTheHeroStands) {
    HeroMain* hero = MakeHero(20006);
    MakeDummy(0.8f);
    host.Step();
    ASSERT_EQ(hero->curState, HeroStateEnum::Atk);
    // Through the swing and into the cooldown.
    int guard = 0;
    while (hero->curState == HeroStateEnum::Atk && ++guard < 600) host.Step();
    // The target is still in reach, so the hero waits in Idle instead of walking into it.
    EXPECT_EQ(hero->curState, HeroStateEnum::Idle);
    EXPECT_TRUE(hero->skillCtrl->normalAtkCdMgr->isInCd);
    while (hero->skillCtrl->normalAtkCdMgr->isInCd && ++guard < 600) host.Step();
    // One more frame lets the state loop notice that the cooldown is over. The guard is shared by
    // both loops and caps them at about 600 frames, so a stuck state fails the test instead of
    // hanging it.
    host.Step();
    EXPECT_EQ(hero->curState, HeroStateEnum::Atk);
    // Standing between swings means no walking at all, so the hero is still at its start.
    EXPECT_FLOAT_EQ(hero->GetTransform()->Position().x, 0);
}

TEST_F(HeroMainTest, TheTutorialFreezeStopsTheLoop) {
    HeroMain* hero = MakeHero();
    host.Step();
    // It must be walking first, or standing still afterwards would prove nothing.
    ASSERT_EQ(hero->curState, HeroStateEnum::GoAhead);
    hero->StopMoveAndStandForTutorial();
    const float x = hero->GetTransform()->Position().x;
    host.RunSeconds(1);
    // Without the freeze, the loop would have turned Idle into GoAhead within a frame or so.
    EXPECT_EQ(hero->curState, HeroStateEnum::Idle);
    EXPECT_FLOAT_EQ(hero->GetTransform()->Position().x, x);
}

}  // namespace
}  // namespace game
