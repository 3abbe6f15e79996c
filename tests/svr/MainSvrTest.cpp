// Bringing the services up: the new game, the files it writes, a restart, the data reset.
#include <nlohmann/json.hpp>

#include "SvrTestSupport.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/RedPointSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/SvrStore.h"
#include "data/svr/TutorialSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/GameEvent.h"
#include "foundation/SceneEnum.h"

namespace game::test {
namespace {

using nlohmann::ordered_json;

// The JSON of a save file, after its byte-order mark.
ordered_json ReadSave(const fs::path& p) {
    // The mark is three bytes long, so the parse starts at offset 3. A missing mark is reported
    // with EXPECT and not ASSERT, because this function returns a value and the ASSERT macros only
    // compile in functions returning void.
    std::string text = ReadText(p);
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << p;
    return ordered_json::parse(text.substr(3));
}

// ordered_json keeps the keys in the order they stand in the file, so comparing this list checks
// the order as well as the names. The plain json type would sort them first.
std::vector<std::string> KeysOf(const ordered_json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

class MainSvrTest : public SvrFixture {};

TEST_F(MainSvrTest, FirstRunStartsANewGame) {
    MainSvr::instance().Init();

    auto& items = ItemSvr::instance().userItemSvrData;
    // ASSERT, because the loop below indexes the first four entries and would read past the end of
    // a shorter list.
    ASSERT_EQ(items.userOwnCommonItem.size(), 4u);  // no experience stack: 0 gains nothing
    const int ids[] = {50001, 50002, 52001, 52002};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items.userOwnCommonItem[i]->uuId, i + 1);
        EXPECT_EQ(items.userOwnCommonItem[i]->itemId, ids[i]);
        EXPECT_EQ(items.userOwnCommonItem[i]->num, 100);
        EXPECT_EQ(items.userOwnCommonItem[i]->level, 0);
        EXPECT_EQ(items.userOwnCommonItem[i]->quality, QualityEnum::N);
    }
    ASSERT_EQ(items.userOwnEqItems.size(), 4u);
    // The pieces continue the numbering of the four stacks: 20000 gets uuid 5, 25000 gets 6, 23000
    // gets 7 and 20001 gets 8.
    const int eqIds[] = {20000, 25000, 23000, 20001};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items.userOwnEqItems[i]->uuId, i + 5);
        EXPECT_EQ(items.userOwnEqItems[i]->itemId, eqIds[i]);
        EXPECT_EQ(items.userOwnEqItems[i]->level, 1);
        EXPECT_EQ(items.userOwnEqItems[i]->num, 1);
    }
    // curUuid is the last uuid handed out, not the next free one: 4 stacks plus 4 pieces make 8.
    EXPECT_EQ(items.curUuid, 8);

    auto& eq = EqSvr::instance().userEqData;
    // The worn weapon is the last piece granted, 20001 with uuid 8, and not the first one, 20000
    // with uuid 5. The sub weapon is 25000 and the armor 23000.
    EXPECT_EQ(eq.wearWeaponUUid, 8);
    EXPECT_EQ(eq.wearSubWeaponUUid, 6);
    EXPECT_EQ(eq.wearArmorUUid, 7);
    EXPECT_TRUE(eq.isAutoResolveNEq);

    EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, 1);
    EXPECT_EQ(LevelSvr::instance().userLevelData.curLevel, 1);

    auto& user = UserSvr::instance().userData;
    EXPECT_TRUE(user.isFirstTimeLogin);
    EXPECT_FALSE(user.userId.empty());
    // npos means that no character falls outside lower-case hex. An empty id would give npos too,
    // which is why emptiness is checked first.
    EXPECT_EQ(user.userId.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "gen userId => " + user.userId), 1);

    auto& tasks = MainTaskSvr::instance().userMainTaskData;
    // Each quality has its entry from the start, even at 0, and the four starting pieces granted
    // above leave the counts untouched.
    EXPECT_EQ(tasks.eachQualityGetEqNumDict.size(), 6u);
    for (auto q : {QualityEnum::N, QualityEnum::R, QualityEnum::SR, QualityEnum::SSR, QualityEnum::SP, QualityEnum::SSP})
        EXPECT_EQ(tasks.eachQualityGetEqNumDict.at(q), 0);

    // The position in svrList matters as well as the count, so a service added or moved has to be
    // reflected here: the item service stands second and the tutorial service last.
    EXPECT_EQ(MainSvr::instance().svrList.size(), 12u);
    EXPECT_EQ(MainSvr::instance().svrList[1], &ItemSvr::instance());
    EXPECT_EQ(MainSvr::instance().svrList[11], &TutorialSvr::instance());
}

