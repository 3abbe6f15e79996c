// Save files that load with a damaged value: the value costs only itself, the rest of the record
// is kept, and nothing done later with a loaded value can overflow.
#include <climits>

#include "SvrTestSupport.h"
#include "data/config/BattleModuleConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/RedPointSvr.h"
#include "data/svr/SaveBounds.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/SvrStore.h"
#include "data/svr/TutorialSvr.h"
#include "data/svr/UserSvr.h"

namespace game::test {
namespace {

// Starts the services on save files that parse but hold values of the wrong kind, out of range,
// repeated or too long, and checks what each service ends up with. The texts go to the record
// files first, then MainSvr::Init loads and repairs them, and the tests read the services and the
// captured log. Tests that loop over several texts clear the services before each one, so that
// nothing loaded earlier hides what the file gives.
const std::string kItems =
    R"({"curUuid":4,"userOwnCommonItem":[{"uuId":1,"itemId":50001,"level":0,"num":1120,"quality":0},)"
    R"({"uuId":2,"itemId":50002,"level":0,"num":780,"quality":0}],)"
    R"("userOwnEqItems":[{"uuId":3,"itemId":20001,"level":"12","num":1,"quality":1,"levelBeforeResonate":0},)"
    R"(5,{"uuId":4,"itemId":23000,"level":7,"num":1,"quality":1,"levelBeforeResonate":0}]})";

class DamagedValueTest : public SvrFixture {
protected:
    // The saved progress, chapter 2 stage 1, must name a stage that exists, or loading would move
    // it. Stage 2-5 is the last one of chapter 2, where progress that is too high should land.
    void SetUp() override {
        SvrFixture::SetUp();
        AddStage(1, 1);
        AddStage(2, 1);
        AddStage(2, 5);
        AddConfig("Config/chapter_config/chapter_config",
                  R"([{"chapterId":1,"chapterName":"a","levelCount":1},{"chapterId":2,"chapterName":"b","levelCount":5}])");
    }

