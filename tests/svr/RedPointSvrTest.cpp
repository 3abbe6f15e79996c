// Red points: the table of position by flags by unlock, the events that raise and clear the
// flags, what is saved when, and the start-up rules.
#include <functional>

#include "SvrTestSupport.h"
#include "data/config/MainTaskConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/RedPointSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

constexpr int64_t kStart = 1710072000;  // the fixture's clock, in seconds

// Everything outside the red-point record that a dot reads.
struct World {
    // A default World has nothing to show, so each test case switches on just what it is about.
    UserRedPointData flags;
    bool finishedTask = false;  // a held task finished and not yet claimed
    int stars = 0;              // the star chest opens at 3
    bool freeQuick = false;     // today's free quick-offline use is left
    bool catGift = false;       // the cat's free diamonds are untaken
    bool freeGoldChest = false;
    bool goldTicket = false;
};

class RedPointSvrTest : public SvrFixture {
protected:
    // The tables go in before the restart so the services start with them. The listeners are added
    // after it, so events raised by the start are not recorded, and the empty World then gives
    // each test the same starting point.
    void SetUp() override {
        SvrFixture::SetUp();
        AddConfig("Config/common_item_config/53100", ItemConfigJson(ItemIdEnum::shopGoldTicket, "金券", 2));
        AddConfig("Config/main_task_config/main_task_chest_reward_config",
                  R"([{"id":1,"needStar":3,"reward":"50002,10"}])");
        MainTaskConfigMgr::instance().Init();
        Restart();
        SvrEvent::RedPointShowEvent.AddListener(this, "show", [this](RedPointPos p) { shown.push_back(p); });
        SvrEvent::RedPointClearEvent.AddListener(this, "clear", [this](RedPointPos p) { cleared.push_back(p); });
        Apply(World{});
    }
    // The listeners capture this fixture, so they have to be removed before it is destroyed, or
    // the next test's events would reach a dead object.
    void TearDown() override {
        SvrEvent::RedPointShowEvent.RemoveListenersOf(this);
        SvrEvent::RedPointClearEvent.RemoveListenersOf(this);
        SvrFixture::TearDown();
    }

    // Writes the position straight into the level record. The level given is the one still to be
    // played, so Stage(1, 8) means that 1-7 has been passed.
    void Stage(int chapter, int level) {
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = level;
    }
    // Replaces the whole list with one task, either finished at 5 of 5 or running at 0 of 5. No
    // event is raised, so the red-point flag stays as it was.
    void SetTaskFinished(bool finished) {
        auto& list = MainTaskSvr::instance().userMainTaskData.receivedMainTaskDataList;
        list.clear();
        auto task = std::make_shared<TaskData>();
        task->id = 1;
        task->mainTaskType = MainTaskType::Stage;
        task->totalProgress = 5;
        task->curProgress = finished ? 5 : 0;
        task->state = finished ? TaskState::FinishAndNotReceiveReward : TaskState::Received;
        list.push_back(task);
    }
    // Sets each source of a dot, also the ones that are off, so nothing is carried over from the
    // case before. It goes around the services' own operations, apart from the ticket, which is a
    // real inventory item.
    void Apply(const World& w) {
        svr.userRedPointData = w.flags;
        SetTaskFinished(w.finishedTask);
        MainTaskSvr::instance().userMainTaskData.ownMainTaskStar = w.stars;
        OfflineEarnSvr::instance().userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime = w.freeQuick;
        UserShopData& shop = ShopSvr::instance().userShopData;
        // The shop field says that the gift has been taken, the opposite sense of catGift.
        shop.isTodayHasFreeReceiveDiamondFromCat = !w.catGift;
        // Kept at 0 so that diamonds left to earn by ads cannot be the reason for a lit shop dot.
        shop.todayRemainWatchAdToGetDiamondItem = 0;
        // A time of 0 lies far enough back for the next free chest to be due, while kStart means
        // it was taken just now.
        shop.lastGetFreeGoldChestTimeStamp = w.freeGoldChest ? 0 : kStart;
        const int tickets = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::shopGoldTicket);
        // Gains only when no ticket is held and removes the full count otherwise, so repeated
        // calls leave exactly one or none.
        if (w.goldTicket && tickets == 0)
            ItemSvr::instance().GainItem(ItemData::InsItemData(ItemIdEnum::shopGoldTicket, 1, 1));
        if (!w.goldTicket && tickets > 0)
            ItemSvr::instance().ReduceItem(ItemData::InsItemData(ItemIdEnum::shopGoldTicket, tickets, 1));
    }
    // Reads the file itself and not the service in memory, which lets a test tell a changed flag
    // from a saved one.
    std::optional<UserRedPointData> OnDisk() const {
        return SvrStore::Load<UserRedPointData>(SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH);
    }

    // Used across restarts and ResetInstance, so it relies on the singleton keeping its address.
    RedPointSvr& svr = RedPointSvr::instance();
    std::vector<RedPointPos> shown, cleared;
};

