// Hit records: the pool, the two damage steps, the weapon constants and Clone.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/role/RoleBase.h"
#include "data/model/BuffCustomData.h"
#include "data/model/HitData.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/model/SkillEffectData.h"
#include "framework/ObjPoolMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {
namespace {

// Builds a store without an owning role, which is enough for the damage steps because they read
// only its properties. Every store has 100 max HP; the physical defence and attack come from the
// arguments, and no Ap property is set here.
std::shared_ptr<RoleStateValueMgr> Store(float adDef, float adAtk, WeaponType weapon, ArmorType armor) {
    RolePropertyData p;
    p.maxHp = 100;
    p.adDefenctValue = adDef;
    p.adAtkValue = adAtk;
    auto store = std::make_shared<RoleStateValueMgr>();
    store->Init(nullptr, p, weapon, armor, nullptr);
    return store;
}

TEST(HitDataTest, InsStartsFromTheDefaults) {
    HitData* first = HitData::Ins(nullptr, 50, WeaponType::Heavy, true, DamageType::Ap);
    // The first record is dirtied before the second is taken, so a leftover result or dodge flag
    // showing up in the second would fail the checks below.
    first->finalDamage = 9;
    first->isBeDodge = true;
    HitData* second = HitData::Ins(nullptr, 20, WeaponType::Light, false, DamageType::Ad);
    EXPECT_EQ(second->damage, 20);
    EXPECT_EQ(second->originDamage, 20);
    EXPECT_EQ(second->finalDamage, 0);
    EXPECT_FALSE(second->isBeDodge);
    // These two bound the random factor of the first damage step: a roll lies between 0.9 and 1,
    // so it can lower damage but not raise it.
    EXPECT_FLOAT_EQ(second->minRamdomPercent, 0.9f);
    EXPECT_EQ(second->maxRandomPercent, 1);
    EXPECT_EQ(second->beHitEffect, "Def");
}

TEST(HitDataTest, HeavyAgainstClothIsFavoured) {
    platform::Random::Seed(3);
    RoleBase target;
    target.roleStateValueMgr = Store(1, 1, WeaponType::None, ArmorType::Cloth);
    for (int i = 0; i < 20; ++i) {
        // Clone returns by value, so the test works on its own local record and not on the pooled
        // one that Ins hands out.
        HitData hit = HitData::Ins(nullptr, 100, WeaponType::Heavy, false, DamageType::Ad)->Clone();
        const float d = hit.ComputedDamageNoArmorValue(&target);
        // The bounds are the favoured factor times the roll: 100 * 1.25 * 0.9 = 112.5 and 100 *
        // 1.25 * 1 = 125. Twenty rounds are run because each roll differs.
        EXPECT_GE(d, 112.5f);
        EXPECT_LE(d, 125.0f);
        EXPECT_FLOAT_EQ(hit.suppressValue, 1.25f);
    }
}

TEST(HitDataTest, DefenceStep) {
    RoleBase attacker, target;
    attacker.roleStateValueMgr = Store(1, 100, WeaponType::Light, ArmorType::None);
    target.roleStateValueMgr = Store(50, 1, WeaponType::None, ArmorType::None);
    HitData hit = HitData::Ins(&attacker, 100, WeaponType::Heavy, false, DamageType::Ad)->Clone();
    // The figure matches 100 * (1 - 0.95 * 50 / (50 + 100)) = 68.33: defence is weighed against
    // defence plus the attacker's attack, and its share is capped at 95%.
    EXPECT_NEAR(hit.ComputedDamageWithArmorValue(&target, 100), 68.33f, 0.01f);
    // Real damage passes unchanged although the target still has 50 defence.
    hit.type = DamageType::Real;
    EXPECT_EQ(hit.ComputedDamageWithArmorValue(&target, 100), 100);
    // The step reads the current value at the time of the call, so changing it after Init takes
    // effect at once. With zero defence nothing is taken off.
    target.roleStateValueMgr->curAdDefenceValue = 0;
    hit.type = DamageType::Ad;
    EXPECT_EQ(hit.ComputedDamageWithArmorValue(&target, 100), 100);
}

TEST(HitDataTest, DefenceStepWithNothingToDivideByPassesDamage) {
    struct Row { float def, atk, damage; };
    // Each row makes defence plus attack zero or negative. 0 and 0 would divide zero by zero,
    // while -10 and 0 would give a ratio of 1 and wrongly take 95%; the full damage is expected in
    // both situations.
    const Row rows[] = {{0, 0, 100}, {0, 0, 0}, {-10, 0, 40}, {-50, 0, 70}};
    for (const Row& r : rows) {
        RoleBase attacker, target;
        attacker.roleStateValueMgr = Store(0, r.atk, WeaponType::Light, ArmorType::None);
        target.roleStateValueMgr = Store(r.def, 0, WeaponType::None, ArmorType::None);
        // The current values are written again after Init so that the divisor is exactly the one
        // in the row.
        target.roleStateValueMgr->curAdDefenceValue = r.def;
        attacker.roleStateValueMgr->curAdAtkValue = r.atk;
        HitData hit = HitData::Ins(&attacker, 100, WeaponType::Light, false, DamageType::Ad)->Clone();
        const float d = hit.ComputedDamageWithArmorValue(&target, r.damage);
        // Checked apart from the equality so that a failure caused by NaN is told from a merely
        // wrong number.
        EXPECT_FALSE(std::isnan(d)) << r.def << " " << r.atk;
        EXPECT_EQ(d, r.damage) << r.def << " " << r.atk;
    }
    // No attacker at all and no defence: still a number.
    RoleBase target;
    target.roleStateValueMgr = Store(0, 0, WeaponType::None, ArmorType::None);
    // The record below is of type Ap, so this is the defence that counts; Store's arguments cover
    // only the physical one.
    target.roleStateValueMgr->curApDefenceValue = 0;
    HitData hit;
    hit.type = DamageType::Ap;
    EXPECT_EQ(hit.ComputedDamageWithArmorValue(&target, 30), 30);
}

TEST(HitDataTest, AttackerGoneBeforeTheHitLands) {
    RoleBase target;
    target.roleStateValueMgr = Store(50, 1, WeaponType::None, ArmorType::None);
    HitData hit;
    hit.type = DamageType::Ad;
    {
        // The record outlives this role. Its fromRole has to notice the destruction at the end of
        // the block, since the second call below still goes through it.
        RoleBase attacker;  // stands for a role destroyed mid-way
        attacker.roleStateValueMgr = Store(1, 100, WeaponType::Light, ArmorType::None);
        hit.fromRole = &attacker;
        EXPECT_NEAR(hit.ComputedDamageWithArmorValue(&target, 100), 68.33f, 0.01f);
    }
    // No attacker and no attack: the target's defence takes 95%.
    EXPECT_NEAR(hit.ComputedDamageWithArmorValue(&target, 100), 5, 0.001f);
}

TEST(HitDataTest, WeaponDamageConstants) {
    platform::LogCapture log;
    struct Case { WeaponType type; float k; };
    const Case cases[] = {{WeaponType::Heavy, 3.33f}, {WeaponType::Light, 1.43f}, {WeaponType::Ap, 4.76f},
                          {WeaponType::Far, 1.89f}, {WeaponType::None, 1}};
    for (const Case& c : cases) {
        HitData hit;
        // Each weapon type has its own constant. None falls back to 1, which leaves a product
        // unchanged, and also logs a warning.
        hit.weaponType = c.type;
        EXPECT_FLOAT_EQ(hit.GetWeaponDamageConstant(), c.k);
    }
    // A count of exactly one shows that the fallback warns once per call.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Get WeaponDamageContant error, weapon type is:None"), 1);
}

TEST(HitDataTest, CloneDropsTargetAndResults) {
    RoleBase target;
    HitData hit;
    hit.damage = 7;
    hit.targetRole = &target;
    hit.finalDamage = 5;
    hit.suppressValue = 1.25f;
    hit.isCrit = true;
    hit.beHitEffect = "Fire";
    // Clone keeps what describes the attack, such as damage, crit and effect name, and resets what
    // belongs to one landing. The copy can then be computed against another target without
    // carrying over the old result.
    HitData copy = hit.Clone();
    EXPECT_EQ(copy.damage, 7);
    EXPECT_TRUE(copy.isCrit);
    EXPECT_EQ(copy.beHitEffect, "Fire");
    EXPECT_FALSE(copy.targetRole);
    EXPECT_EQ(copy.finalDamage, 0);
    EXPECT_EQ(copy.suppressValue, 0);
}

TEST(HitDataTest, SmallRecords) {
    auto effect = SkillEffectData::Ins(SkillEffectType{}, 2, 1.5f);
    EXPECT_EQ(effect.duration, 1.5f);
    BuffCustomData custom;
    // -1 marks a field as not given, which keeps it apart from a real 0.
    EXPECT_EQ(custom.level, -1);
    EXPECT_EQ(custom.value, -1);
    EXPECT_EQ(custom.property, PropertyTypeEnum::None);
}

}  // namespace
}  // namespace game

TEST(HitDataPool, FreeGivesARecordBackForTheNextTaker) {
    game::HitData* hit = game::ObjPoolMgr::hitDataObjPool.Get();
    // Free puts the record on top of the pool, so the next Get returns the same address. This
    // holds only while nobody else takes a record in between.
    game::ModelExpond::Free(hit);
    EXPECT_EQ(game::ObjPoolMgr::hitDataObjPool.Get(), hit) << "last in, first out";
    // The record was taken a second time, so it has to be given back a second time.
    game::ModelExpond::Free(hit);
}
