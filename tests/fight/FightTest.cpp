// The real hero in its starting equipment against every chapter-1 monster and a boss, each
// spawned from its template through the registry, stepped headless until one side falls.
#include <algorithm>
#include <cstdio>
#include <set>

#include "../hero/HeroFixture.h"
#include "battle/monster/MonsterState.h"
#include "data/config/EqBreakThroughConfigMgr.h"
#include "data/config/LevelConfig.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/config/SkillConfigExpond.h"
#include "data/config/SkillConfigMgr.h"
#include "foundation/GameEvent.h"
#include "framework/BulletMgr.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/SkeDoFadeMgr.h"

namespace game {
namespace {

constexpr int kFrameLimit = 60 * 90;  // 90 s of battle at the fixed step

struct Outcome {
    bool heroDied = false;
    bool monsterDied = false;
    float heroHp = 0;
    float monsterHp = 0;
    int frames = 0;
    std::set<std::string> skillsCast;  // active skills whose cast began (a hit may break the sing)
    std::set<std::string> skillsUsed;  // active skills whose controller ran
};

void ExpectSameEnd(const Outcome& again, const Outcome& first) {
    EXPECT_EQ(again.heroDied, first.heroDied);
    EXPECT_EQ(again.monsterDied, first.monsterDied);
    EXPECT_NEAR(again.heroHp, first.heroHp, 1e-3f);
    EXPECT_NEAR(again.monsterHp, first.monsterHp, 1e-3f);
    EXPECT_EQ(again.frames, first.frames);
    EXPECT_EQ(again.skillsCast, first.skillsCast);
    EXPECT_EQ(again.skillsUsed, first.skillsUsed);
}

class FightTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        platform::GameObject* battle = monsters->GetGameObject();
        battle->AddComponent<ResourcesPrefabLoadMgr>();
        battle->AddComponent<SkeDoFadeMgr>();
        battle->AddComponent<BulletMgr>();
        // The pieces' break-through bonuses, as the game's start loads them.
        if (EqBreakThroughConfigMgr::instance().configList.empty()) EqBreakThroughConfigMgr::instance().Init();
    }
    void TearDown() override {
        MonsterBase::hero = nullptr;
        HeroFixture::TearDown();
    }

    static bool HasController(const std::string& key) {
        return platform::Resources::LoadTemplate(SkillEffectMgr::SkillCtrlPath(key)) != nullptr;
    }
    // The ids the chapter-1 stages spawn, first appearance first.
    static std::vector<int> ChapterOneMonsters() {
        std::vector<int> ids;
        auto chapter = LevelConfigMgr::instance().GetChapterConfigById(1);
        EXPECT_TRUE(chapter);
        for (int level = 1; chapter && level <= chapter->levelCount; ++level) {
            auto stage = LevelConfigMgr::instance().GetLevelConfig(1, level);
            EXPECT_TRUE(stage) << level;
            if (!stage) continue;
            for (const auto& m : stage->GetMonsterDataList())
                if (std::find(ids.begin(), ids.end(), m->id) == ids.end()) ids.push_back(m->id);
        }
        return ids;
    }

