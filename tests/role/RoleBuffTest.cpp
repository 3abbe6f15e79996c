// Buffs from the shipped buff table: giving without stacking, shields, property, per-second,
// suck-blood and beat-back buffs, clearing on death and destruction, and the hero's icons.
#include <gtest/gtest.h>

#include "RoleFixture.h"
#include "battle/role/RoleBuffMgr.h"
#include "data/config/BuffConfig.h"
#include "data/model/BuffCustomData.h"
#include "framework/ObjPoolMgr.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

using RoleBuffTest = RoleFixture;

// Makes the per-buff overrides. A duration left at -1 counts as not given, as in a default
// BuffCustomData.
std::shared_ptr<BuffCustomData> Custom(float value, float duration = -1) {
    auto c = std::make_shared<BuffCustomData>();
    c->value = value;
    c->duration = duration;
    return c;
}

TEST_F(RoleBuffTest, ShieldsAbsorbOldestFirstAndAShieldUsedUpExactlyEnds) {
    struct Case {
        std::vector<float> shields;
        float hit;
        std::vector<float> left;
        int effectEnds;
    };
    // 25 against 10, 20 and 30 uses up the first, takes 15 from the second and leaves the third
    // alone. A hit of exactly 10 must end the shield and not leave one of value 0. In the last
    // case 20 of the 50 get through.
    const Case cases[] = {{{10, 20, 30}, 25, {5, 30}, 1}, {{10}, 10, {}, 1}, {{10, 20}, 50, {}, 2}};
    for (const Case& c : cases) {
        TestRole* giver = MakeRole("giver");
        TestRole* role = MakeRole("role");
        int changes = 0, byEffect = 0, byTime = 0;
        for (float v : c.shields) {
            auto custom = Custom(v);
            // A shield reports its end through one of two callbacks. They are counted apart
            // because absorbing must not be mistaken for running out of time.
            custom->completeByEffect = [&] { ++byEffect; };
            custom->completeByTime = [&] { ++byTime; };
            role->GiveHpShieldCustom(custom, giver);
        }
        // Subscribed only after the shields are given, so the count covers the hit alone.
        Store(role).hpShieldChangeEvent.AddListener(&changes, "t", [&] { ++changes; });
        HitData hit = Real(giver, c.hit);
        const float taken = role->Hit(0, &hit);
        float total = 0;
        for (float v : c.shields) total += v;
        EXPECT_FLOAT_EQ(taken, std::max(0.f, c.hit - total)) << c.hit;
        std::vector<float> left;
        for (auto& s : Store(role).roleBuffMgr.hpShieldList) left.push_back(s->GetValue());
        EXPECT_EQ(left, c.left) << c.hit;
        EXPECT_EQ(Store(role).roleBuffMgr.curBuffList.size(), c.left.size());
        // Even when a hit uses up several shields, listeners hear of it once, after the whole
        // absorption.
        EXPECT_EQ(changes, 1) << "one change event per hit";
        EXPECT_EQ(byEffect, c.effectEnds);
        EXPECT_EQ(byTime, 0);
    }
}

TEST_F(RoleBuffTest, ShieldFromTheTableRunsOutByTimeWithItsEvent) {
    TestRole* role = MakeRole("role");
    // No custom data is passed, so amount and duration both come from the table.
    role->GiveBuffByBuffConfig(Buff(81001), role, nullptr);  // 20 % of 300 max HP, 6 s
    EXPECT_FLOAT_EQ(Store(role).roleBuffMgr.GetCurHpShield(), 60);
    int changes = 0;
    Store(role).hpShieldChangeEvent.AddListener(&changes, "t", [&] { ++changes; });
    // 12 steps of 0.5 reach the 6 seconds exactly. Running out raises the change event just as
    // absorbing does.
    for (int i = 0; i < 12; ++i) host.StepWith(0.5f);
    EXPECT_EQ(Store(role).roleBuffMgr.GetCurHpShield(), 0);
    EXPECT_EQ(changes, 1);
}