    // Every record file as a saved game holds it, with `damaged` in place of one of them.
    void WriteSavedGame(const std::string& path, const std::string& damaged) {
        // These four agree with each other: the worn uuids 3 and 4 are the weapon and the armour
        // in kItems, and chapter 2 stage 1 is configured. A change seen in a test therefore comes
        // from the damaged text, or from the two bad entries kItems itself carries.
        const std::vector<std::pair<std::string, std::string>> files = {
            {SaveDataPath::USER_DATA_SAVE_PATH, R"({"level":9,"userId":"u-1","totalExp":500})"},
            {SaveDataPath::USER_EQ_DATA_SAVE_PATH, R"({"wearWeaponUUid":3,"wearSubWeaponUUid":0,"wearArmorUUid":4})"},
            {SaveDataPath::USER_LEVEL_DATA_SAVE_PATH, R"({"curChapter":2,"curLevel":1})"},
            {SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH, kItems},
        };
        for (const auto& [p, text] : files) WriteText(FileOf(p), p == path ? damaged : text);
        // A path outside the four is not reached by the loop above, so its damaged text is written
        // here; without this the shop, battle and similar cases would test nothing.
        if (std::none_of(files.begin(), files.end(), [&](const auto& f) { return f.first == path; }))
            WriteText(FileOf(path), damaged);
    }
};

struct DamagedCase {
    std::string path;
    std::string text;
    std::string field;  // the path the warning names
    // Runs after Init and reads the services through their instances, so the lambdas capture
    // nothing.
    std::function<void()> expect;
};

// One case per record: the damaged value takes its default or nearest bound, the rest is kept,
// one warning names the file and the field, and nothing is moved aside.
TEST_F(DamagedValueTest, AWrongOrOutOfRangeValueCostsOnlyItselfInEveryRecord) {
    // Each text mixes a damaged value with good ones, so a case shows both the repair and that its
    // neighbours survive.
    const std::vector<DamagedCase> cases = {
        {SaveDataPath::USER_DATA_SAVE_PATH, R"({"level":"12","userId":"u-1","totalExp":500})", "level",
         [] {
             const auto& d = UserSvr::instance().userData;
             // The text "12" is not converted to a number: the level falls back to 1.
             EXPECT_EQ(d.level, 1);
             EXPECT_EQ(d.userId, "u-1");
             EXPECT_EQ(d.totalExp, 500);
         }},
        {SaveDataPath::USER_EQ_DATA_SAVE_PATH, R"({"wearWeaponUUid":3,"wearArmorUUid":4,"isAutoResolveNEq":5})",
         "isAutoResolveNEq",
         [] {
             const auto& d = EqSvr::instance().userEqData;
             // 5 is no boolean, so it is warned about and the flag reads true.
             EXPECT_TRUE(d.isAutoResolveNEq);
             EXPECT_EQ(d.wearWeaponUUid, 3);
             EXPECT_EQ(d.wearArmorUUid, 4);
         }},
        {SaveDataPath::USER_LEVEL_DATA_SAVE_PATH, R"({"curChapter":2,"curLevel":"5"})", "curLevel",
         [] {
             EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, 2);
             // Stage 2-5 exists, so reading the text "5" as a number would show up here as 5.
             EXPECT_EQ(LevelSvr::instance().userLevelData.curLevel, 1);
         }},
        {SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH, kItems, "userOwnEqItems[0].level",
         [] {
             // Here kItems is the damaged text itself: the first piece has a level in quotes, and
             // a bare 5 stands between the two pieces.
             auto& items = ItemSvr::instance();
             EXPECT_EQ(items.GetCoinUserItem()->num, 1120);
             EXPECT_EQ(items.GetDiamondItem()->num, 780);
             // The unreadable element alone is dropped; the piece with the bad level keeps the rest.
             ASSERT_EQ(items.userItemSvrData.userOwnEqItems.size(), 2u);
             EXPECT_EQ(items.userItemSvrData.userOwnEqItems[0]->level, 0);
             EXPECT_EQ(items.userItemSvrData.userOwnEqItems[0]->uuId, 3);
             // The armour was third in the file and moves to index 1 once the bare 5 is dropped.
             EXPECT_EQ(items.userItemSvrData.userOwnEqItems[1]->level, 7);
             // The weapon is still owned under uuid 3, so what is worn does not change.
             EXPECT_EQ(EqSvr::instance().userEqData.wearWeaponUUid, 3);
         }},
        {SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH,
         R"({"lastSaveTimeStamp":1710072000,"todayQuickOfflineEarnTime":[],"totalReceiveOfflineEarnTime":9})",
         "todayQuickOfflineEarnTime",
         [] {
             const auto& d = OfflineEarnSvr::instance().userOfflineEarnSvrData;
             EXPECT_EQ(d.todayQuickOfflineEarnTime, 0);
             EXPECT_EQ(d.totalReceiveOfflineEarnTime, 9);
             EXPECT_EQ(d.lastSaveTimeStamp, 1710072000);
         }},
        {SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH,
         R"({"ownMainTaskStar":7,"resolveEqNum":"x","receivedMainTaskDataList":[{"id":3,"curProgress":2,"state":"Bogus"}]})",
         "resolveEqNum",
         [] {
             const auto& d = MainTaskSvr::instance().userMainTaskData;
             EXPECT_EQ(d.ownMainTaskStar, 7);
             EXPECT_EQ(d.resolveEqNum, 0);
             // The unknown state does not cost the task: the element stays, with its id and
             // progress.
             ASSERT_EQ(d.receivedMainTaskDataList.size(), 1u);
             EXPECT_EQ(d.receivedMainTaskDataList[0]->id, 3);
             EXPECT_EQ(d.receivedMainTaskDataList[0]->curProgress, 2);
         }},
        {SaveDataPath::USER_ENTRUST_Data_SAVE_PATH,
         R"({"todayRemainFreeRefreshEntrustTaskNum":1,"lastResetRefreshEntrustTaskNumDay":70,"receivedEntrustTaskList":["x",{"id":8,"levelId":3}]})",
         "receivedEntrustTaskList[0]",
         [] {
             const auto& d = EntrustSvr::instance().userEntrustData;
             // The saved reset day, 70, is today, so no daily reset runs; one would raise the 1 to
             // 2 and hide whether it was kept.
             EXPECT_EQ(d.todayRemainFreeRefreshEntrustTaskNum, 1);
             ASSERT_EQ(d.receivedEntrustTaskList.size(), 1u);
             // The text "x" is dropped from the list, so the task with id 8 becomes the first
             // element.
             EXPECT_EQ(d.receivedEntrustTaskList[0]->id, 8);
         }},
        {SaveDataPath::USER_SHOP_DATA_SAVE_PATH,
         R"({"lastRefreshDataDay":70,"catCdUnitlTime":-1e300,"totalOpenGoldChestTime":1e20,"isGetLevelTwoDiamond":true})",
         "catCdUnitlTime",
         [] {
             const auto& d = ShopSvr::instance().userShopData;
             EXPECT_EQ(d.catCdUnitlTime, 0);
             // A second damaged value in the same record: 1e20 is cut to the upper bound, while
             // the negative time above goes to 0.
             EXPECT_EQ(d.totalOpenGoldChestTime, SaveBounds::kCount);
             // This flag is cleared by a daily reset, so it stays true only because the record was
             // last reset today, day 70.
             EXPECT_TRUE(d.isGetLevelTwoDiamond);
             EXPECT_EQ(ShopSvr::instance().GetCatAdDiamondCdTime(), 0);
         }},
        {SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH, R"({"isEntrustShow":"yes","isMainTaskShow":true})", "isEntrustShow",
         [] {
             EXPECT_FALSE(RedPointSvr::instance().userRedPointData.isEntrustShow);
             EXPECT_TRUE(RedPointSvr::instance().userRedPointData.isMainTaskShow);
         }},
        {SaveDataPath::USER_BATTLE_DATA_SAVE_PATH, R"({"todayRemainNormalStageReviveTime":2,"lastRefreshDay":1e300})",
         "lastRefreshDay",
         [] {
             // 366 is read as a reset late last year: today's reset is due and runs.
             EXPECT_EQ(BattleSvr::instance().userBattleData.lastRefreshDay, 70);
             // The 2 was readable; it is the reset that follows the repaired day which replaces it
             // with the full number.
             EXPECT_EQ(BattleSvr::instance().userBattleData.todayRemainNormalStageReviveTime,
                       BattleModuleConfig::everyDayCanReviveTimes);
         }},
        {SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH, R"({"tutorialPassRecord":{"1_1":true,"1_2":"x","1_3":true}})",
         "tutorialPassRecord.1_2",
         [] {
             EXPECT_TRUE(TutorialSvr::instance().CheckHasTutorialPass(1, 1));
             EXPECT_FALSE(TutorialSvr::instance().CheckHasTutorialPass(1, 2));
             // The entry after the damaged one is still read.
             EXPECT_TRUE(TutorialSvr::instance().CheckHasTutorialPass(1, 3));
         }},
    };
    // Ties the table to the list of records, so adding a record without a case here fails the
    // test.
    ASSERT_EQ(cases.size(), SvrStore::RecordPaths().size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        MainSvr::ResetAllForTests();
        // Clears the files of the case before, repaired records included, so each case starts from
        // its own texts alone.
        fs::remove_all(SvrDir());
        WriteSavedGame(c.path, c.text);
        // Every case but the item one also loads kItems with its bad entries, so the log is
        // emptied to keep warnings from adding up between cases.
        log.Clear();
        MainSvr::instance().Init();
        c.expect();
        // The path and the space after the field name keep the match exact: warnings about kItems
        // do not count for another record, nor does a longer field name that starts the same.
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, c.path + ": field " + c.field + " "), 1);
        EXPECT_TRUE(DamagedCopiesOf(c.path).empty());
        EXPECT_EQ(UserSvr::instance().userData.userId, "u-1");  // never a new account for one value
    }
}

