// Save files that cannot be read: kept aside, never overwritten, and the game still starts;
// records that no longer agree with each other after loading.
#include "SvrTestSupport.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/UserSvr.h"

namespace game::test {
namespace {

class DamagedFileTest : public SvrFixture {
protected:
    void StartAndSave() {
        MainSvr::instance().Init();
        LevelSvr::instance().userLevelData.curChapter = 4;
        ItemSvr::instance().GetCoinUserItem()->num = 4321;
        MainSvr::instance().SaveAllLocalData();
    }
};

TEST_F(DamagedFileTest, ATruncatedItemFileIsMovedAsideAndKept) {
    StartAndSave();
    const std::string path = SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH;
    std::string whole = ReadText(FileOf(path));
    std::string truncated = whole.substr(0, whole.size() / 2);
    WriteText(FileOf(path), truncated);

    Restart();

    auto copies = DamagedCopiesOf(path);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadText(copies[0]), truncated);  // byte for byte what the player had
    EXPECT_NE(copies[0].filename().string().find("20240310-120000"), std::string::npos) << copies[0];
    EXPECT_GE(log.Count(platform::LogLevel::Error, "save file " + path + " cannot be read; kept as "), 1);
    // The rest of the game is as saved; the inventory is rebuilt empty, with nothing granted.
    EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, 4);
    EXPECT_EQ(ItemSvr::instance().GetCoinUserItem()->num, 0);
    EXPECT_TRUE(ItemSvr::instance().userItemSvrData.userOwnEqItems.empty());
    EXPECT_TRUE(fs::exists(FileOf(path)));

    // The next start reads the new file and leaves the kept copy alone.
    Restart();
    EXPECT_EQ(DamagedCopiesOf(path).size(), 1u);
}

TEST_F(DamagedFileTest, GarbageInEveryFileNeverCrashes) {
    StartAndSave();
    // Texts that are no record are moved aside; a record whose values are of the wrong kind
    // loads with those values at their defaults.
    struct Garbage {
        std::string path, text;
        bool movedAside;
    };
    const std::vector<Garbage> garbage = {
        {SaveDataPath::USER_DATA_SAVE_PATH, "\xEF\xBB\xBF" "not json at all {{{", true},
        {SaveDataPath::USER_EQ_DATA_SAVE_PATH, R"({"wearWeaponUUid":[],"wearArmorUUid":1})", false},
        {SaveDataPath::USER_LEVEL_DATA_SAVE_PATH, R"({"curChapter":null})", false},
        {SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH, R"({"curUuid":"many","userOwnCommonItem":{"a":1}})", false},
        {SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH, "\x01\x02\x03\xff\xfe", true},
        {SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH,
         R"({"eachQualityGetEqNumDict":{"XYZ":1},"receivedMainTaskDataList":[{"state":"Bogus"}]})", false},
        {SaveDataPath::USER_ENTRUST_Data_SAVE_PATH, R"({"curEntrustTaskList":[1,2]})", false},
        {SaveDataPath::USER_SHOP_DATA_SAVE_PATH, R"({"everyDaySelectionGoods":"x")", true},
        {SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH, "null", true},
        {SaveDataPath::USER_BATTLE_DATA_SAVE_PATH, "[1,2,3]", true},
        {SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH, "\xEF\xBB\xBF", true},
    };
    for (const auto& g : garbage) WriteText(FileOf(g.path), g.text);

    Restart();

    for (const auto& g : garbage) {
        auto copies = DamagedCopiesOf(g.path);
        ASSERT_EQ(copies.size(), g.movedAside ? 1u : 0u) << g.path;
        if (g.movedAside) EXPECT_EQ(ReadText(copies[0]), g.text) << g.path;
        EXPECT_TRUE(fs::exists(FileOf(g.path))) << g.path;  // a new record was written
    }
    EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, 1);
    EXPECT_FALSE(UserSvr::instance().userData.userId.empty());
    // A saved game, however damaged, is never granted the starting pieces again.
    EXPECT_EQ(ItemSvr::instance().userItemSvrData.userOwnEqItems.size(), 0u);

    // An empty file counts as missing and is kept aside the same way.
    WriteText(FileOf(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH), "");
    Restart();
    EXPECT_EQ(DamagedCopiesOf(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH).size(), 1u);
}