// Takes pointers to members so that a case can list just the flags it sets. Not all of them light
// a dot: the click flags and hasCheckQuickOfflineEarnInThisGame put one out when true.
UserRedPointData Flags(std::initializer_list<bool UserRedPointData::*> set) {
    UserRedPointData d;
    for (auto m : set) d.*m = true;
    return d;
}

TEST_F(RedPointSvrTest, PositionByFlagsByUnlock) {
    using P = RedPointPos;
    using D = UserRedPointData;
    const World none{};
    // Takes the World by value, so the change is made to a copy and the one passed in can be used
    // again.
    auto with = [](World w, auto fn) {
        fn(w);
        return w;
    };
    const World entrust{Flags({&D::isEntrustShow})};
    const World taskFlagFinished = with(World{Flags({&D::isMainTaskShow})}, [](World& w) { w.finishedTask = true; });
    const World taskFlagChestFull = with(World{Flags({&D::isMainTaskShow})}, [](World& w) { w.stars = 3; });
    const World taskFlagChestShort = with(World{Flags({&D::isMainTaskShow})}, [](World& w) { w.stars = 2; });
    const World taskFinishedNoFlag = with(World{}, [](World& w) { w.finishedTask = true; });
    const World freeQuick = with(World{}, [](World& w) { w.freeQuick = true; });
    const World freeQuickSeen =
        with(World{Flags({&D::hasCheckQuickOfflineEarnInThisGame})}, [](World& w) { w.freeQuick = true; });
    const World shopFlag{Flags({&D::isShopSelectionShow})};
    const World catGift = with(World{}, [](World& w) { w.catGift = true; });
    const World freeGold = with(World{}, [](World& w) { w.freeGoldChest = true; });
    const World ticket = with(World{}, [](World& w) { w.goldTicket = true; });
    const World recastSeen{Flags({&D::isRecastClick})};
    const World qualitySeen{Flags({&D::isQualityClick})};
    const World bothSeen{Flags({&D::isRecastClick, &D::isQualityClick})};
    // With this many reasons to show at once, a false result can only come from the lock or from
    // the position being unknown.
    World everything{Flags({&D::isEntrustShow, &D::isMainTaskShow, &D::isShopSelectionShow})};
    everything.finishedTask = everything.freeQuick = everything.catGift = everything.freeGoldChest = true;

    // Unlock stages: Entrust 2-1, MainTask 1-10, QuickOffline 1-7, ShopPage 1-12, Enhance 1-3,
    // Recast 1-8, QualityUp 1-10; the current level is the stage played next.
    struct Case {
        const char* what;
        P pos;
        int chapter, level;
        World world;
        bool show;
    };
    // Each lock is tested on both sides: a feature unlocked by 1-10 is closed while 1-10 is still
    // to be played and open at 1-11. The equipment page shows when recast or quality-up is
    // unlocked and not yet opened, so at 1-9 with recast seen it is dark although quality-up was
    // never opened.
    const Case cases[] = {
        {"entrust flag", P::EntrustEnter, 2, 2, entrust, true},
        {"entrust no flag", P::EntrustEnter, 2, 2, none, false},
        {"entrust locked at 2-1", P::EntrustEnter, 2, 1, entrust, false},
        {"task flag, finished task", P::MainTask, 1, 11, taskFlagFinished, true},
        {"task flag, chest full", P::MainTask, 1, 11, taskFlagChestFull, true},
        {"task flag, chest one star short", P::MainTask, 1, 11, taskFlagChestShort, false},
        {"finished task without flag", P::MainTask, 1, 11, taskFinishedNoFlag, false},
        {"task locked at 1-10", P::MainTask, 1, 10, taskFlagFinished, false},
        {"free quick offline", P::QuickOfflineEarn, 1, 8, freeQuick, true},
        {"quick offline seen this run", P::QuickOfflineEarn, 1, 8, freeQuickSeen, false},
        {"quick offline used up", P::QuickOfflineEarn, 1, 8, none, false},
        {"quick offline locked at 1-7", P::QuickOfflineEarn, 1, 7, freeQuick, false},
        {"shop selection flag", P::Shop, 2, 1, shopFlag, true},
        {"shop cat gift", P::Shop, 2, 1, catGift, true},
        {"shop free gold chest", P::Shop, 2, 1, freeGold, true},
        {"shop gold ticket", P::Shop, 2, 1, ticket, true},
        {"shop nothing", P::Shop, 2, 1, none, false},
        {"shop locked at 1-12", P::Shop, 1, 12, everything, false},
        {"eq page, nothing opened", P::EqPage, 1, 11, none, true},
        {"eq page, recast opened", P::EqPage, 1, 11, recastSeen, true},
        {"eq page, quality-up opened", P::EqPage, 1, 11, qualitySeen, true},
        {"eq page, both opened", P::EqPage, 1, 11, bothSeen, false},
        {"eq page, recast opened, quality-up locked", P::EqPage, 1, 9, recastSeen, false},
        {"eq page, recast open, quality-up locked", P::EqPage, 1, 9, none, true},
        {"eq page, enhance open, both pages locked", P::EqPage, 1, 5, none, false},
        {"eq page locked at 1-3", P::EqPage, 1, 3, none, false},
        {"recast locked at 1-8", P::Recast, 1, 8, none, false},
        {"recast open", P::Recast, 1, 9, none, true},
        {"recast opened once", P::Recast, 1, 9, recastSeen, false},
        {"quality-up locked at 1-10", P::QualityUp, 1, 10, none, false},
        {"quality-up open", P::QualityUp, 1, 11, none, true},
        {"quality-up opened once", P::QualityUp, 2, 1, qualitySeen, false},
        {"unknown position", static_cast<P>(7), 3, 1, everything, false},
    };
    for (const Case& c : cases) {
        // Applied afresh for each row, since asking can itself change the flags: the row one star
        // short loses its main task flag.
        Apply(c.world);
        Stage(c.chapter, c.level);
        EXPECT_EQ(svr.CheckIsShowRedPoint(c.pos), c.show) << c.what;
    }
    // Asking for the state of a dot must not send show or clear events, or a widget that asks
    // while handling one would set off another.
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(cleared.empty());
}