// A second buff of the same config is an entry of its own, with its own amount and timer. Each
// must remember what it added, because working it out again at the end would use a giver whose
// attack has changed since.
TEST_F(RoleBuffTest, TwoPropertyBuffsOfOneConfigEachTakeOffExactlyWhatTheyAdded) {
    TestRole* giver = MakeRole("giver");
    TestRole* role = MakeRole("role");
    std::vector<PropertyTypeEnum> changes;
    Store(role).rolePropertyChangeByBuffEvent.AddListener(&changes, "t",
                                                          [&](PropertyTypeEnum p) { changes.push_back(p); });
    // Only the duration is overridden here; the custom value of 0 does not replace the 10% from
    // the table.
    role->GiveBuffByBuffConfig(Buff(80101), giver, Custom(0, 1));  // +10 % of the giver's 10 attack, 1 s
    Store(giver).curAdAtkValue = 30;
    role->GiveBuffByBuffConfig(Buff(80101), giver, Custom(0, 2));  // +3, 2 s
    // 10 + 1 + 3: the second buff reads the giver's attack of 30 at the moment it is given.
    EXPECT_FLOAT_EQ(Store(role).curAdAtkValue, 14);
    EXPECT_EQ(Store(role).roleBuffMgr.BuffCtrlDict[BuffEffectType::Property].size(), 2u);
    Store(giver).curAdAtkValue = 500;  // the giver's later value changes nothing
    for (int i = 0; i < 2; ++i) host.StepWith(0.5f);
    // After one second only the first buff has ended and takes off its 1. The second takes off its
    // 3 one second later.
    EXPECT_FLOAT_EQ(Store(role).curAdAtkValue, 13);
    for (int i = 0; i < 2; ++i) host.StepWith(0.5f);
    EXPECT_FLOAT_EQ(Store(role).curAdAtkValue, 10);
    // Four changes: one for each buff on being given and one on ending.
    EXPECT_EQ(changes, std::vector<PropertyTypeEnum>(4, PropertyTypeEnum::AdAtkValue));
    EXPECT_TRUE(Store(role).roleBuffMgr.curBuffList.empty());
}

TEST_F(RoleBuffTest, DeathEndsEveryBuffOnceAndARevivedRoleLosesItsNewBuffsAtTheNextDeath) {
    TestRole* giver = MakeRole("giver");
    TestRole* role = MakeRole("role");
    int shieldEnds = 0;
    auto shield = Custom(40);
    shield->completeByEffect = [&] { ++shieldEnds; };
    role->GiveHpShieldCustom(shield, giver);
    for (int id : {80101, 82002, 83001, 84001}) role->GiveBuffByBuffConfig(Buff(id), giver, nullptr);
    RoleBuffMgr& mgr = Store(role).roleBuffMgr;
    // The custom shield plus the four from the table.
    ASSERT_EQ(mgr.curBuffList.size(), 5u);
    EXPECT_FLOAT_EQ(Store(role).curAdAtkValue, 11);
    // The beat-back buff works by sitting in the role's filter list and the suck-blood buff by
    // listening to normal attacks. Both must sign off when they end, or the role would keep
    // calling ended buffs.
    EXPECT_EQ(role->hitDataFilterList.size(), 1u);
    EXPECT_EQ(role->normalAtkCauseDamageListenerList.size(), 1u);
    // A copy of the list keeps the controllers alive, so their end flags can be read after the
    // manager has dropped them.
    auto first = mgr.curBuffList;

    Store(role).curHp = 1;
    // The shield of 40 absorbs most of the 50, and the 10 left over is enough for a role at 1 HP.
    // The shield is therefore used up in the same hit that kills, yet its end must be reported
    // only once.
    HitData kill = Real(giver, 50);
    role->Hit(0, &kill);
    ASSERT_TRUE(role->isDie());
    EXPECT_TRUE(mgr.curBuffList.empty());
    for (auto& [type, list] : mgr.BuffCtrlDict) EXPECT_TRUE(list.empty()) << EnumName(type);
    for (auto& b : first) EXPECT_TRUE(b->buffHasEnd);
    EXPECT_EQ(shieldEnds, 1);
    // The attack bonus is taken back on death as well: 11 returns to 10.
    EXPECT_FLOAT_EQ(Store(role).curAdAtkValue, 10);
    EXPECT_TRUE(role->hitDataFilterList.empty());
    EXPECT_TRUE(role->normalAtkCauseDamageListenerList.empty());

    for (int i = 0; i < 20; ++i) host.StepWith(0.5f);  // their timers were stopped: nothing more happens
    EXPECT_FLOAT_EQ(Store(role).curAdAtkValue, 10);
    EXPECT_EQ(shieldEnds, 1);

    // Revives the same role, so the buff manager is used again and its death listener must still
    // be in place for the second death.
    role->Treat(100, true);  // revived
    role->GiveBuffByBuffConfig(Buff(80101), giver, nullptr);
    EXPECT_FLOAT_EQ(Store(role).curAdAtkValue, 11);
    HitData again = Real(giver, 500);
    // If the buffs of the first life were ended again here, attack would fall below 10.
    role->Hit(0, &again);
    EXPECT_TRUE(mgr.curBuffList.empty()) << "the second death clears the new buff too";
    EXPECT_FLOAT_EQ(Store(role).curAdAtkValue, 10) << "taken off once";
}