// Pushes times, days and counts far beyond both ends, then calls the code that subtracts or adds
// them. The numbers must land on a bound while loading, since later arithmetic works on what was
// loaded.
TEST_F(DamagedValueTest, ClampedValuesNeverOverflowInTheResetsAndTimers) {
    WriteSavedGame(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH,
                   R"({"lastRefreshEntrustTaskTimeStamp":1e300,"lastResetRefreshEntrustTaskNumDay":1e300})");
    // 9223372036854775807 is the largest signed 64-bit number: it fits the type, yet adding a
    // waiting time to it would overflow.
    WriteText(FileOf(SaveDataPath::USER_SHOP_DATA_SAVE_PATH),
              R"({"lastRefreshDataDay":-1e300,"lastGetFreeGoldChestTimeStamp":-1e300,"catCdUnitlTime":1e300,)"
              R"("lastRefreshEveryDaySelectionTimestamp":9223372036854775807})");
    WriteText(FileOf(SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH),
              R"({"lastSaveTimeStamp":-1e300,"lastQuickOfflineEarnDate":1e300})");
    // Replaces the kItems text that WriteSavedGame has just put in this file, so it has to come
    // after that call.
    WriteText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH),
              R"({"curUuid":1e20,"userOwnCommonItem":[{"uuId":1,"itemId":50001,"num":1e20}]})");
    MainSvr::instance().Init();

    const auto& entrust = EntrustSvr::instance().userEntrustData;
    EXPECT_EQ(entrust.lastRefreshEntrustTaskTimeStamp, SaveBounds::kTimestamp);
    EXPECT_GE(EntrustSvr::instance().GetRefreshRemainTime(), 0);
    const auto& shop = ShopSvr::instance().userShopData;
    // A negative time is raised to 0, the lower bound.
    EXPECT_EQ(shop.lastGetFreeGoldChestTimeStamp, 0);
    EXPECT_EQ(shop.catCdUnitlTime, SaveBounds::kTimestamp);
    // The time left until the upper bound does not fit an int, so the result stops at INT_MAX
    // instead of turning negative.
    EXPECT_EQ(ShopSvr::instance().GetCatAdDiamondCdTime(), INT_MAX);
    EXPECT_GE(ShopSvr::instance().GetFreeGoldChestRemainCdTime(), 0);
    EXPECT_GE(ShopSvr::instance().GetRefreshSelectionRemainSec(), 0);
    // The offline clock of a damaged time starts now instead of paying from 1970.
    EXPECT_EQ(OfflineEarnSvr::instance().GetOfflineSec(), 0);
    // 1e300 is cut to 366, which counts as a day of last year, so the reset runs and stores today,
    // day 70.
    EXPECT_EQ(OfflineEarnSvr::instance().userOfflineEarnSvrData.lastQuickOfflineEarnDate, 70);

    // Coins at the cap: a grant stops there instead of wrapping.
    auto coins = ItemSvr::instance().GetCoinUserItem();
    EXPECT_EQ(coins->num, SaveBounds::kCount);
    ItemSvr::instance().GainItem(ItemData::InsCoinItemData(INT_MAX));
    EXPECT_EQ(coins->num, SaveBounds::kCount);
    // The same cap holds when AddNum is called directly, not only through GainItem.
    EXPECT_EQ(coins->AddNum(INT_MAX), SaveBounds::kCount);
    EXPECT_EQ(ItemSvr::instance().userItemSvrData.curUuid, SaveBounds::kCount);
}

