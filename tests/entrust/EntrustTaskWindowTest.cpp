// The entrust board window in the whole game at home, pressed by path as a player does: its two
// entrances, the two tabs, accepting up to five (and each task once), abandoning through the
// confirmation, going to a task's battle, the refresh buttons and the countdown's rebuild.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "data/config/LevelConfig.h"
#include "data/svr/EntrustSvr.h"
#include "foundation/DateUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "framework/WindowMgr.h"
#include "home/common/GameToast.h"
#include "home/common/RewardAdCdBtn.h"
#include "home/main/CommonConfirmWindow.h"
#include "home/main/EntrustTaskWindow.h"
#include "home/main/MainPage.h"
#include "platform/core/WallClock.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"

namespace game::test {
namespace {

using TaskPtr = EntrustSvr::TaskPtr;

const std::string kLayer = "MainMgr/WindowMgr/layer1/";
const std::string kWindow = kLayer + "EntrustTaskWindow/body/";
const std::string kOffered = kWindow + "taskContent1/notReceiveTaskItemContainer/";
const std::string kAccepted = kWindow + "taskContent0/hasReceivedTaskItemContainer/";
constexpr int64_t kStartMs = 1773144000000;  // 2026-03-10 12:00 UTC

class EntrustWindow : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The wall clock walks with the game's unscaled time, so the two-hour period runs out
        // in game seconds as it would in play.
        clock_.emplace([this] {
            if (frozenMs) return *frozenMs;
            if (platform::Engine::TryCurrent()) nowMs_ = kStartMs + static_cast<int64_t>(platform::Time::UnscaledTime() * 1000);
            return nowMs_;
        });
        StartAndGoHome();
    }
    void TearDown() override {
        StageFixture::TearDown();
        clock_.reset();
    }

    EntrustSvr& svr() { return EntrustSvr::instance(); }
    const EntrustSvr::TaskList& Board() { return svr().userEntrustData.curEntrustTaskList; }
    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(path); }
    bool Shown(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && go->ActiveInHierarchy();
    }
    EntrustTaskWindow* Window() {
        platform::GameObject* go = Find(kLayer + "EntrustTaskWindow");
        return go && !go->IsDestroying() ? go->GetComponent<EntrustTaskWindow>() : nullptr;
    }
    // Through the main page's left button, started and scaled in.
    EntrustTaskWindow* Open() {
        EXPECT_TRUE(host.Click("HomeUi/MainPage/entrustTaskBtn"));
        host.RunSeconds(0.4);
        return Window();
    }
    static std::string RowName(const char* kind, const TaskPtr& task) { return std::string(kind) + "_" + std::to_string(task->id); }
    static std::string OfferedRow(const TaskPtr& task) { return kOffered + RowName("EntrustWindowNotReceivedTaskItem", task); }
    static std::string AcceptedRow(const TaskPtr& task) { return kAccepted + RowName("EntrustWindowHasReceivedTaskItem", task); }
    // The tasks of the window's rows, in display order.
    template <class Row>
    static std::vector<TaskPtr> TasksOf(const std::vector<platform::Ref<Row>>& rows) {
        std::vector<TaskPtr> out;
        for (const auto& r : rows)
            if (Row* row = r.Get()) out.push_back(row->entrustTaskData);
        return out;
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        platform::Transform* layer = WindowMgr::instance->layer1.Get();
        for (int i = 0; i < layer->ChildCount(); ++i)
            if (auto* t = layer->GetChild(i)->GetGameObject()->GetComponent<GameToast>())
                if (!t->GetGameObject()->IsDestroying()) texts.push_back(t->contextText->text);
        return texts;
    }
    bool Toasted(const std::string& text) {
        for (const auto& t : Toasts())
            if (t == text) return true;
        return false;
    }
    // A board task accepted by pressing its row; the window stays on the offered tab.
    void Accept(const TaskPtr& task) {
        ASSERT_TRUE(host.Click(OfferedRow(task) + "/ReceiveBtn")) << OfferedRow(task);
    }
    // Holds the wall clock still (at whole seconds) while the game's time runs on.
    std::optional<int64_t> frozenMs;

    void ShowTab(int i) { ASSERT_TRUE(host.Click(kWindow + "unSelectTag" + std::to_string(i))); }

