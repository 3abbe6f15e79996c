// A kill between a tutorial's won battle and its pass: the win has moved the progress on, so the
// next home entry is at the stage after. There the won tutorial either resumes its part at home
// (1-7 the enhance lesson, 2-1 the entrust lesson) or has its pass recorded (the others, whose
// rest was shown over the battle), and nothing is granted again.
#include <string>

#include "LaterTutorialFixture.h"
#include "data/svr/ItemSvr.h"
#include "foundation/ItemIdEnum.h"
#include "platform/core/FileSystem.h"

namespace game::test {
namespace {

class TutorialAfterKill : public LaterTutorialFixture {};

struct KillCase {
    int chapter, stage;        // the saved progress: the stage after the won one
    int wonChapter, wonStage;  // the tutorial whose pass is missing
    std::string resumedStep;   // the step shown again at home; empty: the pass is recorded
    std::string nextTutorial;  // the tutorial of the saved stage, which starts after it
};

class EachWonTutorial : public LaterTutorialFixture, public ::testing::WithParamInterface<KillCase> {};

TEST_P(EachWonTutorial, TheHomeEntryResumesOrRecordsItOnceAndGrantsNothing) {
    const KillCase& c = GetParam();
    PrepareSave(c.chapter, c.stage, [&] {
        TutorialSvr::instance().userTutorialData.tutorialPassRecord.erase(std::to_string(c.wonChapter) + "_" +
                                                                           std::to_string(c.wonStage));
    });
    MainSvr::instance().Init();
    const int coins = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin);
    const int diamonds = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond);
    MainSvr::ResetAllForTests();
    StartAndGoHome();
    host.RunSeconds(0.5);
    if (c.resumedStep.empty()) {
        EXPECT_TRUE(Passed(c.wonChapter, c.wonStage));
        EXPECT_NE(Find(std::string(kContainer) + c.nextTutorial), nullptr) << "the saved stage's own tutorial starts";
    } else {
        EXPECT_FALSE(Passed(c.wonChapter, c.wonStage)) << "passed only at the lesson's end";
        EXPECT_TRUE(Running());
        EXPECT_TRUE(Shown(std::string(kContainer) + c.resumedStep));
    }
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin), coins);
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond), diamonds);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "was won without its pass"), 1);
}

INSTANTIATE_TEST_SUITE_P(Tutorials, EachWonTutorial,
                         ::testing::Values(KillCase{1, 2, 1, 1, "", "TutorialC1L2"}, KillCase{1, 4, 1, 3, "", "TutorialC1L4"},
                                           KillCase{1, 8, 1, 7, "TutorialC1L7/step1", ""},
                                           KillCase{1, 12, 1, 11, "", "TutorialC1L12"},
                                           KillCase{2, 1, 1, 12, "", "TutorialC2L1"},
                                           KillCase{2, 2, 2, 1, "TutorialC2L1/step4", ""}));

// The one-click enhance of 1-7 and its pass go into one save: the save that writes the enhanced
// piece already holds the pass, so a kill after it keeps both or neither.
TEST_F(TutorialAfterKill, SevensOneClickEnhanceAndItsPassAreOneSave) {
    PrepareSave(1, 8, [] { TutorialSvr::instance().userTutorialData.tutorialPassRecord.erase("1_7"); });
    StartAndGoHome();
    host.RunSeconds(0.3);
    const std::string c1l7 = std::string(kContainer) + "TutorialC1L7";
    ASSERT_TRUE(host.Click(c1l7 + "/step1/step1EqPageBtn"));
    host.RunSeconds(0.3);
    ASSERT_TRUE(host.Click(c1l7 + "/step2/step2EqUiItem"));
    int itemWrites = 0;
    bool passWithTheFirst = false;
    // The first write of the item record after the press belongs to the enhance's save.
    platform::FileSystem::ioHook = [&](platform::FileSystem::IoStep step, const std::string& path) {
        if (step == platform::FileSystem::IoStep::Write && path.find("user_item_svr_date") != std::string::npos &&
            itemWrites++ == 0)
            passWithTheFirst = Passed(1, 7);
        return 0;
    };
    ASSERT_TRUE(host.Click(c1l7 + "/step3/step3OnClickEnhanceBtn"));
    host.Step();
    platform::FileSystem::ioHook = nullptr;
    EXPECT_TRUE(Passed(1, 7));
    ASSERT_GE(itemWrites, 1);
    EXPECT_TRUE(passWithTheFirst);
}

}  // namespace
}  // namespace game::test