TEST_F(DamagedValueTest, ProgressPastTheTablesComesBackToTheNearestStage) {
    // Only stages 1, 3 and 5 of chapter 2 exist. Chapter 1e20 comes back to 2 and keeps stage 3;
    // stage 99 comes back to 5; the last row is already valid and must not move.
    const std::vector<std::tuple<std::string, int, int>> cases = {
        {R"({"curChapter":1e20,"curLevel":3})", 2, 3},
        {R"({"curChapter":2,"curLevel":99})", 2, 5},
        {R"({"curChapter":2,"curLevel":5})", 2, 5},
    };
    // Needed before Init: without stage 2-3 the first row could not keep its stage 3.
    AddStage(2, 3);
    for (const auto& [text, chapter, stage] : cases) {
        SCOPED_TRACE(text);
        MainSvr::ResetAllForTests();
        WriteSavedGame(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH, text);
        MainSvr::instance().Init();
        EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, chapter);
        EXPECT_EQ(LevelSvr::instance().userLevelData.curLevel, stage);
        // The repaired pair must name a stage that really has a config, not merely numbers within
        // range.
        EXPECT_NE(LevelSvr::instance().GetCurLevelConfig(), nullptr);
    }
}

TEST_F(DamagedValueTest, RepeatedUuidsLongListsAndLongTextsAreCut) {
    std::string items = R"({"curUuid":3,"userOwnCommonItem":[{"uuId":1,"itemId":50001,"num":5})";
    // One element is already in the text, so this makes 1 + 10005 = 10006, six more than the 10000
    // that are kept.
    for (int i = 0; i < 10'005; ++i) items += R"(,{"uuId":1,"itemId":50001,"num":5})";
    items += R"(],"userOwnEqItems":[{"uuId":3,"itemId":20001,"level":2,"num":1,"quality":1},)"
             R"({"uuId":3,"itemId":20001,"level":2,"num":1,"quality":1},{"uuId":1,"itemId":20002,"num":1,"quality":1}]})";
    // Both lists share one range of uuids: the second weapon repeats uuid 3 within its list, and
    // the last piece repeats uuid 1 from the common items.
    WriteSavedGame(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH, items);
    const std::string longName(5000, 'n');
    WriteText(FileOf(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH),
              R"({"curEntrustTaskList":[{"id":1,"rewardItem":{"name":")" + longName + R"(","itemId":50001,"num":3}}]})");
    MainSvr::instance().Init();

    const auto& data = ItemSvr::instance().userItemSvrData;
    EXPECT_EQ(data.userOwnCommonItem.size(), 1u);  // one stack of uuid 1; the rest repeat it
    ASSERT_EQ(data.userOwnEqItems.size(), 1u);     // uuid 3 once; uuid 1 is the stack's
    EXPECT_EQ(data.userOwnEqItems[0]->uuId, 3);
    // The length is cut before repeats are dropped, so the warning counts all 10006 elements
    // although only one stack remains.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "field userOwnCommonItem has 10006 elements; the first 10000 are kept"), 1);
    // Uuid 1 repeats thousands of times, so the number of warnings is left open; uuid 3 repeats
    // once and must give exactly one.
    EXPECT_GE(log.Count(platform::LogLevel::Warning, "item record: uuId 1 is listed again"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "item record: uuId 3 is listed again"), 1);

    const auto& tasks = EntrustSvr::instance().userEntrustData.curEntrustTaskList;
    // Stops the test here if the list is empty, since the next lines read its first element.
    ASSERT_FALSE(tasks.empty());
    // The name of 5000 bytes is shortened to the limit, not emptied, and the num that follows it
    // is still read.
    EXPECT_EQ(tasks[0]->rewardItem.name.size(), json::kMaxRepairedText);
    EXPECT_EQ(tasks[0]->rewardItem.num, 3);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "field curEntrustTaskList[0].rewardItem.name is longer than 4096 bytes"), 1);
}