    // heroHp above 0: the hero starts wounded to that HP.
    Outcome Fight(int monsterId, unsigned seed, float heroHp = 0) {
        platform::Random::Seed(seed);
        // Each fight from the same phase of the fixed step: contacts land on the same frames.
        host.GetEngine().GetClock().fixedAccumulatorMicros = platform::Clock::kFixedStepMicros;
        HeroMain* hero =
            MakeHero(GameConfig::initNewerWeaponId, GameConfig::initNoobArmorId, GameConfig::initNoobSubWeaponId);
        if (heroHp > 0) Store(hero).curHp = heroHp;
        auto config = MonsterConfigMgr::instance().GetMonsterConfigById(monsterId);
        EXPECT_TRUE(config) << monsterId;
        Outcome out;
        if (!config) return out;
        auto data = config->ToMonsterData();
        data->patrolRadius = 0;
        platform::Ref<MonsterBase> monster(
            monsters->CreateOneMonster(data, {5, monsters->monsterInitY, 0}, CampEnum::Evil));
        EXPECT_TRUE(monster.Get()) << monsterId;
        if (!monster.Get()) return out;
        std::set<std::string> ownKeys;
        for (const auto& s : *monster->activeSkillDataList) ownKeys.insert(s->skillConfig->key);

        while (out.frames < kFrameLimit) {
            host.Step();
            ++out.frames;
            platform::Transform* skills = service->container.Get();
            for (int i = 0; i < skills->ChildCount(); ++i) {
                platform::GameObject* go = skills->GetChild(i)->GetGameObject();
                auto* ctrl = go->GetComponent<SkillCtrlBase>();
                if (go->ActiveSelf() && ctrl && ctrl->role.Get() == monster.Get() && ctrl->skillConfig &&
                    ownKeys.count(ctrl->skillConfig->key))
                    out.skillsUsed.insert(ctrl->skillConfig->key);
            }
            MonsterBase* m = monster.Get();
            if (m && m->curState == MonsterStateEnum::Skill) {
                auto* state = static_cast<MonsterStateSkill*>(m->curStateMachine);
                if (state->skillData && state->skillData->skillConfig &&
                    HasController(state->skillData->skillConfig->key))
                    out.skillsCast.insert(state->skillData->skillConfig->key);
            }
            out.heroDied = hero->IsDie();
            out.monsterDied = !m || m->IsDie();
            out.heroHp = Store(hero).curHp;
            if (m) out.monsterHp = Store(m).curHp;
            if (out.heroDied || out.monsterDied) break;
        }
        platform::Destroy(hero->GetGameObject());
        if (MonsterBase* m = monster.Get()) platform::Destroy(m->GetGameObject());
        host.Step();
        return out;
    }
};

TEST_F(FightTest, HeroFightsEveryChapterOneMonsterAndTheBossToTheSameEndForASeed) {
    std::vector<int> ids = ChapterOneMonsters();
    ASSERT_FALSE(ids.empty());
    int boss = 0;
    for (int id : ids)
        if (MonsterConfigMgr::instance().GetMonsterConfigById(id)->monsterLevelType == MonsterLevelType::Boss)
            boss = id;
    ASSERT_NE(boss, 0) << "chapter 1 has no boss";

    for (int id : ids) {
        SCOPED_TRACE(id);
        const unsigned seed = 7;
        const Outcome first = Fight(id, seed);
        EXPECT_LT(first.frames, kFrameLimit);
        EXPECT_TRUE(first.heroDied || first.monsterDied);
        EXPECT_NE(first.heroDied, first.monsterDied) << "both fell on the same frame";

        // A skill with a controller must be cast when the monster can reach it: any HP skill, or
        // the first Distance skill of the list (the scan stops at the first one in range, castable
        // or not, and the hero ends up in range of all of them).
        auto data = MonsterConfigMgr::instance().GetMonsterConfigById(id)->ToMonsterData();
        bool castable = false, firstDistance = true;
        for (int skillId : data->activeSkillIdList) {
            auto skill = SkillConfigMgr::instance().GetSkillConfigById(skillId);
            auto condition = skill ? SkillConfigExpond::GetMonsterSkillConditions(*skill) : nullptr;
            if (!condition) continue;
            const bool distance = condition->type == MonsterSkillConditionsType::Distance;
            if (!distance || firstDistance) castable |= HasController(skill->key);
            if (distance) firstDistance = false;
        }
        if (castable) {
            EXPECT_FALSE(first.skillsCast.empty()) << "no skill cast";
        }

        const Outcome again = Fight(id, seed);
        ExpectSameEnd(again, first);
        EXPECT_TRUE(std::includes(first.skillsCast.begin(), first.skillsCast.end(), first.skillsUsed.begin(),
                                  first.skillsUsed.end()));
        std::string used;
        for (const auto& k : first.skillsCast) used += k + (first.skillsUsed.count(k) ? " " : " (broken) ");
        std::printf("monster %d: %s after %d frames, hero hp %.1f, monster hp %.1f, skills %s\n", id,
                    first.heroDied ? "hero fell" : "monster fell", first.frames, first.heroHp, first.monsterHp,
                    used.c_str());
    }
}

TEST_F(FightTest, BossBeatsAWoundedHeroToTheSameEndForASeed) {
    // The other winner: the chapter-1 boss survives a hero that starts at 60 HP.
    const Outcome first = Fight(10007, 7, 60);
    EXPECT_TRUE(first.heroDied);
    EXPECT_FALSE(first.monsterDied);
    EXPECT_LT(first.frames, kFrameLimit);
    EXPECT_GT(first.monsterHp, 0);
    ExpectSameEnd(Fight(10007, 7, 60), first);
}

}  // namespace
}  // namespace game