TEST_F(MainSvrTest, StartUpWritesEveryFileOnce) {
    MainSvr::instance().Init();
    // No save is requested in this test, so the files found here come from Init itself.
    for (const auto& path : SvrStore::RecordPaths()) EXPECT_TRUE(fs::exists(FileOf(path))) << path;
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(SvrDir())) ++files;
    // The loop over RecordPaths finds a missing file but not a surplus one. The count covers that:
    // eleven files, though svrList holds twelve services.
    EXPECT_EQ(files, 11u);
    // A count of 1 means that start-up does not write the same record twice.
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "save svr/user_data.json"), 1);
    EXPECT_TRUE(fs::exists(FileOf("svr/user_item_svr_date.json")));  // the old spelling stays
}

TEST_F(MainSvrTest, SaveRequestedBeforeTheServicesAreUpWritesNothing) {
    MainSvr::instance().SaveAllLocalData();
    EXPECT_FALSE(fs::exists(SvrDir()));
    // One service being up is not enough. Saving waits for MainSvr's own Init; otherwise records
    // that were never loaded could be written over a player's files.
    ItemSvr::instance().Init();
    MainSvr::instance().SaveAllLocalData();
    EXPECT_FALSE(fs::exists(SvrDir()));
}

TEST_F(MainSvrTest, FilesHoldTheRecordKeysCompactAfterAMark) {
    MainSvr::instance().Init();
    using Keys = std::vector<std::string>;
    // Each path is paired with its keys in the order they are written. Names are compared letter
    // for letter, so a spelling such as catCdUnitlTime belongs to the file format, and renaming,
    // adding or reordering a field must be matched here.
    const std::vector<std::pair<std::string, Keys>> expected = {
        {SaveDataPath::USER_DATA_SAVE_PATH,
         {"isFirstTimeLogin", "level", "userId", "totalExp", "isBgmOn", "isAudioEffectOn", "totalSeeAdTime"}},
        {SaveDataPath::USER_EQ_DATA_SAVE_PATH, {"wearWeaponUUid", "wearSubWeaponUUid", "wearArmorUUid", "isAutoResolveNEq"}},
        {SaveDataPath::USER_LEVEL_DATA_SAVE_PATH, {"curChapter", "curLevel"}},
        {SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH, {"curUuid", "userOwnCommonItem", "userOwnEqItems", "owedStarterEqIds"}},
        {SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH,
         {"lastSaveTimeStamp", "todayHasFreeQuickOfflineEarnTime", "todayQuickOfflineEarnTime", "lastQuickOfflineEarnDate",
          "totalReceiveOfflineEarnTime"}},
        {SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH,
         {"ownMainTaskStar", "receiveMainTaskChestTime", "ownHighestEqLevel", "eachQualityGetEqNumDict", "resolveEqNum",
          "offlineTotalGetCoin", "recastNum", "receivedMainTaskDataList"}},
        {SaveDataPath::USER_ENTRUST_Data_SAVE_PATH,
         {"lastRefreshEntrustTaskTimeStamp", "todayRemainFreeRefreshEntrustTaskNum", "todayRemainAdRefreshEntrustTaskNum",
          "lastResetRefreshEntrustTaskNumDay", "curEntrustTaskList", "receivedEntrustTaskList"}},
        {SaveDataPath::USER_SHOP_DATA_SAVE_PATH,
         {"lastRefreshDataDay", "everyDaySelectionGoods", "lastGetFreeGoldChestTimeStamp",
          "isTodayHasFreeReceiveDiamondFromCat", "catCdUnitlTime", "isGetLevelTwoDiamond",
          "todayRemainWatchAdToGetDiamondItem", "todayRemainWatchAdToOpenGoldChestTime",
          "todayRemainWatchAdToRefreshSelectionTime", "lastRefreshEveryDaySelectionTimestamp", "totalOpenGoldChestTime",
          "totalOpenSilverChestTime"}},
        {SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH,
         {"isEntrustShow", "isMainTaskShow", "hasCheckQuickOfflineEarnInThisGame", "isShopSelectionShow", "isRecastClick",
          "isQualityClick"}},
        {SaveDataPath::USER_BATTLE_DATA_SAVE_PATH, {"todayRemainNormalStageReviveTime", "lastRefreshDay"}},
        {SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH, {"tutorialPassRecord"}},
    };
    for (const auto& [path, keys] : expected) {
        std::string text = ReadText(FileOf(path));
        // Indented JSON would contain line breaks and a space after each colon. Neither may appear
        // in the file, and the searches in raw save text made by other tests depend on this.
        EXPECT_EQ(text.find('\n'), std::string::npos) << path;
        EXPECT_EQ(text.find(": "), std::string::npos) << path;
        EXPECT_EQ(KeysOf(ReadSave(FileOf(path))), keys) << path;
    }
    auto items = ReadSave(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH));
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(KeysOf(items["userOwnCommonItem"][0]), (Keys{"uuId", "itemId", "level", "num", "quality"}));
    // Equipment has the five keys of a common item plus levelBeforeResonate at the end.
    EXPECT_EQ(KeysOf(items["userOwnEqItems"][0]), (Keys{"uuId", "itemId", "level", "num", "quality", "levelBeforeResonate"}));
    EXPECT_EQ(items["userOwnEqItems"][0]["levelBeforeResonate"], 0);
    auto tasks = ReadSave(FileOf(SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH));
    // The qualities are written by name as object keys, not as numbers.
    EXPECT_EQ(tasks["eachQualityGetEqNumDict"]["SR"], 0);
}