private:
    std::optional<platform::WallClockOverride> clock_;
    int64_t nowMs_ = kStartMs;
};

// ---- opening ---------------------------------------------------------------------------------

TEST_F(EntrustWindow, BothEntrancesOpenTheBoardTheActivityTabOnlyAfterTwoOne) {
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn0"));
    ASSERT_TRUE(host.Click("HomeUi/ActivityPage/entrustTaskBtn"));
    EXPECT_FALSE(Window()) << "locked at 1-1";
    EXPECT_TRUE(Toasted("通关2-1解锁"));
    LevelSvr::instance().userLevelData.curChapter = 2;
    LevelSvr::instance().userLevelData.curLevel = 2;
    ASSERT_TRUE(host.Click("HomeUi/ActivityPage/entrustTaskBtn"));
    host.RunSeconds(0.4);
    ASSERT_TRUE(Window());
    ASSERT_TRUE(host.Click(kWindow + "closeBtn"));
    host.RunSeconds(0.4);
    EXPECT_FALSE(Window());

    // The main page's button is always there.
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    EntrustTaskWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->curTagIndex, 0);
    EXPECT_EQ(w->entrustMaxNumText->text, "已接受委托：<color=#c0392b>0</color>/5");
    // Nothing accepted: the accepted tab shows only its prompt, whose button leads to the board.
    EXPECT_TRUE(Shown(kWindow + "taskContent0/goToReceiveText"));
    EXPECT_TRUE(w->hasReceivedTaskItemList.empty());
    ASSERT_TRUE(host.Click(kWindow + "taskContent0/goToReceiveBtn"));
    EXPECT_EQ(w->curTagIndex, 1);
    EXPECT_TRUE(Shown(kWindow + "selectingTag1"));
    EXPECT_FALSE(Shown(kWindow + "unSelectTag1"));
    EXPECT_TRUE(Shown(kWindow + "unSelectTag0"));
    EXPECT_FALSE(Shown(kWindow + "taskContent0"));
    EXPECT_FALSE(Shown(kWindow + "taskContent1/allEntrustHasReceiveTips"));

    // One row per board task, in the board's order, showing its task.
    ASSERT_EQ(TasksOf(w->notReceiveTaskItemList), Board());
    for (const TaskPtr& task : Board()) {
        SCOPED_TRACE(task->id);
        platform::GameObject* go = Find(OfferedRow(task));
        ASSERT_TRUE(go && go->ActiveInHierarchy());
        auto* row = go->GetComponent<EntrustWindowNotReceivedTaskItem>();
        if (row->entrustTaskData != task) continue;  // a second copy of the same configuration: "_2"
        EXPECT_EQ(row->difficultyText->text, EnumExpond::ToDisplayStr(task->diffculty));
        EXPECT_EQ(row->rewardNum->text, "×" + std::to_string(task->rewardItem.num));
        EXPECT_FALSE(row->descText->text.empty());
        EXPECT_EQ(row->descText->text.find("{0}"), std::string::npos);
        EXPECT_TRUE(row->headImg->sprite) << "the monster's head";
        EXPECT_TRUE(row->rewardIconImg->sprite);
        const platform::Sprite* tag = row->difficultyBgImg->sprite.get();
        EXPECT_EQ(tag, (task->diffculty == EntrustTaskDiffculty::Easy     ? row->easyDifficultyBgSprite
                        : task->diffculty == EntrustTaskDiffculty::Normal ? row->normalDifficultyBgSprite
                                                                          : row->hardDifficultyBgSprite)
                           .get());
    }
    // The reward icon names its item.
    ASSERT_TRUE(host.Click(OfferedRow(Board().front()) + "/rewardIconBtn"));
    EXPECT_TRUE(Toasted(ItemIdEnum::GetItemName(Board().front()->rewardItem.itemId)));
}