TEST_F(DamagedValueTest, AUserIdIsKeptWhenReadableAndLoudlyReplacedWhenNot) {
    struct IdCase {
        std::string text;
        bool kept;
    };
    // Lengths 64 and 65 lie on either side of the limit. An id of 5000 would still be too long
    // after the general cut to 4096 bytes, so a shortened id is never taken for the player's own.
    const std::vector<IdCase> cases = {
        {R"({"userId":"9f6c1f2e-0d55-4d1e-a0ae-5b8e1b1f0c11"})", true},  // an id this game makes
        {R"({"userId":"u-1"})", true},                                  // one the server's register gave
        {R"({"userId":")" + std::string(64, 'a') + R"("})", true},
        {R"({"userId":")" + std::string(65, 'a') + R"("})", false},
        {R"({"userId":")" + std::string(5000, 'a') + R"("})", false},
        {R"({"level":3})", false},  // missing
        {R"({"userId":42})", false},
    };
    for (const auto& c : cases) {
        // Only the start of the text goes into the trace, as some rows are thousands of characters
        // long.
        SCOPED_TRACE(c.text.substr(0, 80));
        MainSvr::ResetAllForTests();
        WriteSavedGame(SaveDataPath::USER_DATA_SAVE_PATH, c.text);
        log.Clear();
        MainSvr::instance().Init();
        const std::string& id = UserSvr::instance().userData.userId;
        // Holds for every row: an id that cannot be used is replaced by a new one, never left
        // blank.
        EXPECT_FALSE(id.empty());
        EXPECT_LE(id.size(), UserSvr::kMaxUserIdLength);
        // The error is logged once when the id is replaced and not at all when it is kept, so a
        // change of account cannot pass unnoticed.
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "the saved game has no usable user id"), c.kept ? 0 : 1);
        // Reads the expected id out of the text that was written, so a kept id has to match it
        // character for character.
        if (c.kept) EXPECT_EQ(id, ParseSaveText(c.text)["userId"].get<std::string>());
    }
}

}  // namespace
}  // namespace game::test