TEST_F(RedPointSvrTest, ConditionsWithoutEntranceCheckIgnoreTheLock) {
    World w{Flags(
        {&UserRedPointData::isEntrustShow, &UserRedPointData::isMainTaskShow, &UserRedPointData::isShopSelectionShow})};
    w.finishedTask = w.freeQuick = true;
    // Calls the conditions directly. The entrance lock is added by CheckIsShowRedPoint, so anyone
    // using the first four calls has to check the lock separately.
    Apply(w);
    Stage(1, 1);  // every entrance locked
    EXPECT_TRUE(svr.CheckIsShowEntrustRedPoint());
    EXPECT_TRUE(svr.CheckMainTaskRedPoint());
    EXPECT_TRUE(svr.CheckIsShowQuickOfflineEarnRedPoint());
    EXPECT_TRUE(svr.CheckIsShowShopRedPoint());
    // The recast and quality-up conditions carry their own lock, and the equipment tab with them.
    EXPECT_FALSE(svr.CheckIsShowRecastRedPoint());
    EXPECT_FALSE(svr.CheckIsShowQualityUpRedPoint());
    EXPECT_FALSE(svr.CheckIsShowEqPageRedPoint());
}

TEST_F(RedPointSvrTest, StaleMainTaskFlagIsDroppedWhenAsked) {
    Stage(1, 11);
    SetTaskFinished(true);
    // The event sets the flag and passes on one show event. The dot then needs both the flag and
    // something to claim.
    SvrEvent::MainTaskCanReceiveTaskEvent.Invoke();
    EXPECT_TRUE(svr.userRedPointData.isMainTaskShow);
    EXPECT_EQ(shown, std::vector<RedPointPos>{RedPointPos::MainTask});
    EXPECT_TRUE(svr.CheckIsShowRedPoint(RedPointPos::MainTask));

    // The reward is claimed somewhere that does not clear the dot.
    MainTaskSvr::instance().userMainTaskData.receivedMainTaskDataList[0]->state = TaskState::FinishAndClose;
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::MainTask));
    // Asking has a side effect here: finding nothing to claim, the check drops the flag. It does
    // so without a clear event, since the caller already has its answer.
    EXPECT_FALSE(svr.userRedPointData.isMainTaskShow);
    EXPECT_TRUE(cleared.empty());
    // A newly finished task alone does not bring the dot back: the flag is gone.
    SetTaskFinished(true);
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::MainTask));
}