TEST_F(RoleBuffTest, DestroyingTheRoleEndsItsBuffsAndStopsListening) {
    TestRole* giver = MakeRole("giver");
    TestRole* role = MakeRole("role");
    int ends = 0;
    auto shield = Custom(40, 5);
    // The shield could last 5 seconds, so the stepping at the end of the test passes the moment
    // its timer would have fired.
    shield->completeByEffect = [&] { ++ends; };
    role->GiveHpShieldCustom(shield, giver);
    // This shared pointer keeps the store alive after its role is gone, which is the case where
    // leftover listeners or timers could still act.
    auto store = role->roleStateValueMgr;  // kept by a hit in flight
    platform::Destroy(role->GetGameObject());
    // The destruction is carried out during the step, so the results can be checked only after it.
    host.Step();
    // An end forced by destruction is reported through completeByEffect, not as running out of
    // time.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(store->roleBuffMgr.curBuffList.empty());
    EXPECT_EQ(store->roleDieEvent.ListenerCount(), 0u);
    EXPECT_EQ(store->onDestroyEvent.ListenerCount(), 0u);
    for (int i = 0; i < 12; ++i) host.StepWith(0.5f);
    EXPECT_EQ(ends, 1);
}

TEST_F(RoleBuffTest, BeatBackReturnsItsShareOfTheHitAfterShieldsAndNeverReflectsAReflection) {
    TestRole* attacker = MakeRole("attacker", CampEnum::Justice);
    TestRole* role = MakeRole("role");
    // The table row is shared by everyone who asks for it, so the test changes a copy.
    auto plain = std::make_shared<BuffConfig>(*Buff(84001));
    plain->valueList = {"P20", "A7", "P0", "A8", "P0"};  // no extra damage
    role->GiveBuffByBuffConfig(plain, role, nullptr);
    role->GiveHpShieldCustom(Custom(50), role);
    damageNums.clear();
    HitData hit = Real(attacker, 150);
    // 150 less the shield of 50. The returned share is worked out from this 100, so 20% makes 20
    // and not 30.
    EXPECT_FLOAT_EQ(role->Hit(0, &hit), 100) << "the buffed role takes the full damage";
    ASSERT_EQ(damageNums.size(), 2u);
    // The reflection happens while the outer hit is still being worked through, so its number is
    // recorded first.
    const HitData& back = damageNums[0];  // the reflected hit lands inside the first
    EXPECT_EQ(back.fromRole.Get(), role);
    EXPECT_FLOAT_EQ(back.originDamage, 20);
    // This mark is what stops two reflecting roles from sending damage back and forth without end.
    EXPECT_TRUE(back.isReflected);
    EXPECT_EQ(back.type, DamageType::Real);

    // Both sides reflecting: one hit, one reflection, and no more.
    attacker->GiveBuffByBuffConfig(Buff(84001), attacker, nullptr);
    damageNums.clear();
    HitData second = Real(attacker, 100);
    role->Hit(0, &second);
    // The attacker now has a beat-back buff too, but the hit that reaches it is already a
    // reflection, so no third number appears.
    EXPECT_EQ(damageNums.size(), 2u);

    // The table's beat-back adds 30 % of the buffed role's own defence (5).
    TestRole* thorny = MakeRole("thorny");
    thorny->GiveBuffByBuffConfig(Buff(84001), attacker, nullptr);
    auto ctrl = std::dynamic_pointer_cast<RoleDamageBeatBackBuffCtrl>(Store(thorny).roleBuffMgr.curBuffList.at(0));
    ASSERT_TRUE(ctrl);
    EXPECT_FLOAT_EQ(ctrl->returnDamageRate, 0.2f);
    // 30% of 5 is 1.5. The defence is that of the role carrying the buff, although another role
    // gave it.
    EXPECT_FLOAT_EQ(ctrl->returnExtraDamage, 1.5f);
}

