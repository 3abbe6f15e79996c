// Which tutorial starts and when, the unlock table along the real progress, and the overlay's
// life across scene loads.
#include "TutorialFixture.h"
#include "data/config/LevelConfigMgr.h"
#include "data/svr/TutorialSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/EnumNames.h"
#include "platform/ui/Image.h"

namespace game::test {
namespace {

using E = FunctionEntranceEnum;
using platform::LogLevel;

class TutorialStart : public TutorialFixture {
protected:
    platform::Transform* Container() { return Find(std::string(kOverlay) + "container")->GetTransform(); }
    // Tutorial copies under the container that are not on their way out.
    int Running() {
        int n = 0;
        for (int i = 0; i < Container()->ChildCount(); ++i)
            n += !Container()->GetChild(i)->GetGameObject()->IsDestroying();
        return n;
    }
    TestTutorial* Tutorial(const std::string& name) {
        platform::GameObject* go = Find(std::string(kOverlay) + "container/" + name);
        return go ? go->GetComponent<TestTutorial>() : nullptr;
    }
};

// The stages won one after another from a new game: every entrance opens right after its own
// stage is cleared, across the chapter change at 1-12.
TEST_F(TutorialStart, UnlockTableAlongTheProgressOfWonStages) {
    StartAndGoHome();
    struct Case {
        int chapter, level;
        bool setting, entrust;
    };
    const Case cases[] = {
        {1, 1, false, false}, {1, 2, false, false}, {1, 3, true, false},
        {1, 12, true, false}, {2, 1, true, false},  {2, 2, true, true},
    };
    const TutorialMgr& mgr = Mgr();
    size_t next = 0;
    LevelSvr& level = LevelSvr::instance();
    while (next < std::size(cases)) {
        const int c = level.GetCurChpaterId(), l = level.GetCurLevelId();
        const std::string at = std::to_string(c) + "-" + std::to_string(l);
        for (const auto& [entrance, opens] : mgr.dict) {
            const bool cleared = c > opens.chapter || (c == opens.chapter && l > opens.stage);
            EXPECT_EQ(mgr.CheckIsFunctionUnlock(entrance), cleared) << EnumName(entrance) << " at " << at;
        }
        if (cases[next].chapter == c && cases[next].level == l) {
            EXPECT_EQ(mgr.CheckIsFunctionUnlock(E::Setting), cases[next].setting) << "Setting at " << at;
            EXPECT_EQ(mgr.CheckIsFunctionUnlock(E::Entrust), cases[next].entrust) << "Entrust at " << at;
            ++next;
        }
        auto stage = level.GetCurLevelConfig();
        ASSERT_TRUE(stage) << at;
        level.LevelWin(*stage);
        ASSERT_TRUE(level.GetCurChpaterId() > c || level.GetCurLevelId() > l) << "no progress past " << at;
    }
    EXPECT_EQ(log.CountContaining("unhandle entrance"), 0);
}

TEST_F(TutorialStart, ChecksThePassFirstThenTheRunningTutorialThenTheStage) {
    StartAndGoHome();
    host.RunSeconds(0.2);

    // Stages without a tutorial: nothing starts and nothing is said.
    for (auto [c, s] : {std::pair{1, 5}, {1, 13}, {2, 2}, {3, 1}}) {
        log.Clear();
        Mgr().TryStartTutorial(c, s);
        EXPECT_TRUE(log.Entries().empty()) << c << "-" << s;
    }
    // A stage with a tutorial whose template is missing, or carries no tutorial: nothing runs.
    platform::Templates::Register("Prefab/Tutorial/TutorialC1L11", [](platform::GameObject&) {});
    Mgr().TryStartTutorial(1, 7);
    Mgr().TryStartTutorial(1, 11);
    platform::Templates::Unregister("Prefab/Tutorial/TutorialC1L11");
    host.Step();
    EXPECT_FALSE(Mgr().isIntutorial());
    EXPECT_EQ(Running(), 0);
    EXPECT_TRUE(TestTutorial::starts.empty());

    // A tutorial starts: its copy under the container, the flag set.
    Mgr().TryStartTutorial(1, 4);
    ASSERT_NE(Tutorial("TutorialC1L4"), nullptr);
    EXPECT_EQ(Tutorial("TutorialC1L4")->chapterId, 1);
    EXPECT_EQ(Tutorial("TutorialC1L4")->stageId, 4);
    EXPECT_TRUE(Mgr().isIntutorial());

    // Another while it runs: refused with a warning.
    log.Clear();
    Mgr().TryStartTutorial(1, 12);
    EXPECT_EQ(log.Count(LogLevel::Warning, "is in tutorial now"), 1);

    // A passed stage says so before anything else, even while one runs.
    TutorialSvr::instance().RecordTutorialHasPass(1, 3);
    log.Clear();
    Mgr().TryStartTutorial(1, 3);
    EXPECT_EQ(log.Count(LogLevel::Info, "tutorial1_3 has pass"), 1);
    EXPECT_EQ(log.CountContaining("is in tutorial now"), 0);

    host.Step();
    EXPECT_EQ(Running(), 1);
    EXPECT_EQ(TestTutorial::starts, (std::vector<std::pair<int, int>>{{1, 4}}));
}

// A saved game at 1-3, with or without that stage's pass: the home entry asks for the current
// stage's tutorial when the home scene starts.
class HomeEntry : public TutorialStart {
protected:
    void EnterHomeAt13(bool passed) {
        PrepareSave([passed] {
            SetStage(1, 3);
            if (passed) TutorialSvr::instance().RecordTutorialHasPass(1, 3);
        });
        StartAndGoHome();  // the home entry asks itself
        host.RunSeconds(0.2);
        ASSERT_FALSE(UserSvr::instance().IsFirstTimeOpenGame()) << "the save was not taken as a saved game";
        ASSERT_EQ(LevelSvr::instance().GetCurLevelId(), 3);
    }
};

TEST_F(HomeEntry, StartsTheCurrentStagesTutorialOfASavedGame) {
    EnterHomeAt13(false);
    EXPECT_EQ(TestTutorial::starts, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_NE(Tutorial("TutorialC1L3"), nullptr);
    EXPECT_TRUE(Mgr().isIntutorial());
    // A running tutorial keeps the soft hints away.
    EXPECT_EQ(Mgr().curShowingBtnClickTips.Get(), nullptr);
}

TEST_F(HomeEntry, StartsNothingWhenThePassIsSaved) {
    EnterHomeAt13(true);
    EXPECT_TRUE(TestTutorial::starts.empty());
    EXPECT_FALSE(Mgr().isIntutorial());
    EXPECT_EQ(log.Count(LogLevel::Info, "tutorial1_3 has pass"), 1);
    // Nothing runs, so the soft hint is placed.
    EXPECT_NE(Mgr().curShowingBtnClickTips.Get(), nullptr);
}

TEST_F(TutorialStart, OverlayAndItsRunningTutorialSurviveTheBattleAndTheWayBack) {
    StartAndGoHome([] { TutorialMgr::instance().TryStartTutorial(1, 3); });
    TestTutorial* started = Tutorial("TutorialC1L3");
    ASSERT_NE(started, nullptr);
    platform::Ref<TestTutorial> tutorial(started);
    tutorial->ShowMask(0.7f);
    platform::Ref<platform::Canvas> overlay(Find("MainMgr/TutorialMgr")->GetComponent<platform::Canvas>());
    platform::Ref<platform::Canvas> windows(Find("MainMgr/WindowMgr")->GetComponent<platform::Canvas>());

    EnterBattle();
    host.RunSeconds(0.5);
    ASSERT_TRUE(tutorial) << "the battle scene took the tutorial with it";
    EXPECT_EQ(tutorial->GetTransform()->Parent(), Container());
    EXPECT_TRUE(Mgr().isIntutorial());
    EXPECT_TRUE(Find(std::string(kOverlay) + "mask")->ActiveInHierarchy());
    // Drawn on the battle's window camera, above the windows.
    ASSERT_TRUE(overlay && windows);
    EXPECT_NE(overlay->RenderCamera(), nullptr);
    EXPECT_EQ(overlay->RenderCamera(), windows->RenderCamera());
    EXPECT_GT(overlay->GetSortKey(), windows->GetSortKey());

    GoHomeAgain();
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(Mgr().isIntutorial());
    EXPECT_EQ(overlay->RenderCamera(), windows->RenderCamera());
    // Still running: no second tutorial and no soft hint on the way home.
    EXPECT_EQ(Mgr().curShowingBtnClickTips.Get(), nullptr);
    log.Clear();
    Mgr().TryStartTutorial(1, 4);
    EXPECT_EQ(log.Count(LogLevel::Warning, "is in tutorial now"), 1);

    tutorial->EndTutorial();
    host.Step();
    EXPECT_FALSE(tutorial);
    EXPECT_FALSE(Mgr().isIntutorial());
    EXPECT_FALSE(Find(std::string(kOverlay) + "mask")->ActiveSelf());
}

}  // namespace
}  // namespace game::test