// The lock is checked before the condition. There is nothing to claim in this set-up, so
// evaluating the condition would have dropped the flag, and the dot would be missing once the
// entrance opens.
TEST_F(RedPointSvrTest, LockedMainTaskKeepsItsFlag) {
    Stage(1, 10);
    svr.userRedPointData.isMainTaskShow = true;
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::MainTask));
    EXPECT_TRUE(svr.userRedPointData.isMainTaskShow) << "the condition is not evaluated while locked";
}

TEST_F(RedPointSvrTest, EventsRaiseTheirFlags) {
    struct Case {
        const char* what;
        // Channel and flag are held as pointers, so one loop body can raise each event and look at
        // the field that belongs to it.
        Event<>* channel;
        bool UserRedPointData::*flag;
        std::vector<RedPointPos> show;
    };
    // Only the claimable-task event sends a show event at once. The shop row has to stay last,
    // because the checks after the loop use the flag it leaves set.
    const Case cases[] = {
        {"entrust board redrawn", &SvrEvent::EntrustAutoRefreshEvent, &UserRedPointData::isEntrustShow, {}},
        {"main task can be claimed",
         &SvrEvent::MainTaskCanReceiveTaskEvent,
         &UserRedPointData::isMainTaskShow,
         {RedPointPos::MainTask}},
        {"star chest full", &SvrEvent::MainTaskChestStarFullEvent, &UserRedPointData::isMainTaskShow, {}},
        {"shop goods redrawn by the timer",
         &SvrEvent::ShopSelectionsAutoRefresh,
         &UserRedPointData::isShopSelectionShow,
         {}},
    };
    for (const Case& c : cases) {
        svr.userRedPointData = UserRedPointData();
        shown.clear();
        c.channel->Invoke();
        EXPECT_TRUE(svr.userRedPointData.*c.flag) << c.what;
        EXPECT_EQ(shown, c.show) << c.what;
        // Passes when there is no file as well as when the saved flag is off. Either way the event
        // itself must not have written the record.
        EXPECT_FALSE(OnDisk() && (*OnDisk()).*c.flag) << c.what << ": left to the next save-all";
    }
    // The shop's dot then shows when its widget next asks, and goes when the page is shown.
    Stage(1, 13);
    EXPECT_TRUE(svr.CheckIsShowRedPoint(RedPointPos::Shop));
    svr.CleanShopRedPoint();
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::Shop));
    EXPECT_EQ(cleared, std::vector<RedPointPos>{RedPointPos::Shop});
}

