// The main task window from the main page's task button: the rows in their order and looks,
// claiming with its flight, and the star chest's shake, opening and preview.
#include <memory>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "battle/GameEffectMgr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "foundation/ItemIdEnum.h"
#include "framework/WindowMgr.h"
#include "home/main/MainPageTopBar.h"
#include "home/main/MainTaskWindow.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/scene/Engine.h"

namespace game::test {
namespace {

// Ends in a slash so that child paths can be appended directly; Open() looks the window itself up
// by the same path without it.
constexpr const char* kWindow = "MainMgr/WindowMgr/layer1/MainTaskWindow/";

// Sets progress and state independently, so a test can place a task at any point of its life
// without playing up to it. The service's list holds tasks by shared pointer, hence the return
// type.
std::shared_ptr<TaskData> Task(int id, int cur, int total, MainTaskType type, TaskState state) {
    auto t = std::make_shared<TaskData>();
    t->id = id;
    t->curProgress = cur;
    t->totalProgress = total;
    t->mainTaskType = type;
    t->state = state;
    return t;
}

class MainTask : public StageFixture {
protected:
    // Goes home twice: the first visit starts the game, the second reloads Home after the stage
    // has been set to 2-1, so the page comes up with that progress.
    void SetUp() override {
        StageFixture::SetUp();
        StartAndGoHome();
        LevelSvr::instance().userLevelData.curChapter = 2;  // every left-side button open
        LevelSvr::instance().userLevelData.curLevel = 1;
        MainMgr::instance->GoHome(nullptr);
        // Wait for the switch to begin before waiting for it to end. Home is already the current
        // scene, so the second condition alone could hold at once, and the test would go on with
        // the old page.
        ASSERT_TRUE(host.RunUntil([] { return MainMgr::instance->IsSwitchingScene(); }, 60));
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene(); }, 600));
    }
    // Opens the window as a player would, through the button, and gives it 0.4 s before looking it
    // up. Returns null when the click is refused or no window appears, so callers assert the
    // result. The tests fill the task list first.
    MainTaskWindow* Open() {
        if (!host.Click("HomeUi/MainPage/mainTaskBtn")) return nullptr;
        host.RunSeconds(0.4);
        platform::GameObject* go = host.GetEngine().FindByPath("MainMgr/WindowMgr/layer1/MainTaskWindow");
        return go ? go->GetComponent<MainTaskWindow>() : nullptr;
    }
    // Names in the order of the window's own list, with empty entries skipped; comparing the whole
    // vector therefore checks order, missing rows and surplus rows at once.
    static std::vector<std::string> RowNames(MainTaskWindow* w) {
        std::vector<std::string> names;
        for (const auto& row : w->gameObjlist)
            if (row) names.push_back(row->Name());
        return names;
    }
    // Null when the task has no row; the callers use the result unchecked, so ask only for ids the
    // test has already found in RowNames().
    static MainTaskItem* Row(MainTaskWindow* w, int id) {
        for (const auto& row : w->gameObjlist)
            if (row && row->Name() == MainTaskItem::RowName(id)) return row->GetComponent<MainTaskItem>();
        return nullptr;
    }
    // The chest's rotation about Z, where 0 is upright.
    static float ChestTurn(MainTaskWindow* w) { return w->chestBtn->GetTransform()->LocalEulerZ(); }
};

