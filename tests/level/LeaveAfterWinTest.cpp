// A win is recorded with the stage service exactly once, even when the battle is left before its
// half-second step comes: by a scene switch (which drops the time manager's waits) or by the
// level manager's object going away.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "battle/GameData.h"
#include "platform/scene/Scene.h"

namespace game::test {
namespace {

class LeaveAfterWin : public LevelFixture {
protected:
    // What MainMgr's switch does to the battle: the waits stop, the scene goes.
    void SwitchScene() {
        TimeMgr::instance->StopAllDelay();
        platform::SceneManager::LoadScene(kEmptyScene);
        host.StepWith(0.05f);
    }
};

TEST_F(LeaveAfterWin, ASceneSwitchRightAfterAWinStillRecordsIt) {
    LevelMgrBase* level = OpenStage(MakeStage({.monsters = 1}));
    KillAllMonsters();
    ASSERT_TRUE(level->isGameWin);
    Run(0.2);
    GameData::instance->levelWinGetItem.clear();
    SwitchScene();
    EXPECT_EQ(LevelMgrBase::instance, nullptr);
    EXPECT_EQ(levelWins, 1);
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 2);
    EXPECT_FALSE(GameData::instance->levelWinGetItem.empty());
    Run(3);
    EXPECT_EQ(levelWins, 1);
    EXPECT_TRUE(OpenedWindows().empty());
}

TEST_F(LeaveAfterWin, DestroyingTheLevelManagerRightAfterAWinRecordsItOnce) {
    LevelMgrBase* level = OpenStage(MakeStage({.monsters = 1}));
    KillAllMonsters();
    Run(0.2);
    platform::Destroy(level->GetGameObject());
    host.StepWith(0.05f);
    EXPECT_EQ(levelWins, 1);
    // The dropped steps do nothing later.
    Run(3);
    EXPECT_EQ(levelWins, 1);
    EXPECT_TRUE(OpenedWindows().empty());
}

TEST_F(LeaveAfterWin, LeavingAfterTheServiceStepOrAfterALossRecordsNothingMore) {
    LevelMgrBase* won = OpenStage(MakeStage({.monsters = 1}));
    KillAllMonsters();
    Run(0.6);
    ASSERT_EQ(levelWins, 1);
    platform::Destroy(won->GetGameObject());
    host.StepWith(0.05f);
    EXPECT_EQ(levelWins, 1);

    LevelMgrBase* lost = OpenStage(MakeStage({.time = 1}));
    Run(1.5);
    ASSERT_TRUE(lost->isGameLose);
    SwitchScene();
    EXPECT_EQ(levelWins, 1);
}

}  // namespace
}  // namespace game::test