TEST_F(RedPointSvrTest, BindingAgainDoesNotDoubleAndResetUnbinds) {
    // The service is already bound from its start, so this is a second binding. A doubled listener
    // would give two show events for the one raised below.
    svr.BindEvent();
    SvrEvent::MainTaskCanReceiveTaskEvent.Invoke();
    EXPECT_EQ(shown.size(), 1u);

    // The fixture's own listeners stay in place, so a handler left bound after the reset would
    // show up both in the recorded events and in the flags.
    RedPointSvr::ResetInstance();
    shown.clear();
    SvrEvent::MainTaskCanReceiveTaskEvent.Invoke();
    SvrEvent::EntrustAutoRefreshEvent.Invoke();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(svr.userRedPointData.isMainTaskShow);
    EXPECT_FALSE(svr.userRedPointData.isEntrustShow);
}

TEST_F(RedPointSvrTest, CleanOperationsSaveOnlyEntrustAndMainTask) {
    struct Case {
        const char* what;
        std::function<void()> clean;
        bool UserRedPointData::*flag;
        // The value the flag has after cleaning: false for flags that light a dot, true for those
        // that remember a visit.
        bool cleanValue;
        RedPointPos pos;
        bool savesAtOnce;
    };
    using D = UserRedPointData;
    const Case cases[] = {
        {"entrust", [this] { svr.CleanEntrustRedPoint(); }, &D::isEntrustShow, false, RedPointPos::EntrustEnter, true},
        {"main task", [this] { svr.CleanMainTaskRedPoint(); }, &D::isMainTaskShow, false, RedPointPos::MainTask, true},
        {"shop", [this] { svr.CleanShopRedPoint(); }, &D::isShopSelectionShow, false, RedPointPos::Shop, false},
        {"quick offline", [this] { svr.CleanQuickOfflineEarnRedPoint(); }, &D::hasCheckQuickOfflineEarnInThisGame, true,
         RedPointPos::QuickOfflineEarn, false},
        {"quality-up", [this] { svr.CleanQualityUpRedPoint(); }, &D::isQualityClick, true, RedPointPos::QualityUp, false},
    };
    for (const Case& c : cases) {
        // The opposite value is set and saved first, so memory and disk agree before the clean.
        // What the file holds afterwards then tells whether the clean wrote it.
        svr.userRedPointData.*c.flag = !c.cleanValue;
        MainSvr::instance().SaveAllLocalData();
        cleared.clear();
        c.clean();
        EXPECT_EQ(svr.userRedPointData.*c.flag, c.cleanValue) << c.what;
        ASSERT_FALSE(cleared.empty()) << c.what;
        // Only the first event is compared, because cleaning quality-up can go on to clear the
        // equipment tab as well.
        EXPECT_EQ(cleared.front(), c.pos) << c.what;
        ASSERT_TRUE(OnDisk()) << c.what;
        EXPECT_EQ((*OnDisk()).*c.flag, c.savesAtOnce ? c.cleanValue : !c.cleanValue) << c.what;
    }
}

TEST_F(RedPointSvrTest, CleaningAnUnsetEntrustDotDoesNothing) {
    const auto before = FileOf(SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH);
    // With the file removed, any save would create it again, so its absence afterwards proves that
    // none took place.
    fs::remove(before);
    svr.CleanEntrustRedPoint();
    EXPECT_TRUE(cleared.empty());
    EXPECT_FALSE(fs::exists(before)) << "no save";
}

