// The shared attack skills cast by test roles over real colliders: the multi-stage attack, the
// sword winds, the summons, the two-variant strike and the heavy slash.
#include <cstdlib>
#include <filesystem>

#include "SharedAtkFixture.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillCharge.h"
#include "battle/skill/SkillMultistageAttack.h"
#include "battle/skill/SkillTripleAttack.h"
#include "data/config/MonsterModelConfigMgr.h"

namespace game {
namespace {

using SharedAtk = SharedAtkFixture;

// The data comes in by value, but its config is reached through a pointer, so these writes land in
// the very config the argument refers to. That stays local because Content copies the table entry
// on each call; passing data that still points at the table would change it for later tests.
NewSkillData Anims(NewSkillData skill, std::vector<std::string> hero, std::vector<std::string> monster) {
    skill.skillConfig->heroAnim = std::move(hero);
    skill.skillConfig->monsterAnim = std::move(monster);
    return skill;
}

TEST_F(SharedAtk, MultistageStopsAtTheShorterOfTheHeroListAndTheCastersList) {
    struct Row {
        CampEnum camp;
        size_t heroAnims, monsterAnims;
        // The expected number of animations, and of hits. For a monster it is the smaller of the
        // two counts, as 3 and 1 give 1; for a hero it is the hero's count, whatever the monster
        // list holds. Zero still has to complete the cast once.
        int stages;
    };
    const Row rows[] = {
        {CampEnum::Justice, 3, 0, 3},  // the hero plays its own list
        {CampEnum::Evil, 3, 3, 3},
        {CampEnum::Evil, 3, 1, 1},  // a monster's list shorter than the hero's is not read past its end
        {CampEnum::Evil, 1, 3, 1},  // the hero's count still caps a monster
        {CampEnum::Justice, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << EnumName(row.camp) << " " << row.heroAnims << "/" << row.monsterAnims);
        const CampEnum enemyCamp = row.camp == CampEnum::Justice ? CampEnum::Evil : CampEnum::Justice;
        Caster* caster = Role("caster", row.camp, 5);
        Store(caster).curAtkDistance = 1;
        // The target stands 0.3 in front of the caster, within the reach of 1: a hero faces right,
        // so 5.3, and a monster faces left, so 4.7.
        Caster* target = Role("target", enemyCamp, row.camp == CampEnum::Justice ? 5.3f : 4.7f);
        const std::vector<std::string> all{"a1", "a2", "a3"};
        // Each list is a prefix of a1, a2, a3, so a count of 1 gives just a1 and a count of 0 an
        // empty list.
        auto skill = Anims(Content(32021), {all.begin(), all.begin() + static_cast<long>(row.heroAnims)},
                           {all.begin(), all.begin() + static_cast<long>(row.monsterAnims)});
        // These belong to the fixture and outlive a row, so counts left from the row before would
        // spoil the checks below.
        completes = 0;
        damageNums.clear();
        log.Clear();
        SkillCtrlBase* c = Cast(skill, caster);
        ASSERT_TRUE(c);
        // One pass plays one stage: the event lands the hit, then the animation's end lets the
        // skill start the next one or complete. Five passes exceed the longest row of three, so a
        // skill that never completes fails the check below instead of looping forever.
        for (int i = 0; i < 5 && completes == 0; ++i) {
            caster->roleAnimListener->DoCallBack1();
            caster->EndAnim();
            host.Step();
        }
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(caster->played.size(), static_cast<size_t>(row.stages));
        size_t hits = 0;
        for (const HitData& h : damageNums) hits += h.targetRole.Get() == target ? 1 : 0;
        EXPECT_EQ(hits, static_cast<size_t>(row.stages)) << "one hit per animation";
        EXPECT_FALSE(log.Contains("skill anim list too short"));
        EXPECT_FALSE(c->GetGameObject()->ActiveSelf()) << "back in its pool";
        // The next row builds its pair around the same spot, where leftover bodies could be struck
        // in place of the new target.
        platform::Destroy(caster->GetGameObject());
        platform::Destroy(target->GetGameObject());
        host.Step();
    }
}

// Three enemies stand at growing distances and a single hit event is fired. Exactly one damage
// record, on the nearest, shows that the others took nothing.
TEST_F(SharedAtk, MultistageHitsTheClosestEnemyInReachOnTheNormalAttackPath) {
    Caster* caster = Role("caster", CampEnum::Justice, 0);
    Store(caster).curAtkDistance = 1;
    Caster* near = Role("near", CampEnum::Evil, 0.8f);
    Caster* far = Role("far", CampEnum::Evil, 1.1f);
    Caster* out = Role("out", CampEnum::Evil, 3);
    ASSERT_TRUE(Cast(Anims(Content(32021), {"a1"}, {}), caster));
    caster->roleAnimListener->DoCallBack1();
    ASSERT_EQ(damageNums.size(), 1u);
    EXPECT_EQ(damageNums[0].targetRole.Get(), near);
    // The multi-stage attack counts as a normal attack, so SkillDamageOn, which keeps only Skill
    // records, would find nothing here; the test reads damageNums instead.
    EXPECT_EQ(damageNums[0].damageMethod, DamageMethod::NormalAtk);
    (void)far;
    (void)out;
}

// Three winds, each flying from 1.5 in front of the caster until it touches a target.
class Winds : public SharedAtk {
protected:
    // Fires the animation event that releases the given wind, then steps until a new damage record
    // appears, for at most 60 steps. The target must already stand in the wind's path. The
    // assertion needs a void function, and its failure leaves only this helper, not the calling
    // test.
    void Launch(Caster* caster, int wind) {
        const size_t before = effects.size();
        if (wind == 1) caster->roleAnimListener->DoCallBack1();
        if (wind == 2) caster->roleAnimListener->DoCallBack2();
        if (wind == 3) caster->roleAnimListener->DoCallBack3();
        for (int i = 0; i < 60 && effects.size() == before; ++i) host.Step();
        ASSERT_EQ(effects.size(), before + 1) << "wind " << wind << " hit nothing";
    }
};

TEST_F(Winds, ARepeatedTargetTakesSixtyPercentAndAnotherTargetResetsIt) {
    struct Row {
        const char* name;
        bool secondOnOther;
        std::vector<float> onFirst;  // factors of P[2], P[3], P[4] the first monster takes
    };
    // In the first row one monster takes the full P80 value, then 0.6 of the P90 and 0.6 of the
    // P100 value. In the second row the middle wind strikes the other monster, so the first takes
    // P80 and P100 in full: the change of target has reset the reduction.
    const Row rows[] = {{"all on one", false, {1, 0.6f, 0.6f}}, {"second elsewhere", true, {1, 0, 1}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        effects.clear();
        Caster* caster = Role("caster", CampEnum::Justice, 0);
        Caster* first = Role("first", CampEnum::Evil, 3);
        // At 40 this monster is far beyond the flight of a wind, so it can't be struck until it is
        // moved in.
        Caster* other = Role("other", CampEnum::Evil, 40);
        const NewSkillData skill = Content(32041);
        SkillCtrlBase* c = Cast(skill, caster);
        ASSERT_TRUE(dynamic_cast<SkillTripleAttack*>(c));
        Launch(caster, 1);
        // The two monsters trade places between launches, so that only the intended one stands at
        // 3 when the next wind flies. After the second wind they are swapped back.
        if (row.secondOnOther) {
            first->GetTransform()->SetPosition({60, 0, 0});
            other->GetTransform()->SetPosition({3, 0, 0});
        }
        Launch(caster, 2);
        if (row.secondOnOther) {
            other->GetTransform()->SetPosition({80, 0, 0});
            first->GetTransform()->SetPosition({3, 0, 0});
        }
        Launch(caster, 3);
        const float p[] = {80, 90, 100};  // 32041: P80 P90 P100 of A5
        std::vector<float> expected;
        // A factor of 0 means that the wind struck someone else. That leaves no record at all, not
        // one with zero damage, so nothing is added for it.
        for (int i = 0; i < 3; ++i)
            if (row.onFirst[i] > 0) expected.push_back(Active(caster, 0, p[i], PropertyTypeEnum::AdAtkValue) * row.onFirst[i]);
        const std::vector<float> got = SkillDamageOn(first);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], expected[i]) << i;
        if (row.secondOnOther) {
            ASSERT_EQ(SkillDamageOn(other).size(), 1u);
            // The other monster is new to the winds, so it takes the second one's P90 value
            // without the 0.6.
            EXPECT_FLOAT_EQ(SkillDamageOn(other)[0], Active(caster, 0, 90, PropertyTypeEnum::AdAtkValue));
        }
        EXPECT_EQ(first->curControlEffectData.skillEffectType, SkillEffectType::StikeFlyBySpeed) << "each wind knocks";
        EXPECT_TRUE(flyProps->curFlyPropList.empty());
        // The caller goes on with the animation; the winds keep the controller for 5 s.
        caster->EndAnim();
        EXPECT_EQ(completes, 1);
        // The two waits, 4.8 and then 0.4, fall on either side of the 5 s, so the controller must
        // be active after the first and back in its pool after the second.
        host.RunSeconds(4.8f);
        EXPECT_TRUE(c->GetGameObject()->ActiveSelf());
        host.RunSeconds(0.4f);
        EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
        completes = 0;
        for (Caster* r : {caster, first, other}) platform::Destroy(r->GetGameObject());
        host.Step();
    }
}

TEST_F(Winds, AWindFliesNoFurtherThanItsDistance) {
    Caster* caster = Role("caster", CampEnum::Justice, 0);
    // A wind starts 1.5 ahead and flies 6, which ends at 7.5. The target at 9 leaves a margin of
    // 1.5, wide enough that neither body width nor step size can make them touch.
    Caster* beyond = Role("beyond", CampEnum::Evil, 1.5f + 6 + 1.5f);
    ASSERT_TRUE(Cast(Content(32041), caster));
    caster->roleAnimListener->DoCallBack1();
    host.RunSeconds(1.5f);
    EXPECT_TRUE(SkillDamageOn(beyond).empty());
    EXPECT_TRUE(flyProps->curFlyPropList.empty());
}

TEST_F(SharedAtk, SummonsStandInARowAlternatingUpAndDown) {
    struct Row {
        CampEnum camp;
        bool faceLeft;
        // The direction in which the row grows: 1 to the right for a hero, -1 to the left for a
        // monster, matching the way the caster faces.
        float sign;
    };
    for (const Row row : {Row{CampEnum::Justice, false, 1}, Row{CampEnum::Evil, true, -1}}) {
        SCOPED_TRACE(EnumName(row.camp));
        Caster* caster = Role("necromancer", row.camp, 10);
        ASSERT_EQ(caster->isFlipX, row.faceLeft);
        Store(caster).curHp = 400;
        const size_t before = mgr->monsterList.size();
        // F3 asks for three summons and P20 gives each a fifth of the caster's HP, so 400 becomes
        // 80. Both model entries are 18010, which makes the random draw irrelevant here.
        auto skill = Anims(Content(30411, {"F3", "P20", "P40", "P50", "F18010", "F18010"}), {"skill"}, {"skill"});
        SkillCtrlBase* c = Cast(skill, caster);
        ASSERT_TRUE(c);
        caster->roleAnimListener->DoCallBack1();
        ASSERT_EQ(mgr->monsterList.size(), before + 3);
        const float dy[] = {0.3f, -0.3f, 0.3f};
        for (int k = 1; k <= 3; ++k) {
            // New summons are appended to the list, so the k-th one sits at the old size plus k
            // minus 1.
            MonsterBase* m = mgr->monsterList[before + static_cast<size_t>(k) - 1].Get();
            ASSERT_TRUE(m);
            const platform::Vec3 p = m->GetTransform()->Position();
            // Counting from 1 keeps the caster's own place free: a hero at 10 gets summons at
            // 10.3, 10.6 and 10.9, a monster at 9.7, 9.4 and 9.1. Height is measured from the
            // manager's monsterInitY, not from the caster.
            EXPECT_NEAR(p.x, 10 + row.sign * 0.3f * static_cast<float>(k), 1e-4f) << k;
            EXPECT_NEAR(p.y, mgr->monsterInitY + dy[k - 1], 1e-4f) << k;
            EXPECT_EQ(m->roleType, RoleTypeEnum::CallRole);
            EXPECT_FLOAT_EQ(Store(m).curMaxHp, 400 * 0.2f) << "a share of the caster's current HP";
        }
        caster->EndAnim();
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
        completes = 0;
        for (auto& m : mgr->monsterList)
            if (m.Get()) platform::Destroy(m->GetGameObject());
        platform::Destroy(caster->GetGameObject());
        host.Step();
    }
}

TEST_F(SharedAtk, EverySummonDrawsItsOwnModelAndTheClosestEnemyIsKnockedUp) {
    Caster* caster = Role("necromancer", CampEnum::Evil, 10);
    Caster* hero = Role("hero", CampEnum::Justice, 8.5f);
    const size_t before = mgr->monsterList.size();
    // Twelve summons give both models, 18010 and 18003, many chances to be drawn. One draw shared
    // by the whole group would leave one of the counts below at zero.
    ASSERT_TRUE(Cast(Content(30411, {"F12", "P20", "P40", "P50", "F18010", "F18003"}), caster));
    caster->roleAnimListener->DoCallBack1();
    ASSERT_EQ(mgr->monsterList.size(), before + 12);
    // A copy is named after its body template.
    const std::string minion = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(18010)->monsterIcon;
    const std::string warrior = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(18003)->monsterIcon;
    int minions = 0, warriors = 0;
    for (size_t i = before; i < mgr->monsterList.size(); ++i) {
        const std::string name = mgr->monsterList[i].Get()->GetGameObject()->Name();
        minions += name == minion;
        warriors += name == warrior;
    }
    // A sum of exactly 12 also rules out a summon with any other name, and would come out too high
    // if both models shared one name.
    EXPECT_EQ(minions + warriors, 12);
    EXPECT_GT(minions, 0);
    EXPECT_GT(warriors, 0);
    EXPECT_EQ(hero->curControlEffectData.skillEffectType, SkillEffectType::StikeFlyBySpeed);
    EXPECT_FLOAT_EQ(hero->curControlEffectData.value, 4);
    EXPECT_FLOAT_EQ(hero->curControlEffectData.duration, 0.5f);
}

TEST_F(SharedAtk, AChargingMonsterStopsAtTheHeroAndKnocksItAway) {
    MonsterBase* bull = Spawn(10008, 10);
    ASSERT_TRUE(bull);
    // Without its AI the bull does only what the cast makes it do, so the movement and the hit
    // come from the charge alone.
    bull->monsterAI = nullptr;
    Caster* hero = Role("hero", CampEnum::Justice, 8);
    // 30410: 200 % of 3 for 5, 20 + 150 % attack, the hero knocked 2 away.
    SkillCtrlBase* c = Cast(Content(30410), bull);
    ASSERT_TRUE(dynamic_cast<SkillMonsterCharge*>(c));
    for (int i = 0; i < 120 && completes == 0; ++i) host.Step();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
    // A full charge of 5 from 10 would end at 5, past the hero at 8. Staying above 8 proves that
    // the contact ended it.
    EXPECT_GT(bull->GetTransform()->Position().x, 8) << "stopped at the hero, not 5 along";
    // The charge's move controller must be gone by completion, or the bull would still be driven
    // by it.
    EXPECT_FALSE(dynamic_cast<RoleChargeMoveCtrl*>(bull->curMoveCtrl.get()));
    ASSERT_EQ(SkillDamageOn(hero).size(), 1u);
    EXPECT_FLOAT_EQ(SkillDamageOn(hero)[0], Active(bull, 20, 150, PropertyTypeEnum::AdAtkValue));
    EXPECT_EQ(hero->curControlEffectData.skillEffectType, SkillEffectType::StikeFlyBySpeed);
    // The knock is held as a speed and a duration. Their product is the distance, so the test
    // checks the 2 from the content and leaves the split open.
    EXPECT_FLOAT_EQ(hero->curControlEffectData.value * hero->curControlEffectData.duration, 2);
    EXPECT_TRUE(log.Contains("monster charge clear"));
}

TEST_F(SharedAtk, HeavySlashStunsEveryTargetItHits) {
    Caster* caster = Role("caster", CampEnum::Justice, 0);
    Store(caster).curAtkDistance = 2;
    Caster* a = Role("a", CampEnum::Evil, 0.5f);
    Caster* b = Role("b", CampEnum::Evil, 1.5f);
    Caster* out = Role("out", CampEnum::Evil, 5);
    // P150 of A5 is the damage and F2 the stun of 2 s. T2, at position 4, is the area type, the
    // same position that the last test reads; with it both enemies within the reach of 2 are
    // struck.
    ASSERT_TRUE(Cast(Content(30002, {"D1", "A5", "P150", "F2", "T2"}), caster));
    caster->roleAnimListener->DoCallBack1();
    for (Caster* hit : {a, b}) {
        ASSERT_EQ(SkillDamageOn(hit).size(), 1u) << hit->roleName;
        EXPECT_FLOAT_EQ(SkillDamageOn(hit)[0], Active(caster, 0, 150, PropertyTypeEnum::AdAtkValue));
        EXPECT_EQ(hit->curControlEffectData.skillEffectType, SkillEffectType::Dizzy);
        EXPECT_FLOAT_EQ(hit->curControlEffectData.duration, 2);
    }
    EXPECT_TRUE(SkillDamageOn(out).empty());
    EXPECT_NE(out->curControlEffectData.skillEffectType, SkillEffectType::Dizzy);
    auto shown = ShortEffectAt("SlashLight");
    ASSERT_TRUE(shown) << "the slash shows its light";
    EXPECT_NEAR(shown->x, 0.5f, 0.01f) << "at the closest struck";
}

TEST_F(SharedAtk, TwoVariantStrikeDealsTheSumOfTheDrawnVariant) {
    struct Row {
        // The chance entry of the value list. P100 and P0 make the draw certain, so each variant
        // is tested without relying on luck.
        const char* chance;
        bool variantA;
    };
    for (const Row row : {Row{"P100", true}, Row{"P0", false}}) {
        SCOPED_TRACE(row.chance);
        effects.clear();
        Caster* caster = Role("caster", CampEnum::Justice, 0);
        Caster* target = Role("target", CampEnum::Evil, 0.5f);
        // After the area, damage type and chance come two pairs for each variant: 120 % of A5 plus
        // 30 % of A6 for the first, 70 % plus 20 % for the second. Both parts arrive as one record
        // of type Ap, as D2 asks.
        auto skill = Content(32081, {"T1", "D2", row.chance, "A5", "P120", "A6", "P30", "A5", "P70", "A6", "P20"});
        // Only one effect name is given. The first variant shows it, while the second has no name
        // of its own and shows Def.
        skill.skillConfig->skillHitEffect = "HeroSlash";
        ASSERT_TRUE(Cast(skill, caster));
        caster->roleAnimListener->DoCallBack1();
        const float expected =
            row.variantA ? Active(caster, 0, 120, PropertyTypeEnum::AdAtkValue) + Active(caster, 0, 30, PropertyTypeEnum::ApAtkValue)
                         : Active(caster, 0, 70, PropertyTypeEnum::AdAtkValue) + Active(caster, 0, 20, PropertyTypeEnum::ApAtkValue);
        ASSERT_EQ(SkillDamageOn(target).size(), 1u);
        EXPECT_FLOAT_EQ(SkillDamageOn(target)[0], expected);
        EXPECT_EQ(effects.back().type, DamageType::Ap);
        EXPECT_EQ(effects.back().beHitEffect, row.variantA ? "HeroSlash" : "Def") << "the second name, or Def";
        EXPECT_TRUE(log.Contains(row.variantA ? "概率A" : "概率B"));
        platform::Destroy(caster->GetGameObject());
        platform::Destroy(target->GetGameObject());
        host.Step();
    }
}

// GroupAverage passes the factors 0 and 0 from these two classes, so a skill of theirs with it
// would deal nothing; the shipped ones keep to Single and Group.
TEST_F(SharedAtk, ShippedStrikesAndSlashesAvoidTheGroupAverageArea) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_SOURCE_ASSETS_DIR) + "/Config/skill_config")) {
        // The id is the file's name without extension. A name that doesn't start with a number
        // gives 0 and is skipped.
        const int id = std::atoi(entry.path().stem().string().c_str());
        auto skill = id > 0 ? SkillConfigMgr::instance().GetSkillConfigById(id) : nullptr;
        if (!skill) continue;
        // The area type sits at a different position in each skill's value list: 4 for heavy_slash
        // and 0 for feng_xue_wu_chang. Any other key gives -1 and is passed over, so a new skill
        // built on these classes needs its key added here.
        int position = skill->key == "heavy_slash" ? 4 : skill->key == "feng_xue_wu_chang" ? 0 : -1;
        if (position < 0) continue;
        ++checked;
        EXPECT_NE(SkillConfigExpond::GetAreaTypeInValueList(*skill, position), SkillAreaType::GroupAverage) << id;
    }
    // Without this the test would pass with nothing examined, for example after both keys were
    // renamed in the content.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace game