// ---- accepting -------------------------------------------------------------------------------

TEST_F(EntrustWindow, AcceptingMovesARowToTheAcceptedTabWithItsNewTagAndTheSixthToasts) {
    // Three accepted before the window opens: their new tags are cleared when it starts.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(svr().ReceiveTask(Board().front()));
    EntrustTaskWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->hasReceivedTaskItemList.size(), 3u);
    for (const TaskPtr& t : svr().GetReceivedEntrustTask()) EXPECT_FALSE(t->isNew);
    EXPECT_FALSE(Shown(kWindow + "taskContent0/goToReceiveText"));
    ShowTab(1);
    const TaskPtr fourth = Board().front();
    Accept(fourth);
    EXPECT_EQ(w->entrustMaxNumText->text, "已接受委托：<color=#c0392b>4</color>/5");
    EXPECT_EQ(TasksOf(w->notReceiveTaskItemList), Board());
    EXPECT_EQ(w->notReceiveTaskItemList.size(), 1u);
    EXPECT_EQ(TasksOf(w->hasReceivedTaskItemList), svr().GetReceivedEntrustTask()) << "rebuilt in the service's order";
    for (const auto& r : w->hasReceivedTaskItemList)
        EXPECT_EQ(r->newTag->ActiveSelf(), r->entrustTaskData == fourth) << "only the new one is tagged";

    // The last offered task: the board's note shows.
    Accept(Board().front());
    EXPECT_TRUE(Shown(kWindow + "taskContent1/allEntrustHasReceiveTips"));
    EXPECT_EQ(w->entrustMaxNumText->text, "已接受委托：<color=#c0392b>5</color>/5");

    // Five accepted: a fresh board's every receive button answers with the toast.
    svr().userEntrustData.lastRefreshEntrustTaskTimeStamp = 0;
    w->RebuildNotReceiveTaskList();
    host.Step();
    const EntrustSvr::TaskList board = Board();
    ASSERT_EQ(board.size(), 5u);
    EXPECT_FALSE(Shown(kWindow + "taskContent1/allEntrustHasReceiveTips"));
    for (const TaskPtr& task : board) {
        SCOPED_TRACE(task->id);
        Accept(task);
        EXPECT_TRUE(Toasted("已接受委托上限已满"));
    }
    EXPECT_EQ(Board(), board) << "the board is unchanged";
    EXPECT_EQ(svr().GetCurReceivedTaskNum(), 5);
    EXPECT_EQ(w->notReceiveTaskItemList.size(), 5u);
}

// The mend: a task is accepted once, and only from the board.
TEST_F(EntrustWindow, ATaskIsAcceptedOnceAndOnlyFromTheBoard) {
    const TaskPtr task = Board().front();
    ASSERT_TRUE(svr().ReceiveTask(task));
    EXPECT_FALSE(svr().ReceiveTask(task)) << "accepted already";
    EXPECT_EQ(svr().GetCurReceivedTaskNum(), 1);
    auto stray = std::make_shared<EntrustTaskData>(*Board().front());
    EXPECT_FALSE(svr().ReceiveTask(stray)) << "not on the board";
    EXPECT_EQ(svr().GetCurReceivedTaskNum(), 1);
    EXPECT_EQ(Board().size(), 4u);

    // Through the window: a row whose task left the board behind it (the tutorial's copy of a
    // row, or an accept elsewhere) rebuilds the board's rows, without a toast or a second place.
    EntrustTaskWindow* w = Open();
    ShowTab(1);
    const TaskPtr shown = Board().front();
    auto* row = w->GetFirstUnReceiveTaskItemForTutorial();
    ASSERT_TRUE(row);
    ASSERT_EQ(row->entrustTaskData, shown);
    ASSERT_TRUE(svr().ReceiveTask(shown));
    row->OnReceiveBtnClick();
    host.Step(2);
    EXPECT_EQ(svr().GetCurReceivedTaskNum(), 2);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(TasksOf(w->notReceiveTaskItemList), Board());
    EXPECT_EQ(w->notReceiveTaskItemList.size(), 3u);
    EXPECT_EQ(w->entrustMaxNumText->text, "已接受委托：<color=#c0392b>1</color>/5") << "drawn when the window accepted last";
}