TEST_F(RedPointSvrTest, RecastDotUntilOpenedOnceAlsoAfterRestart) {
    Stage(1, 8);
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::Recast)) << "locked although never opened";
    Stage(1, 9);
    EXPECT_TRUE(svr.CheckIsShowRedPoint(RedPointPos::Recast));
    EXPECT_TRUE(svr.ShouldShowRecastInfo());
    svr.CleanRecastRedPoint();
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::Recast));
    EXPECT_FALSE(svr.ShouldShowRecastInfo());
    svr.CleanRecastRedPoint();  // opening again changes nothing
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::Recast));

    // The opened state reaches the next run through this save-all, together with the stage.
    MainSvr::instance().SaveAllLocalData();
    Restart();
    // Confirms that 1-9 came back, so the dark recast dot below is due to the remembered visit and
    // not to a lock.
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 9);
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::Recast));
    // Quality-up is still locked at 1-9, yet its info is due: this answer depends on whether the
    // page was ever opened and not on the stage.
    EXPECT_TRUE(svr.ShouldShowQualityPageInfo());
}

TEST_F(RedPointSvrTest, CleaningAPageClearsTheEqTabOnlyWhenNothingIsLeft) {
    Stage(1, 9);  // quality-up still locked
    svr.CleanRecastRedPoint();
    // With recast opened and quality-up locked, the tab has no reason left, so its clear event
    // follows that of the page itself.
    EXPECT_EQ(cleared, (std::vector<RedPointPos>{RedPointPos::Recast, RedPointPos::EqPage}));

    // Forgets the visit to recast, so the same clean can be repeated at a stage where quality-up
    // is open too.
    svr.userRedPointData = UserRedPointData();
    cleared.clear();
    Stage(1, 11);  // the quality-up dot still shows
    svr.CleanRecastRedPoint();
    // The tab gets no clear event while quality-up still needs it. Only the second clean below,
    // which removes the last reason, clears both.
    EXPECT_EQ(cleared, std::vector<RedPointPos>{RedPointPos::Recast});
    EXPECT_TRUE(svr.CheckIsShowRedPoint(RedPointPos::EqPage));
    cleared.clear();
    svr.CleanQualityUpRedPoint();
    EXPECT_EQ(cleared, (std::vector<RedPointPos>{RedPointPos::QualityUp, RedPointPos::EqPage}));
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::EqPage));
}

// The dot needs an unused free grant and a flag that says it was not yet looked at in this run.
// The start resets that flag, so its saved value has no effect.
TEST_F(RedPointSvrTest, QuickOfflineDotComesBackOncePerRun) {
    Stage(1, 8);
    // Set by hand, because the fixture's empty World has the free use already taken.
    OfflineEarnSvr::instance().userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime = true;
    EXPECT_TRUE(svr.CheckIsShowRedPoint(RedPointPos::QuickOfflineEarn));
    svr.CleanQuickOfflineEarnRedPoint();
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::QuickOfflineEarn));

    // Even a save-all of the seen flag does not carry it into the next run.
    MainSvr::instance().SaveAllLocalData();
    Restart();
    EXPECT_TRUE(svr.CheckIsShowRedPoint(RedPointPos::QuickOfflineEarn));

    // Once today's free use is taken the next run shows nothing.
    OfflineEarnSvr::instance().userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime = false;
    MainSvr::instance().SaveAllLocalData();
    Restart();
    EXPECT_FALSE(svr.CheckIsShowRedPoint(RedPointPos::QuickOfflineEarn));
}

TEST_F(RedPointSvrTest, StartUpRaisesTheMainTaskFlagFromTheTaskState) {
    struct Case {
        const char* what;
        bool finished;
        int stars;
        bool flag;
    };
    const Case cases[] = {
        {"finished, unclaimed task", true, 0, true},
        {"full star chest", false, 3, true},
        {"neither", false, 2, false},
    };
    for (const Case& c : cases) {
        // Clears the flag left by the previous row before saving, so a flag found after the
        // restart was raised by the start itself.
        Apply(World{});
        SetTaskFinished(c.finished);
        // The chest needs 3 stars, so the last row with 2 and a running task gives the start
        // nothing to raise the flag for.
        MainTaskSvr::instance().userMainTaskData.ownMainTaskStar = c.stars;
        MainSvr::instance().SaveAllLocalData();
        Restart();
        EXPECT_EQ(svr.userRedPointData.isMainTaskShow, c.flag) << c.what;
    }
}

}  // namespace
}  // namespace game::test