TEST_F(DamagedFileTest, AWornUuidThatNamesNoPieceFallsBackToTheBestOfItsSlot) {
    MainSvr::instance().Init();
    auto& items = ItemSvr::instance();
    auto good = items.GainOneEqItem(20002, 1, 30, QualityEnum::N);
    auto better = items.GainOneEqItem(20003, 1, 30, QualityEnum::R);
    items.GainOneEqItem(20000, 1, 10, QualityEnum::SSP);
    auto& eq = EqSvr::instance().userEqData;
    eq.wearWeaponUUid = 999;                                    // nothing
    eq.wearArmorUUid = items.GetCoinUserItem()->uuId;           // a stack
    eq.wearSubWeaponUUid = items.userItemSvrData.userOwnEqItems[0]->uuId;  // a weapon in the sub-weapon slot
    MainSvr::instance().SaveAllLocalData();

    Restart();

    auto& loaded = EqSvr::instance().userEqData;
    EXPECT_EQ(loaded.wearWeaponUUid, better->uuId);  // level 30 beats 10, then R beats N
    EXPECT_EQ(ItemSvr::instance().GetEqUserItemByUUidUnSafe(loaded.wearArmorUUid)->itemId, 23000);
    EXPECT_EQ(ItemSvr::instance().GetEqUserItemByUUidUnSafe(loaded.wearSubWeaponUUid)->itemId, 25000);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "worn weapon uuid 999 names no owned weapon"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "worn armour"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "worn sub-weapon"), 1);
    (void)good;
}

TEST_F(DamagedFileTest, ASlotWithNothingOwnedStaysEmptyAndNothingIsGained) {
    WriteText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH),
              "\xEF\xBB\xBF" R"({"curUuid":2,"userOwnCommonItem":[],"userOwnEqItems":[)"
              R"({"uuId":2,"itemId":23001,"level":4,"num":1,"quality":2,"levelBeforeResonate":0}]})");
    const std::string eqText =
        "\xEF\xBB\xBF" R"({"wearWeaponUUid":5,"wearSubWeaponUUid":6,"wearArmorUUid":7,"isAutoResolveNEq":true})";
    WriteText(FileOf(SaveDataPath::USER_EQ_DATA_SAVE_PATH), eqText);
    MainSvr::instance().Init();

    auto& items = ItemSvr::instance();
    auto& eq = EqSvr::instance().userEqData;
    EXPECT_EQ(eq.wearArmorUUid, 2);  // the one owned armour
    EXPECT_EQ(eq.wearWeaponUUid, 0);
    EXPECT_EQ(eq.wearSubWeaponUUid, 0);
    EXPECT_EQ(items.userItemSvrData.userOwnEqItems.size(), 1u);
    // The wear file is rewritten by the repair: its former text is kept beside it.
    auto copies = RepairedCopiesOf(SaveDataPath::USER_EQ_DATA_SAVE_PATH);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadText(copies[0]), eqText);
}

TEST_F(DamagedFileTest, CurUuidIsNeverBelowAUuidInUse) {
    WriteText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH),
              "\xEF\xBB\xBF" R"({"curUuid":1,"userOwnCommonItem":[{"uuId":12,"itemId":50001,"level":0,"num":5,"quality":1},null],)"
              R"("userOwnEqItems":[null,{"uuId":30,"itemId":20001,"level":1,"num":1,"quality":1}]})");
    ItemSvr::instance().Init();
    auto& data = ItemSvr::instance().userItemSvrData;
    EXPECT_EQ(data.curUuid, 30);
    EXPECT_EQ(data.userOwnCommonItem.size(), 1u);
    EXPECT_EQ(data.userOwnEqItems.size(), 1u);
    EXPECT_EQ(ItemSvr::instance().GetUserItemByIdSafe(55001, QualityEnum::None)->uuId, 31);
    EXPECT_TRUE(DamagedCopiesOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH).empty());
}

TEST_F(DamagedFileTest, TwoDamagedStartsInOneSecondKeepBothCopies) {
    StartAndSave();
    const std::string path = SaveDataPath::USER_LEVEL_DATA_SAVE_PATH;
    WriteText(FileOf(path), "{broken one");
    Restart();
    WriteText(FileOf(path), "{broken two");
    Restart();
    auto copies = DamagedCopiesOf(path);
    ASSERT_EQ(copies.size(), 2u);
    std::string a = ReadText(copies[0]), b = ReadText(copies[1]);
    EXPECT_TRUE((a == "{broken one" && b == "{broken two") || (a == "{broken two" && b == "{broken one"));
}

}  // namespace
}  // namespace game::test