// ---- abandoning and going ----------------------------------------------------------------------

TEST_F(EntrustWindow, AbandoningAsksFirstAndOnlyAgreeRemovesTheTask) {
    const TaskPtr task = Board().front();
    ASSERT_TRUE(svr().ReceiveTask(task));
    EntrustTaskWindow* w = Open();
    const std::string confirm = kLayer + "EntrustTaskRefuseConfirmWindow/body/";
    for (const char* answer : {"refuseBtn", "agreeBtn"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(host.Click(AcceptedRow(task) + "/closeBtn"));
        host.RunSeconds(0.4);
        ASSERT_TRUE(host.Click(confirm + answer));
        host.RunSeconds(0.4);
        EXPECT_FALSE(Find(kLayer + "EntrustTaskRefuseConfirmWindow")) << "it closes itself";
    }
    EXPECT_EQ(svr().GetCurReceivedTaskNum(), 0);
    EXPECT_TRUE(w->hasReceivedTaskItemList.empty());
    EXPECT_FALSE(Find(AcceptedRow(task)));
    EXPECT_EQ(w->entrustMaxNumText->text, "已接受委托：<color=#c0392b>0</color>/5");
    EXPECT_FALSE(Shown(kWindow + "taskContent0/goToReceiveText")) << "the prompt waits for the next opening";
}

TEST_F(EntrustWindow, GoClosesTheWindowAndPreparesTheEntrustStage) {
    const TaskPtr task = Board().front();
    ASSERT_TRUE(svr().ReceiveTask(task));
    // A task whose stage is missing: a toast, and the window stays.
    const TaskPtr broken = Board().front();
    ASSERT_TRUE(svr().ReceiveTask(broken));
    broken->levelId = 1;
    EntrustTaskWindow* w = Open();
    ASSERT_TRUE(host.Click(AcceptedRow(broken) + "/goBtn"));
    EXPECT_TRUE(Toasted("获取关卡配置失败"));
    EXPECT_EQ(Window(), w);
    EXPECT_FALSE(svr().GetCurRunningEntrustTaskData());

    ASSERT_TRUE(host.Click(AcceptedRow(task) + "/goBtn"));
    EXPECT_EQ(svr().GetCurRunningEntrustTaskData(), task);
    auto level = std::dynamic_pointer_cast<EntrustLevelConfig>(LevelSvr::instance().curLevelConfig);
    ASSERT_TRUE(level) << "the prepared stage is the entrust level";
    EXPECT_EQ(level->entrustTaskData, task);
    host.RunSeconds(0.3);
    EXPECT_FALSE(Window()) << "closed";
    // The prepare page (for now a stand-in that starts the battle) takes the level on.
    ASSERT_TRUE(host.RunUntil([] { return Scene() == "Game" && !MainMgr::instance->IsSwitchingScene(); }, 600));
    EXPECT_EQ(LevelMgrBase::instance->levelConfig, LevelSvr::instance().curLevelConfig);
}

// ---- refreshing ------------------------------------------------------------------------------

TEST_F(EntrustWindow, TheRefreshButtonFollowsTheAllowancesAndEachPressRedrawsOnce) {
    struct Case {
        int free, ad;
        bool freeShown, adShown;
        const char* label;  // the shown button's label
    };
    const Case cases[] = {
        {2, 3, true, false, "免费刷新(2/2)"},
        {1, 3, true, false, "免费刷新(1/2)"},
        {1, 0, true, false, "免费刷新(1/2)"},
        {0, 3, false, true, "刷 新"},
        {0, 1, false, true, "刷 新"},
        {0, 0, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.ad) + " by advert");
        svr().userEntrustData.todayRemainFreeRefreshEntrustTaskNum = c.free;
        svr().userEntrustData.todayRemainAdRefreshEntrustTaskNum = c.ad;
        EntrustTaskWindow* w = Open();
        ASSERT_TRUE(w);
        EXPECT_EQ(Shown(kWindow + "freeRefreshBtn"), c.freeShown);
        EXPECT_EQ(Shown(kWindow + "rewardAdCdBtn"), c.adShown);
        if (c.freeShown) EXPECT_EQ(w->freeRefreshBtnText->text, c.label);
        if (c.adShown) EXPECT_EQ(w->rewardAdCdBtn->text->text, c.label);

        const EntrustSvr::TaskList before = Board();
        if (c.freeShown) {
            ASSERT_TRUE(host.Click(kWindow + "freeRefreshBtn"));
            EXPECT_EQ(svr().GetFreeRefreshRemainTimeNum(), c.free - 1);
        } else if (c.adShown) {
            ASSERT_TRUE(host.Click(kWindow + "rewardAdCdBtn/btn"));
            EXPECT_EQ(Board(), before) << "not before the advert ends";
            host.RunSeconds(3.7);  // the advert's 3 s and its fade
            EXPECT_EQ(svr().GetAdRefreshRemainTimeNum(), c.ad - 1) << "one advert, one refresh";
            if (c.ad > 1) EXPECT_EQ(w->rewardAdCdBtn->text->text, "00:26") << "the button shows its cooldown";
        }
        if (c.freeShown || c.adShown) {
            EXPECT_NE(Board(), before) << "redrawn";
            EXPECT_EQ(TasksOf(w->notReceiveTaskItemList), Board());
        } else {
            EXPECT_EQ(Board(), before);
        }
        ASSERT_TRUE(host.Click(kWindow + "closeBtn"));
        host.RunSeconds(0.4);
        ASSERT_FALSE(Window());
        host.RunSeconds(30);  // the advert button's cooldown runs out between cases
    }
}

