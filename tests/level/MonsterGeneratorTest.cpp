// The stage's monster generators behind CreateLevelAllMonster: kill-all stages spawn every entry
// at its own x at once; survival stages spawn one random entry at once and one more every value1
// seconds of game time, ahead of the hero wherever it is.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "LevelFixture.h"
#include "battle/MonsterGenerator.h"

namespace game::test {
namespace {

// Runs the stage's spawning straight through the monster manager, and in the last test through an
// open level. CreateLevelAllMonster puts the generator component that fits the win rule on the
// manager's object and returns the number of entries, which on a survival stage differs from the
// monsters alive. Spawning is observed from outside, by counting live monsters as time runs, so
// the checks hold whichever random entry comes out.
class MonsterGenerators : public LevelFixture {};

TEST_F(MonsterGenerators, AKillAllStageSpawnsEveryEntryAtItsOwnXAtOnce) {
    auto stage = MakeStage({.monsters = 3});
    EXPECT_EQ(monsters->CreateLevelAllMonster(*stage), 3);
    EXPECT_TRUE(monsters->GetGameObject()->GetComponent<MonsterGeneratorAppointTimeAndAppointMonster>());
    std::vector<float> xs;
    for (StandInMonster* m : LiveMonsters()) xs.push_back(m->GetTransform()->Position().x);
    EXPECT_EQ(xs, (std::vector<float>{500, 510, 520}));
    Run(10);
    EXPECT_EQ(LiveMonsters().size(), 3u);
}

TEST_F(MonsterGenerators, AKillAllStageWithoutEntriesSpawnsNothing) {
    EXPECT_EQ(monsters->CreateLevelAllMonster(*MakeStage({.monsters = 0})), 0);
    EXPECT_TRUE(monsters->monsterList.empty());
}

TEST_F(MonsterGenerators, ASurvivalStageSpawnsNowAndEveryIntervalOfGameTimeAheadOfTheHero) {
    MakeHero();
    auto stage = MakeStage({.rule = WinRule::SurvivalInAppointTime, .time = 100, .value1 = 3, .monsters = 2});
    // No level is opened here, so the current stage is put into the service by hand.
    LevelSvr::instance().curLevelConfig = stage;
    EXPECT_EQ(monsters->CreateLevelAllMonster(*stage), 2);
    auto* generator = monsters->GetGameObject()->GetComponent<MonsterGeneratorAppointTimeToSurvival>();
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->monsterDataList.size(), 2u);

    // The monster spawned by CreateLevelAllMonster itself counts as time 0, and as the one already
    // seen.
    std::vector<double> spawnTimes{0};
    std::set<float> offsets;
    size_t seen = 1;
    double gameTime = 0;
    auto watch = [&](double seconds, bool paused) {
        platform::Time::SetTimeScale(paused ? 0 : 1);
        // Adding a half rounds to the nearest number of steps; a quotient such as 6.1 / 0.05 could
        // otherwise be cut to one step less.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) {
            host.StepWith(0.05f);
            if (!paused) gameTime += 0.05;
            auto live = LiveMonsters();
            if (live.size() == seen) continue;
            seen = live.size();
            // Rounding to hundredths removes the error of the summed 0.05 steps, so the times can
            // be compared exactly.
            spawnTimes.push_back(std::round(gameTime * 100) / 100);
            StandInMonster* m = live.back();
            const float offset = m->GetTransform()->Position().x - HeroMain::instance->GetTransform()->Position().x;
            offsets.insert(std::round(offset));
            EXPECT_FLOAT_EQ(m->monsterData->property.detectDistance, m->monsterData->generateX);
            EXPECT_FLOAT_EQ(m->GetTransform()->Position().y, monsters->monsterInitY);
        }
        platform::Time::SetTimeScale(1);
    };
    // Four seconds pass the spawn at 3, ten paused ones add no game time, and 6.1 more reach 10.1,
    // past 6 and 9 but short of 12.
    watch(4, false);
    watch(10, true);
    watch(6.1, false);
    EXPECT_EQ(spawnTimes, (std::vector<double>{0, 3, 6, 9}));
    EXPECT_TRUE(HeroMain::instance->GetTransform()->Position().x > 1);  // the hero walked meanwhile
    for (float o : offsets) EXPECT_TRUE(o == 500 || o == 510) << o;
}

TEST_F(MonsterGenerators, SpawningGoesOnAfterTheOutcome) {
    LevelMgrBase* level = OpenStage(MakeStage({.rule = WinRule::SurvivalInAppointTime, .time = 100, .value1 = 2}));
    EXPECT_EQ(LiveMonsters().size(), 1u);
    // With an interval of 2, these 4.05 seconds hold the spawns at 2 and 4 besides the first; the
    // 4 seconds after the win add those at 6 and 8.
    Run(4.05);
    EXPECT_EQ(LiveMonsters().size(), 3u);
    // Spawning goes on after the outcome, for as long as the battle lasts.
    level->DoGameWin();
    Run(4);
    EXPECT_EQ(LiveMonsters().size(), 5u);
}

}  // namespace
}  // namespace game::test