// State outranks progress: 70001 (3/3, unclaimed) leads, while 70101, just as full at 1/1 but
// claimed, comes last. Between them 70601 at 0.75 precedes 70201 and 70701, both at 0.5. Six tasks
// go in and five rows come out, as 70801 is in state NotReceive.
TEST_F(MainTask, RowsComeClaimableFirstThenByFallingProgressThenClaimedDimmed) {
    // A reference, so the assignment below replaces the list inside the service that the window
    // reads.
    auto& held = MainTaskSvr::instance().userMainTaskData.receivedMainTaskDataList;
    held = {Task(70201, 1, 2, MainTaskType::Enhance, TaskState::Received),          // 1/2
            Task(70101, 1, 1, MainTaskType::Chapter, TaskState::FinishAndClose),   // claimed
            Task(70601, 3, 4, MainTaskType::ResolveTime, TaskState::Received),           // 3/4
            Task(70001, 3, 3, MainTaskType::Stage, TaskState::FinishAndNotReceiveReward),
            Task(70701, 1, 2, MainTaskType::RecastTime, TaskState::Received),            // 1/2, after 70201
            Task(70801, 0, 500, MainTaskType::OfflinGetCoin, TaskState::NotReceive)};     // no row
    MainTaskWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(RowNames(w), (std::vector<std::string>{"MainTaskItem_70001", "MainTaskItem_70601", "MainTaskItem_70201",
                                                      "MainTaskItem_70701", "MainTaskItem_70101"}));
    MainTaskItem* claimable = Row(w, 70001);
    EXPECT_TRUE(claimable->acceptBtn->GetGameObject()->ActiveSelf());
    EXPECT_EQ(claimable->descText->text, "推进至第1章第3关");
    EXPECT_EQ(claimable->progressBarText->text, "3/3");
    EXPECT_EQ(claimable->commonUiItemList.size(), 1u);
    MainTaskItem* doing = Row(w, 70601);
    EXPECT_FALSE(doing->acceptBtn->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(doing->notFinishBtn->ActiveSelf());
    // 3 of 4 gives a fill of 0.75.
    EXPECT_FLOAT_EQ(doing->progressBarImg->fillAmount, 0.75f);
    MainTaskItem* claimed = Row(w, 70101);
    EXPECT_TRUE(claimed->finishTextGameObj->ActiveSelf());
    EXPECT_FLOAT_EQ(claimed->canvasGroup->alpha, 0.3f);
}

TEST_F(MainTask, ClaimingADiamondFliesToTheDiamondCounterAndTheRowShowsTheNextTask) {
    auto& svr = MainTaskSvr::instance();
    svr.userMainTaskData.receivedMainTaskDataList = {Task(70001, 3, 3, MainTaskType::Stage, TaskState::FinishAndNotReceiveReward)};
    svr.userMainTaskData.ownMainTaskStar = 0;
    MainTaskWindow* w = Open();
    ASSERT_TRUE(w);
    // Taken just before the claim, so the check measures only the reward of 20, whatever the
    // player already owned.
    const int diamonds = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond);
    // Drops earlier flights, so the single record expected below must come from this claim.
    GameEffectMgr::instance->flightRecords.clear();
    ASSERT_TRUE(host.Click(std::string(kWindow) + "body/scrollView/container/MainTaskItem_70001/acceptBtn"));
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond), diamonds + 20);
    ASSERT_EQ(GameEffectMgr::instance->flightRecords.size(), 1u);
    // The number of icons flown, not the amount earned: 7 fly for 20 diamonds.
    EXPECT_EQ(GameEffectMgr::instance->flightRecords[0].num, 7);
    EXPECT_FLOAT_EQ(GameEffectMgr::instance->flightRecords[0].flyPos.x, MainPageTopBar::instance->GetDiamondPos().x);
    // Let a frame pass before reading the rows. The exact comparison then also proves that 70001
    // is gone, not merely joined by 70002.
    host.Step();
    EXPECT_EQ(RowNames(w), std::vector<std::string>{"MainTaskItem_70002"}) << "the chain's next task";
}

TEST_F(MainTask, TheChestShakesAtItsNeedOpensAndPreviewsWithoutDuplicates) {
    auto& svr = MainTaskSvr::instance();
    svr.userMainTaskData.receivedMainTaskDataList = {Task(70101, 1, 1, MainTaskType::Chapter, TaskState::FinishAndNotReceiveReward)};
    svr.userMainTaskData.receiveMainTaskChestTime = 0;
    svr.userMainTaskData.ownMainTaskStar = 0;  // the first chest needs 3
    MainTaskWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->chestStarText->text, "0/3");
    EXPECT_FALSE(w->chestShakeTween.IsActive());

    // Below the need: the preview, built again without duplicates.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(host.Click(std::string(kWindow) + "body/chestBtn"));
        EXPECT_TRUE(w->chestReward->ActiveSelf());
        // Still 2 on the second pass; a preview that added to its old entries would hold 4.
        EXPECT_EQ(w->chestRewardGameObjList.size(), 2u);
        EXPECT_EQ(w->chestRewardGameObjList[0]->GetComponentInChildren<platform::Text>()->text, "+50");
        ASSERT_TRUE(host.Click("MainMgr/WindowMgr/layer1/MainTaskWindow/fullScreenBtn"));
        EXPECT_FALSE(w->chestReward->ActiveSelf());
    }

    // A claim of three stars fills it: the shake starts at once.
    ASSERT_TRUE(host.Click(std::string(kWindow) + "body/scrollView/container/MainTaskItem_70101/acceptBtn"));
    EXPECT_EQ(w->chestStarText->text, "3/3");
    EXPECT_TRUE(w->chestShakeTween.IsActive());
    // Gives the tween time to turn the chest away from 0, so the next check sees real movement and
    // not just an active tween.
    host.RunSeconds(0.2);
    EXPECT_NE(ChestTurn(w), 0);

    // Opening: the items page, the stars spent, the shake stopped and the chest upright.
    const int diamonds = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond);
    // The same button that showed the preview now opens the chest, because 3 of 3 stars are held.
    ASSERT_TRUE(host.Click(std::string(kWindow) + "body/chestBtn"));
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond), diamonds + 50);
    EXPECT_TRUE(WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<ShopPageOpenGoldChestCongratulationPage>());
    // Opening spends the 3 stars, leaving 0, and the next chest needs 5.
    EXPECT_EQ(w->chestStarText->text, "0/5");
    EXPECT_FALSE(w->chestShakeTween.IsActive());
    // Checked apart from the tween, since a shake stopped midway could leave the chest tilted.
    EXPECT_FLOAT_EQ(ChestTurn(w), 0);
}

}  // namespace
}  // namespace game::test