TEST_F(MainSvrTest, RestartLoadsEverythingBack) {
    MainSvr::instance().Init();
    std::string userId = UserSvr::instance().userData.userId;
    // The order is chapter, then level: stage 2-5.
    LevelSvr::instance().userLevelData = {2, 5};
    ItemSvr::instance().GetCoinUserItem()->num = 777;
    ItemSvr::instance().userItemSvrData.userOwnEqItems[0]->level = 12;
    ShopSvr::instance().userShopData.totalOpenSilverChestTime = 4;
    TutorialSvr::instance().userTutorialData.tutorialPassRecord["1_7"] = true;
    MainTaskSvr::instance().userMainTaskData.eachQualityGetEqNumDict[QualityEnum::SR] = 3;
    auto task = std::make_shared<TaskData>();
    task->id = 70001;
    task->mainTaskType = MainTaskType::Stage;
    task->state = TaskState::Received;
    // The single entry expected after the restart also means that the new game held no main task
    // and that loading at 2-5 adds none.
    MainTaskSvr::instance().userMainTaskData.receivedMainTaskDataList.push_back(task);
    auto entrust = std::make_shared<EntrustTaskData>();
    entrust->id = 9;
    entrust->rewardItem = ItemData::InsItemData(50002, 30);
    EntrustSvr::instance().userEntrustData.receivedEntrustTaskList.push_back(entrust);
    MainSvr::instance().SaveAllLocalData();

    Restart();

    EXPECT_EQ(UserSvr::instance().userData.userId, userId);
    // Nothing in this test clears the flag. It was true after the first Init, so the second start
    // is what turns it off.
    EXPECT_FALSE(UserSvr::instance().userData.isFirstTimeLogin);
    EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, 2);
    EXPECT_EQ(LevelSvr::instance().userLevelData.curLevel, 5);
    auto& items = ItemSvr::instance().userItemSvrData;
    // Granting the four starting pieces again would have moved this on to 12.
    EXPECT_EQ(items.curUuid, 8);
    EXPECT_EQ(items.userOwnEqItems.size(), 4u);  // no second set of starting pieces
    EXPECT_EQ(items.userOwnEqItems[0]->level, 12);
    EXPECT_EQ(ItemSvr::instance().GetCoinUserItem()->num, 777);
    EXPECT_EQ(EqSvr::instance().userEqData.wearWeaponUUid, 8);
    EXPECT_EQ(EqSvr::instance().userEqData.wearSubWeaponUUid, 6);
    EXPECT_EQ(EqSvr::instance().userEqData.wearArmorUUid, 7);
    EXPECT_EQ(ShopSvr::instance().userShopData.totalOpenSilverChestTime, 4);
    EXPECT_TRUE(TutorialSvr::instance().userTutorialData.tutorialPassRecord.at("1_7"));
    EXPECT_EQ(MainTaskSvr::instance().userMainTaskData.eachQualityGetEqNumDict.at(QualityEnum::SR), 3);
    ASSERT_EQ(MainTaskSvr::instance().userMainTaskData.receivedMainTaskDataList.size(), 1u);
    EXPECT_EQ(MainTaskSvr::instance().userMainTaskData.receivedMainTaskDataList[0]->mainTaskType, MainTaskType::Stage);
    ASSERT_EQ(EntrustSvr::instance().userEntrustData.receivedEntrustTaskList.size(), 1u);
    EXPECT_EQ(EntrustSvr::instance().userEntrustData.receivedEntrustTaskList[0]->rewardItem.num, 30);
    // The search text leaves out the id, so it would match any generated one. The log spans both
    // starts, and a total of 1 shows that the second start reused the loaded id.
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "gen userId => "), 1);
}

