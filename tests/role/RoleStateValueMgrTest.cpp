// The role property store: filling, single properties, hits, heals, shields, battle value.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/role/RoleBase.h"
#include "battle/role/RoleBuffMgr.h"
#include "data/model/ClassRolePropertyInBattleMgrExpand.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/BattleValueComputedUtil.h"
#include "platform/core/Log.h"

namespace game {
namespace {

using platform::LogLevel;

// Sets four properties and leaves the others at their defaults. The numbers return in the
// expectations below: 100 HP, 3 starting MP, 10 attack and a crit rate of 0.1.
RolePropertyData Base() {
    RolePropertyData p;
    p.maxHp = 100;
    p.initMp = 3;
    p.adAtkValue = 10;
    p.critRate = 0.1f;
    return p;
}

// A hit with no attacker and no type chosen. It goes straight into Hit, so the armour calculation,
// which is a separate call on HitData, is not involved.
HitData Damage(float d) {
    HitData hit;
    hit.damage = d;
    return hit;
}

std::shared_ptr<EqData> Piece(float hp, float atk) {
    auto eq = std::make_shared<EqData>();
    eq->propertyDict[PropertyTypeEnum::MaxHp] = hp;
    eq->propertyDict[PropertyTypeEnum::AdAtkValue] = atk;
    return eq;
}

// Passing null for the equipment list drops the starting MP of 3, so both the current and the
// original MP are 0. HP is filled from the maximum either way.
TEST(RoleStateValueMgrTest, WithoutEquipmentMpStaysAtZero) {
    RoleStateValueMgr store;
    store.Init(nullptr, Base(), WeaponType::Heavy, ArmorType::Light, nullptr);
    EXPECT_EQ(store.curHp, 100);
    EXPECT_EQ(store.curMp, 0);
    EXPECT_EQ(store.originMp, 0);
    EXPECT_EQ(store.GetOriginPropertyValue(PropertyTypeEnum::AdAtkValue), 10);
}

// The pieces add up before the original values are noted: 100 + 50 + 10 = 160 HP and 10 + 5 + 1 =
// 16 attack. Current HP is filled from the raised maximum. The null entry stands for an empty
// place in the list and is skipped.
TEST(RoleStateValueMgrTest, EquipmentAddsBeforeTheSnapshot) {
    RoleStateValueMgr store;
    std::vector<std::shared_ptr<EqData>> list{Piece(50, 5), nullptr, Piece(10, 1)};
    store.Init(nullptr, Base(), WeaponType::Light, ArmorType::None, &list);
    EXPECT_EQ(store.curMaxHp, 160);
    EXPECT_EQ(store.curHp, 160);
    // The same base data gives 3 MP here because a list was passed.
    EXPECT_EQ(store.curMp, 3);
    EXPECT_EQ(store.originMaxHp, 160);
    EXPECT_EQ(store.originAdAtkValue, 16);
    EXPECT_EQ(store.GetOriginPropertyValue(PropertyTypeEnum::CurHp), 160);
    EXPECT_EQ(store.GetOriginPropertyValue(PropertyTypeEnum::DamageDeepenedRate), 0);
}

// Runs assign, add, reduce and read over the values 1 to 21, going 2, 5, 4 for each, so a property
// missing from one of the operations shows up with its number. Adding and reducing return the new
// value.
TEST(RoleStateValueMgrTest, PropertyOperationsByTable) {
    RoleStateValueMgr store;
    store.Init(nullptr, Base(), WeaponType::None, ArmorType::None, nullptr);
    platform::LogCapture log;
    for (int i = 1; i <= 21; ++i) {
        auto p = static_cast<PropertyTypeEnum>(i);
        store.AssignPropertyValueByPropertyName(p, 2);
        EXPECT_EQ(store.AddPropertyValueByPropertyName(p, 3), 5) << i;
        EXPECT_EQ(store.ReducePropertyValueByPropertyName(p, 1), 4) << i;
        EXPECT_EQ(store.GetPropertyByPropertyName(p), 4) << i;
    }
    // Reading None gives 0 without a warning, while adding to None warns and returns -1. An
    // unknown number such as 99 warns on reading too.
    EXPECT_EQ(store.GetPropertyByPropertyName(PropertyTypeEnum::None), 0);
    // This count has to come before the read of 99 below, which does log that error.
    EXPECT_EQ(log.CountContaining("GetPropertyByPropertyName error"), 0);
    EXPECT_EQ(store.AddPropertyValueByPropertyName(PropertyTypeEnum::None, 1), -1);
    EXPECT_EQ(store.AddPropertyValueByPropertyName(static_cast<PropertyTypeEnum>(99), 1), -1);
    EXPECT_EQ(store.GetPropertyByPropertyName(static_cast<PropertyTypeEnum>(99)), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "AddPropertyValueByPropertyName error, property name is: None"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "GetPropertyByPropertyName error, property name is: 99"), 1);
}

// The listeners for death and shutdown run before the hurt listener of the same blow. The hurt
// event carries the full 80 although only 70 HP were left, and a hit on a dead role raises
// nothing.
TEST(RoleStateValueMgrTest, DeathRaisesDieShutDownThenHurtOnce) {
    RoleStateValueMgr store;
    store.Init(nullptr, Base(), WeaponType::None, ArmorType::None, nullptr);
    std::vector<std::string> order;
    store.roleDieEvent.AddListener(&order, "t", [&] { order.push_back("die"); });
    store.roleShutDownEvent.AddListener(&order, "t", [&] { order.push_back("shut"); });
    store.roleGetHurtEvent.AddListener(&order, "t", [&](float d) { order.push_back("hurt" + std::to_string(int(d))); });
    store.Hit(Damage(30));
    store.Hit(Damage(80));
    store.Hit(Damage(5));  // already dead
    EXPECT_EQ(order, (std::vector<std::string>{"hurt30", "die", "shut", "hurt80"}));
    EXPECT_EQ(store.curHp, 0);
    EXPECT_TRUE(store.isDie());
    EXPECT_EQ(store.Treat(10, false), 0);
    // With the flag set, a dead role can be healed, and 500 is cut to the maximum of 100.
    EXPECT_EQ(store.Treat(500, true), 100);
}

// With attack and defence both zero, a ratio of the two would be 0 / 0, which is NaN. Comparisons
// such as NaN <= 0 are false, so a role whose HP became NaN could not be found dead. Two blows of
// 60, one of each type, must bring 100 HP down to exactly 0.
TEST(RoleStateValueMgrTest, NoDefenceAndNoAttackStillLetsTheRoleDie) {
    RolePropertyData zero;
    zero.maxHp = 100;
    // The armour calculation takes the attacker from the hit and the target as an argument, so two
    // roles with stores are needed.
    RoleBase attacker, target;
    attacker.roleStateValueMgr = std::make_shared<RoleStateValueMgr>();
    attacker.roleStateValueMgr->Init(nullptr, zero, WeaponType::Light, ArmorType::None, nullptr);
    target.roleStateValueMgr = std::make_shared<RoleStateValueMgr>();
    target.roleStateValueMgr->Init(nullptr, zero, WeaponType::None, ArmorType::None, nullptr);
    for (auto* s : {attacker.roleStateValueMgr.get(), target.roleStateValueMgr.get()}) {
        // Only maxHp was set in the data and the other fields keep their defaults, so attack and
        // defence are set to zero by hand after Init.
        s->curAdAtkValue = s->curApAtkValue = s->curAdDefenceValue = s->curApDefenceValue = 0;
    }
    RoleStateValueMgr& store = *target.roleStateValueMgr;
    store.curHp = 100;
    HitData hit;
    hit.fromRole = &attacker;
    for (DamageType type : {DamageType::Ad, DamageType::Ap}) {
        hit.type = type;
        hit.damage = hit.ComputedDamageWithArmorValue(&target, 60);
        store.Hit(hit);
        EXPECT_FALSE(std::isnan(store.curHp)) << EnumName(type);
    }
    EXPECT_EQ(store.curHp, 0);
    EXPECT_TRUE(store.isDie());
}

// The shields hold 10 and 20. Consuming 15 uses up the first and takes 5 from the second.
// Consuming 40 then finds 15 left and returns 25, the part that gets through.
TEST(RoleStateValueMgrTest, ShieldsAbsorbOldestFirstAndClearOnDeath) {
    RoleStateValueMgr store;
    store.Init(nullptr, Base(), WeaponType::None, ArmorType::None, nullptr);
    int changes = 0;
    store.hpShieldChangeEvent.AddListener(&changes, "t", [&] { ++changes; });
    for (float v : {10.f, 20.f}) {
        auto s = std::make_shared<RoleHpShieldBuffCtrl>();
        s->shieldValue = v;
        // These shields are built by hand, so the link back to the buff manager has to be set here
        // as well.
        s->roleBuffMgr = &store.roleBuffMgr;
        store.roleBuffMgr.hpShieldList.push_back(s);
    }
    EXPECT_EQ(store.roleBuffMgr.GetCurHpShield(), 30);
    EXPECT_EQ(store.ConsumeHpShield(15), 0);  // the first ends, the second keeps 15
    EXPECT_EQ(store.roleBuffMgr.hpShieldList.size(), 1u);
    EXPECT_EQ(store.roleBuffMgr.GetCurHpShield(), 15);
    EXPECT_EQ(store.ConsumeHpShield(40), 25);
    // A negative amount comes back unchanged and raises no event.
    EXPECT_EQ(store.ConsumeHpShield(-1), -1);
    // One event per consuming call, even when the call reaches into two shields.
    EXPECT_EQ(changes, 2);

    auto s = std::make_shared<RoleHpShieldBuffCtrl>();
    s->shieldValue = 5;
    s->roleBuffMgr = &store.roleBuffMgr;
    store.roleBuffMgr.hpShieldList.push_back(s);
    // 1000 is more than the HP and the shield of 5 together, so the role dies.
    store.Hit(Damage(1000));
    EXPECT_EQ(store.roleBuffMgr.GetCurHpShield(), 0);
    // The test adds no listener to roleDieEvent, so the one counted here is not its own.
    EXPECT_EQ(store.roleDieEvent.ListenerCount(), 1u);  // still listening: a revived role can die again
}

// This reader knows ten properties, the numbers 1 to 9 and 11. The loop covers 22 numbers, so 12
// of them return 0 with a warning. None is among those 12, although the store's own reader passes
// over it quietly.
TEST(RoleStateValueMgrTest, BattleReaderKnowsOnlyHpToAttackSpeedAndDistance) {
    RoleStateValueMgr store;
    store.Init(nullptr, Base(), WeaponType::None, ArmorType::None, nullptr);
    for (int i = 1; i <= 21; ++i) store.AssignPropertyValueByPropertyName(static_cast<PropertyTypeEnum>(i), 7);
    platform::LogCapture log;
    for (int i = 0; i <= 21; ++i) {
        const bool known = (i >= 1 && i <= 9) || i == 11;
        EXPECT_EQ(ClassRolePropertyInBattleMgrExpand::GetPropertyByPropertyName(store, static_cast<PropertyTypeEnum>(i)),
                  known ? 7 : 0)
            << i;
    }
    EXPECT_EQ(log.CountContaining("GetPropertyByPropertyName error, property name is: "), 12);
    EXPECT_TRUE(log.Contains("GetPropertyByPropertyName error, property name is: AtkInterval"));
}

// Three of the arguments can be traced to Base: 10 is the attack, 100 the HP and 0.1 the crit
// rate.
TEST(RoleStateValueMgrTest, BattleValueUsesTheWeaponSpeedRate) {
    RoleStateValueMgr store;
    store.Init(nullptr, Base(), WeaponType::Light, ArmorType::None, nullptr);
    EXPECT_EQ(store.ComputedBattleValue(),
              BattleValueComputedUtil::ComputedBattleValue(10, 1, 1, 1, 100, 0, 0.1f, 1.5f, 5, 0, 0));
}

// A role without a store counts as alive, so IsDie can be asked before the properties are filled.
// Damage equal to the HP, 100 of 100, is enough to kill.
TEST(RoleStateValueMgrTest, RoleReadsItsStoresDeathFlag) {
    RoleBase role;
    EXPECT_FALSE(role.IsDie());
    role.roleStateValueMgr = std::make_shared<RoleStateValueMgr>();
    role.roleStateValueMgr->Init(nullptr, Base(), WeaponType::None, ArmorType::None, nullptr);
    EXPECT_FALSE(role.IsDie());
    role.roleStateValueMgr->Hit(Damage(100));
    EXPECT_TRUE(role.IsDie());
}

}  // namespace
}  // namespace game