TEST_F(RoleBuffTest, BeatBackSkipsAnAttackerThatIsGone) {
    TestRole* attacker = MakeRole("attacker");
    TestRole* role = MakeRole("role");
    role->GiveBuffByBuffConfig(Buff(84001), role, nullptr);
    // The record is made while the attacker still exists, then outlives it, as a hit in flight
    // would.
    HitData hit = Real(attacker, 100);
    platform::Destroy(attacker->GetGameObject());
    host.Step();
    damageNums.clear();
    EXPECT_FLOAT_EQ(role->Hit(0, &hit), 100);
    // Only the hit itself is shown: with nobody to return damage to, the beat-back does nothing
    // and the role still takes its 100.
    EXPECT_EQ(damageNums.size(), 1u);
}

TEST_F(RoleBuffTest, PerSecondBuffsTickOnTheTimerAndKeepTheLastValueOfAGoneGiver) {
    TestRole* giver = MakeRole("giver");
    TestRole* role = MakeRole("role");
    TestRole* healed = MakeRole("healed");
    Store(healed).curHp = 100;
    role->GiveBuffByBuffConfig(Buff(82001), giver, nullptr);    // bleed: 10 % of attack, 3 s
    healed->GiveBuffByBuffConfig(Buff(82002), giver, nullptr);  // regeneration: 3 % of max HP, 5 s
    // Raised after the buff was given, to tell when attack is read: 10% of 50 is 5, while the
    // value at giving time would have made 1.
    Store(giver).curAdAtkValue = 50;
    damageNums.clear();
    // Five steps make 1.25 seconds, a little past the first tick and well short of the second.
    for (int i = 0; i < 5; ++i) host.StepWith(0.25f);  // the first tick passes one second
    ASSERT_EQ(damageNums.size(), 1u);
    EXPECT_FLOAT_EQ(damageNums[0].originDamage, 5) << "read at the tick";
    EXPECT_EQ(damageNums[0].damageMethod, DamageMethod::Buff);
    EXPECT_EQ(damageNums[0].type, DamageType::Real);
    // 3% of the 300 max HP is 9, so 100 becomes 109.
    EXPECT_FLOAT_EQ(Store(healed).curHp, 109);

    platform::Destroy(giver->GetGameObject());
    // At 2.75 seconds the second tick has passed. The giver no longer exists, so the bleed falls
    // back on the amount it worked out last.
    for (int i = 0; i < 6; ++i) host.StepWith(0.25f);
    ASSERT_EQ(damageNums.size(), 2u);
    EXPECT_FLOAT_EQ(damageNums[1].originDamage, 5) << "the giver is gone: its last value";
    EXPECT_FLOAT_EQ(Store(healed).curHp, 118);
    // Goes on to 4.75 seconds. The bleed ends at 3 seconds without a third damage number.
    for (int i = 0; i < 8; ++i) host.StepWith(0.25f);
    EXPECT_EQ(damageNums.size(), 2u) << "ran out at 3 s";
    EXPECT_TRUE(Store(role).roleBuffMgr.curBuffList.empty());
}

TEST_F(RoleBuffTest, SuckBloodHealsByTheDamageOfEachNormalAttack) {
    TestRole* role = MakeRole("role");
    Store(role).curHp = 100;
    role->GiveBuffByBuffConfig(Buff(83001), role, nullptr);  // 15 %
    // The record's own damage is 0 so that the heal can come only from finalDamage: 15% of 40 is
    // 6.
    HitData hit = Real(role, 0);
    hit.finalDamage = 40;
    role->OnCauseNormalAtkDamage(&hit);
    EXPECT_FLOAT_EQ(Store(role).curHp, 106);
}