TEST_F(MainSvrTest, QuittingRightAfterTheFirstStartKeepsTheUserId) {
    MainSvr::instance().Init();
    std::string userId = UserSvr::instance().userData.userId;
    // The id can only come back if Init wrote it to disk after generating it.
    // RestartLoadsEverythingBack cannot show this, as it saves explicitly.
    Restart();  // nothing saved in between
    EXPECT_EQ(UserSvr::instance().userData.userId, userId);
}

TEST_F(MainSvrTest, RedPointQuickOfflineFlagIsClearedAtEveryStart) {
    MainSvr::instance().Init();
    RedPointSvr::instance().userRedPointData.hasCheckQuickOfflineEarnInThisGame = true;
    // This flag is the counterpart: it is saved in the same file and must survive, which shows
    // that the record was loaded and only the quick offline flag was reset.
    RedPointSvr::instance().userRedPointData.isRecastClick = true;
    MainSvr::instance().SaveAllLocalData();
    Restart();
    EXPECT_FALSE(RedPointSvr::instance().userRedPointData.hasCheckQuickOfflineEarnInThisGame);
    EXPECT_TRUE(RedPointSvr::instance().userRedPointData.isRecastClick);
}

TEST_F(MainSvrTest, DeleteAllDataGivesANewGameWithANewUserId) {
    MainSvr::instance().Init();
    std::string userId = UserSvr::instance().userData.userId;
    // The chapter is saved as 3 so that the 1 found after the restart proves a fresh record and
    // not an unchanged one.
    LevelSvr::instance().userLevelData.curChapter = 3;
    MainSvr::instance().SaveAllLocalData();

    MainSvr::instance().DeleteAllData();
    // The folder itself goes, not just the files in it.
    EXPECT_FALSE(fs::exists(SvrDir()));
    EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, 3);  // memory stays as it is
    MainSvr::instance().DeleteAllData();                          // no folder: nothing happens

    Restart();
    EXPECT_NE(UserSvr::instance().userData.userId, userId);
    EXPECT_TRUE(UserSvr::instance().userData.isFirstTimeLogin);
    EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, 1);
}

TEST_F(MainSvrTest, ArrivingHomeRefreshesAndInitSubscribesOnce) {
    // The event is global and may already have listeners, so the test compares against the count
    // found here and not against fixed numbers.
    size_t before = GameEvent::SceneSwitch.ListenerCount();
    MainSvr::instance().Init();
    MainSvr::instance().Init();  // a second call is refused
    EXPECT_EQ(GameEvent::SceneSwitch.ListenerCount(), before + 1);
    GameEvent::SceneSwitch.Invoke(SceneEnum::Home);
    GameEvent::SceneSwitch.Invoke(SceneEnum::Game);
    // The reset has to unsubscribe as well. A listener left behind would still be called in later
    // tests of the same process.
    MainSvr::ResetAllForTests();
    EXPECT_EQ(GameEvent::SceneSwitch.ListenerCount(), before);
}

TEST_F(MainSvrTest, ALostItemFileGrantsNothingAndDropsTheWornIds) {
    MainSvr::instance().Init();
    // Chapter 2 tells a loaded game from a new one, which would start at chapter 1.
    LevelSvr::instance().userLevelData.curChapter = 2;
    ItemSvr::instance().GetCoinUserItem()->num = 5;
    MainSvr::instance().SaveAllLocalData();
    // Read after the save and before the restart, so it holds the bytes with the worn uuids 8, 6
    // and 7 still in them.
    const std::string eqBefore = ReadText(FileOf(SaveDataPath::USER_EQ_DATA_SAVE_PATH));
    // Only the item file is removed. The other records stay, so the next start is not a first run
    // and must not hand out the starting items.
    fs::remove(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH));

    Restart();
    EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, 2);
    // The result is neither the 5 that was saved nor the 100 of a new game. The call still returns
    // a coin stack that can be read, holding 0.
    EXPECT_EQ(ItemSvr::instance().GetCoinUserItem()->num, 0);
    EXPECT_TRUE(ItemSvr::instance().userItemSvrData.userOwnEqItems.empty());
    // The worn uuids named pieces of the lost file: they are dropped, the old wear file kept aside.
    auto& eq = EqSvr::instance().userEqData;
    EXPECT_EQ(eq.wearWeaponUUid, 0);
    EXPECT_EQ(eq.wearSubWeaponUUid, 0);
    EXPECT_EQ(eq.wearArmorUUid, 0);
    auto copies = RepairedCopiesOf(SaveDataPath::USER_EQ_DATA_SAVE_PATH);
    // Exactly one copy, and the next check needs it to exist before reading it. Its text must
    // equal the old wear file byte for byte.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadText(copies[0]), eqBefore);
}

}  // namespace
}  // namespace game::test