TEST_F(EntrustWindow, AtZeroTheOfferedRowsAreRebuiltFromAFreshBoardAndTheCountStartsAgain) {
    // Three seconds of the period left, on a clock held still so that the count is exact.
    const int64_t now = DateUtil::GetTimestamp();
    frozenMs = now * 1000;
    svr().userEntrustData.lastRefreshEntrustTaskTimeStamp = now - 7200 + 3;
    const int free = svr().GetFreeRefreshRemainTimeNum();
    ASSERT_TRUE(host.Click("HomeUi/MainPage/entrustTaskBtn"));
    host.Step();  // the window starts
    EntrustTaskWindow* w = Window();
    ASSERT_TRUE(w);
    const EntrustSvr::TaskList before = Board();
    // One below the service's time at once, then one less a second of game time.
    EXPECT_EQ(w->autoRefreshRemainTimeText->text, "00:00:02");
    host.RunSeconds(0.5);
    EXPECT_EQ(w->autoRefreshRemainTimeText->text, "00:00:02");
    host.RunSeconds(1);
    EXPECT_EQ(w->autoRefreshRemainTimeText->text, "00:00:01");
    host.RunSeconds(0.55);
    EXPECT_EQ(w->autoRefreshRemainTimeText->text, "00:00:00");
    EXPECT_EQ(TasksOf(w->notReceiveTaskItemList), before) << "not yet";
    frozenMs = (now + 3) * 1000;
    host.RunSeconds(0.1);
    EXPECT_NE(Board(), before) << "the service redrew the board";
    EXPECT_EQ(TasksOf(w->notReceiveTaskItemList), Board()) << "and the rows follow it";
    EXPECT_EQ(w->notReceiveTaskItemList.size(), 5u);
    EXPECT_EQ(w->autoRefreshRemainTimeText->text, "01:59:59");
    EXPECT_EQ(svr().GetFreeRefreshRemainTimeNum(), free);
    EXPECT_EQ(w->freeRefreshBtnText->text, "免费刷新(2/2)") << "the refresh buttons are not touched";
    host.RunSeconds(2);
    EXPECT_EQ(w->autoRefreshRemainTimeText->text, "01:59:57");
}