TEST_F(RoleBuffTest, OnlyTheHerosBuffsShowIconsAndABuffWithoutTimerIsAFullIcon) {
    TestRole* hero = MakeRole("hero", CampEnum::Justice);
    TestRole* monster = MakeRole("monster");
    // The monster gets its buff first, while the icon board is still empty, so an icon made for it
    // could not be missed.
    monster->GiveBuffByBuffConfig(Buff(80101), monster, nullptr);
    EXPECT_TRUE(buffIcons->buffItems.empty());
    hero->GiveBuffByBuffConfig(Buff(80101), hero, nullptr);
    ASSERT_EQ(buffIcons->buffItems.size(), 1u);
    // A Ref turns false once its object is destroyed, which is how the end of the test sees that
    // the icon is gone.
    platform::Ref<BattleBoardBuffItem> timed = buffIcons->buffItems[0];
    ASSERT_TRUE(timed->iconImg->sprite);
    EXPECT_EQ(timed->iconImg->sprite->path, "Texture/buff_icon/buff_atk_up");
    // The icon holds its time source weakly, and the buff is what keeps it alive. This raw pointer
    // may therefore be used only while the buff lasts.
    const IGetSecAndTotalSec* source = timed->iGetSecAndTotalSec.lock().get();
    ASSERT_TRUE(source);
    host.StepWith(1);
    EXPECT_FLOAT_EQ(source->GetSec(), 4);
    EXPECT_FLOAT_EQ(source->GetTotalSec(), 5);
    host.StepWith(1);
    // 0.8 is 4 of 5 seconds, the share from before this step, although 2 seconds have passed by
    // now.
    EXPECT_FLOAT_EQ(timed->maskImg->fillAmount, 0.8f) << "the mask reads the frame's remaining share";

    auto forever = std::make_shared<BuffConfig>(*Buff(80102));
    // A negative duration means no timer at all, not a buff that ends at once.
    forever->duration = -1;
    hero->GiveBuffByBuffConfig(forever, hero, nullptr);
    ASSERT_EQ(buffIcons->buffItems.size(), 2u);
    platform::Ref<BattleBoardBuffItem> untimed = buffIcons->buffItems[1];
    // Without a timer the source answers 1 of 1, so the mask's division gives a full icon and
    // never divides by zero.
    EXPECT_EQ(untimed->iGetSecAndTotalSec.lock()->GetSec(), 1);
    EXPECT_EQ(untimed->iGetSecAndTotalSec.lock()->GetTotalSec(), 1);
    // 10 seconds are well past the 5 of the first buff, whose icon must leave while the untimed
    // one stays.
    for (int i = 0; i < 10; ++i) host.StepWith(1);
    EXPECT_FALSE(timed) << "the ended buff's icon is gone";
    ASSERT_EQ(buffIcons->buffItems.size(), 1u);
    EXPECT_EQ(buffIcons->buffItems[0], untimed) << "no timer: lasts until ended otherwise";
    EXPECT_FLOAT_EQ(untimed->maskImg->fillAmount, 1);
    Store(hero).roleBuffMgr.ClearAllBuff();
    // The icon leaves the board's list at once, but its object is destroyed only in the step that
    // follows.
    EXPECT_TRUE(buffIcons->buffItems.empty());
    host.Step();
    EXPECT_FALSE(untimed);
}

TEST_F(RoleBuffTest, UnsupportedTypesMakeNothingButFileAnEmptyList) {
    TestRole* role = MakeRole("role");
    auto shock = std::make_shared<BuffConfig>(*Buff(84001));
    // The type is supported but this subtype has no controller, so the request gets as far as the
    // type's list and adds nothing to it.
    shock->subType = static_cast<int>(DamageFilterBuffSubType::ShockBack);
    role->GiveBuffByBuffConfig(shock, role, nullptr);
    role->GiveBuffByBuffConfig(Buff(80001), role, nullptr);  // type None
    RoleBuffMgr& mgr = Store(role).roleBuffMgr;
    EXPECT_TRUE(mgr.curBuffList.empty());
    // The key is checked with count first, because the square brackets on the next line would
    // create it themselves.
    EXPECT_TRUE(mgr.BuffCtrlDict.count(BuffEffectType::DamageFilter));
    EXPECT_TRUE(mgr.BuffCtrlDict[BuffEffectType::DamageFilter].empty());
    RolePropertyBuffCtrl* pooled = ObjPoolMgr::propertyBuffCtrlObjPool.Get();  // the pools stand ready
    // A controller from the pool starts with value 0, so no amount from an earlier use can be
    // added to a role.
    EXPECT_EQ(pooled->value, 0);
    ObjPoolMgr::propertyBuffCtrlObjPool.Free(pooled);
    ObjPoolMgr::roleBuffCtrlObjPool.Free(ObjPoolMgr::roleBuffCtrlObjPool.Get());
}

}  // namespace
}  // namespace game