// A manual refresh begins a new two-hour period: the countdown on screen starts it too.
TEST_F(EntrustWindow, AFreeRefreshRestartsTheCountdown) {
    svr().userEntrustData.lastRefreshEntrustTaskTimeStamp -= 3600;
    EntrustTaskWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->autoRefreshRemainTimeText->text.substr(0, 3), "00:");
    ASSERT_TRUE(host.Click(kWindow + "freeRefreshBtn"));
    EXPECT_EQ(w->autoRefreshRemainTimeText->text, "01:59:59");
    host.RunSeconds(3);
    EXPECT_EQ(w->autoRefreshRemainTimeText->text, "01:59:56") << "one routine, one step a second";
}

// ---- the tutorial's look-ups -------------------------------------------------------------------

TEST_F(EntrustWindow, TheTutorialLookUpsFindTheFirstRowsAndSwitchTabs) {
    EntrustTaskWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetFirstReceivedTaskItemForTutorial(), nullptr);
    ASSERT_TRUE(w->GetFirstUnReceiveTaskItemForTutorial());
    EXPECT_EQ(w->GetFirstUnReceiveTaskItemForTutorial()->entrustTaskData, Board().front());
    w->ClickEntrustUnReceiveTagForTutorial();
    EXPECT_TRUE(Shown(kOffered.substr(0, kOffered.size() - 1)));
    const TaskPtr task = Board().front();
    w->GetFirstUnReceiveTaskItemForTutorial()->OnReceiveBtnClick();
    host.Step();
    ASSERT_TRUE(w->GetFirstReceivedTaskItemForTutorial());
    EXPECT_EQ(w->GetFirstReceivedTaskItemForTutorial()->entrustTaskData, task);
    w->ClickEntrustReceivedTagForTutorial();
    EXPECT_EQ(w->curTagIndex, 0);
    EXPECT_FALSE(task->isNew) << "the accepted tab clears the new mark";
    EXPECT_TRUE(w->GetFirstReceivedTaskItemForTutorial()->newTag->ActiveSelf()) << "the tag stays as drawn";
}

// ---- the picture -----------------------------------------------------------------------------

// The offered tab of a fresh board with two tasks accepted, written where ENTRUST_PICTURE says (the
// repository's docs/entrust.png when it is made again), else to a temporary file that is checked
// and removed.
TEST_F(EntrustWindow, APictureOfTheBoard) {
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    ASSERT_TRUE(svr().ReceiveTask(Board()[1]));
    ASSERT_TRUE(svr().ReceiveTask(Board()[2]));
    svr().userEntrustData.lastRefreshEntrustTaskTimeStamp = 0;  // a full board drawn at the opening
    EntrustTaskWindow* w = Open();
    ASSERT_TRUE(w);
    ShowTab(1);
    host.RunSeconds(1);

    const char* env = std::getenv("ENTRUST_PICTURE");
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("entrust-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int width = 0, height = 0;
    ASSERT_TRUE(platform::LoadPngPixels(file, px, width, height));
    EXPECT_EQ(width, 750);
    EXPECT_EQ(height, 1334);
    EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 50u);
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
