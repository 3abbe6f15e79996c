// The account service: the first and later starts, experience and level-ups, the audio
// switches, the rewards, and the progress report's form.
#include <nlohmann/json.hpp>

#include "SvrTestSupport.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/HeroPropertySvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/RedPointSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/TutorialSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/JsonUtil.h"
#include "foundation/SvrEvent.h"
#include "framework/AnalysisMgr.h"

namespace game::test {
namespace {

using nlohmann::ordered_json;
using platform::LogLevel;

// One level's line in the hero table. The level itself is not stored, as it follows from the row's
// position.
struct Row {
    int exp;
    int getDiamondNum;
    int diamondAcceptMultiple;
};

std::string HeroTable(const std::vector<Row>& rows) {
    std::string json = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) json += ",";
        // Index 0 is level 1, so the order of the rows decides which level each one describes.
        json += "{\"level\":" + std::to_string(i + 1) + ",\"exp\":" + std::to_string(rows[i].exp) +
                ",\"getDiamondNum\":" + std::to_string(rows[i].getDiamondNum) +
                ",\"diamondAcceptMultiple\":" + std::to_string(rows[i].diamondAcceptMultiple) + "}";
    }
    return json + "]";
}

// Levels 1 to 3 need 100, 200, 300 and pay 20x3, 30x2, 40x2; the rest need 1000.
std::vector<Row> StandardRows() {
    std::vector<Row> rows = {{100, 20, 3}, {200, 30, 2}, {300, 40, 2}};
    // Seven more rows bring the table to ten levels, enough that the ordinary tests never reach
    // its end.
    for (int i = 0; i < 7; ++i) rows.push_back({1000, 50, 2});
    return rows;
}

// Adds a known hero table to the service fixture, so that the expected levels, stacks and diamonds
// can be worked out by hand. The base SetUp must run first, because it creates the source that the
// table is added to.
class UserSvrTest : public SvrFixture {
protected:
    void SetUp() override {
        SvrFixture::SetUp();
        UseHeroTable(StandardRows());
    }
    void TearDown() override {
        // The events outlive the test, while the listeners hold this fixture or a test's local
        // variables. They are removed by owner here, before the base resets the services.
        SvrEvent::UserLevelUp.RemoveListenersOf(this);
        SvrEvent::BgmSwitch.RemoveListenersOf(this);
        SvrEvent::DIamondChange.RemoveListenersOf(this);
        // The start fills this account with callbacks for the analytics; an empty one stops them
        // from reaching into the next test.
        AnalysisMgr::account = {};
        SvrFixture::TearDown();
    }

    void UseHeroTable(const std::vector<Row>& rows) {
        AddConfig(std::string(ConfigPathConfig::HERO_PROPERTY_CONFIG_PATH), HeroTable(rows));
        // A fresh manager replaces the old one before Init, so a test can swap in another table
        // after SetUp has already loaded the standard one.
        HeroPropertyConfigMgr::instance() = HeroPropertyConfigMgr();
        HeroPropertyConfigMgr::instance().Init();
    }

    void ListenLevelUps() {
        // Keeps a copy of each payload, so a test can look at it after the gain has returned.
        SvrEvent::UserLevelUp.AddListener(this, "levelUp", [this](const UserLevelUpData& d) { levelUps.push_back(d); });
    }

    std::vector<UserLevelUpData> levelUps;
};

TEST_F(UserSvrTest, FirstStartMakesAnIdAndTheSecondKeepsIt) {
    MainSvr::instance().Init();
    // A reference into the service, used again after the restart below. This relies on the reset
    // keeping the service's record object in place and changing its contents.
    const UserData& user = UserSvr::instance().userData;
    EXPECT_TRUE(UserSvr::instance().IsFirstTimeOpenGame());
    // Copied, because the restart overwrites the string that the reference sees.
    std::string id = user.userId;
    ASSERT_FALSE(id.empty());
    for (char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-') << id;
    EXPECT_EQ(log.Count(LogLevel::Info, "gen userId => " + id), 1);
    // No server set: the login fails at once, logged, and the start goes on.
    EXPECT_EQ(log.Count(LogLevel::Warning, "fail, code is -1, msg is no server configured"), 1);
    EXPECT_EQ(AnalysisMgr::account.getUserId(), id) << "the analytics read this account";
    EXPECT_TRUE(AnalysisMgr::account.isFirstTimeOpenGame());

    // Drops the first start's lines, so the count at the end shows that the second start made no
    // id.
    log.Clear();
    Restart();
    EXPECT_EQ(user.userId, id);
    EXPECT_FALSE(UserSvr::instance().IsFirstTimeOpenGame());
    EXPECT_FALSE(AnalysisMgr::account.isFirstTimeOpenGame());
    EXPECT_EQ(log.CountContaining("gen userId => "), 0);
}

// Writes the save by hand and starts just the user service. The stored level and music switch must
// survive, which shows that the record was loaded and not replaced by a new one along with its id.
TEST_F(UserSvrTest, AStoredEmptyIdIsReplaced) {
    WriteText(FileOf(SaveDataPath::USER_DATA_SAVE_PATH),
              R"({"isFirstTimeLogin":true,"level":4,"userId":"","totalExp":9,"isBgmOn":false})");
    UserSvr::instance().Init();
    const UserData& user = UserSvr::instance().userData;
    EXPECT_FALSE(user.isFirstTimeLogin) << "a loaded record is not a first login";
    EXPECT_EQ(user.level, 4);
    EXPECT_FALSE(user.isBgmOn);
    EXPECT_FALSE(user.userId.empty());
    EXPECT_EQ(log.CountContaining("gen userId => "), 1);
}

TEST_F(UserSvrTest, ExperienceTable) {
    struct Case {
        const char* name;
        int startLevel;
        int startStack;
        int gain;
        int level;
        int stack;
        int events;
        int diamonds;  // of the one event
        int multiple;
    };
    // Worked example: 650 from level 1 pays 100, 200 and 300, which leaves 50 at level 4. That
    // gain raises one event carrying 20 and 3, the reward of the first level left, not a sum over
    // the three. Likewise, 250 from level 2 pays 200 and leaves 50.
    const Case cases[] = {
        {"short of the level", 1, 0, 99, 1, 99, 0, 0, 0},
        {"exactly the level", 1, 0, 100, 2, 0, 1, 20, 3},
        {"what was in the stack counts", 1, 60, 40, 2, 0, 1, 20, 3},
        {"one level and some over", 2, 0, 250, 3, 50, 1, 30, 2},
        {"three levels in one gain", 1, 0, 650, 4, 50, 1, 20, 3},
        {"zero gains nothing", 3, 10, 0, 3, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a new start, then sets level, total and stack itself, so the result of
        // the case before does not matter.
        MainSvr::ResetAllForTests();
        MainSvr::instance().Init();
        levelUps.clear();
        ListenLevelUps();
        UserData& user = UserSvr::instance().userData;
        user.level = c.startLevel;
        // A total different from the stack shows that the total grows by the gain and does not
        // shrink when levels are paid for.
        user.totalExp = 1000;
        // The experience towards the next level is the count of an inventory item, so the starting
        // stack is set there and not in the user record.
        ItemSvr::instance().GetExpUserItem()->num = c.startStack;

        UserSvr::instance().IncreaseExp(c.gain);
        EXPECT_EQ(user.level, c.level) << c.name;
        EXPECT_EQ(UserSvr::instance().GetCurExp(), c.stack) << c.name;
        EXPECT_EQ(user.totalExp, 1000 + c.gain) << c.name;
        // Stops the test on a wrong count, since the checks below read the first element.
        ASSERT_EQ(static_cast<int>(levelUps.size()), c.events) << c.name;
        if (c.events) {
            EXPECT_EQ(levelUps[0].curLevel, c.level) << c.name;
            EXPECT_EQ(levelUps[0].getDiamondNum, c.diamonds) << c.name;
            EXPECT_EQ(levelUps[0].acceptMultiple, c.multiple) << c.name;
        }
        // The next case listens again under the same owner; a listener left over could record the
        // same event twice.
        SvrEvent::UserLevelUp.RemoveListenersOf(this);
    }
    EXPECT_EQ(log.CountContaining("IncreaseExp error"), 0);
}

// Spends exactly the cost of level 1, then compares the whole file. The new level exists just in
// memory until something else saves the user record.
TEST_F(UserSvrTest, ALevelUpDoesNotSave) {
    MainSvr::instance().Init();
    std::string before = ReadText(FileOf(SaveDataPath::USER_DATA_SAVE_PATH));
    UserSvr::instance().IncreaseExp(100);
    EXPECT_EQ(UserSvr::instance().GetCurLevel(), 2);
    EXPECT_EQ(ReadText(FileOf(SaveDataPath::USER_DATA_SAVE_PATH)), before);
}

TEST_F(UserSvrTest, TheLevelUpLoopStopsAfterTwentyOne) {
    // Forty levels at 1 experience each, so that the loop's own limit stops it and not the end of
    // the table. Of the 30 gained, 21 are spent: level 1 becomes 22 and 9 remain. The listener
    // still gets a single event, with the final level.
    UseHeroTable(std::vector<Row>(40, Row{1, 5, 2}));
    MainSvr::instance().Init();
    ListenLevelUps();
    UserSvr::instance().IncreaseExp(30);
    EXPECT_EQ(UserSvr::instance().GetCurLevel(), 22);
    EXPECT_EQ(UserSvr::instance().GetCurExp(), 9) << "the rest stays in the stack";
    EXPECT_EQ(log.Count(LogLevel::Error, "IncreaseExp error, while count > 20"), 1);
    EXPECT_EQ(log.CountContaining("英雄升级"), 21);
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0].curLevel, 22);
}

TEST_F(UserSvrTest, ExperienceGainedThroughTheInventoryLevelsUpToo) {
    MainSvr::instance().Init();
    ListenLevelUps();
    // 300 pays for levels 1 and 2 (100 and 200) and leaves an empty stack at level 3. The gain
    // enters through the inventory, so the inventory has to hand experience on to the level-up
    // logic and not just raise a count.
    ItemSvr::instance().GainItem(ItemData::InsExpItemData(300));
    EXPECT_EQ(UserSvr::instance().GetCurLevel(), 3);
    EXPECT_EQ(UserSvr::instance().GetCurExp(), 0);
    EXPECT_EQ(levelUps.size(), 1u);
}

TEST_F(UserSvrTest, TheLevelUpPayloadCarriesTheRatesBeforeAndAfter) {
    MainSvr::instance().Init();
    ListenLevelUps();
    UserSvr::instance().IncreaseExp(100);
    ASSERT_EQ(levelUps.size(), 1u);
    const UserLevelUpData& d = levelUps[0];
    // The offline rate and the battle value are still stubs of their services (0 each).
    EXPECT_EQ(d.eachMinGetOreBefore, static_cast<int>(static_cast<float>(d.eachMinGetCoinBefore) * 0.5f));
    // The ore rate is half the coin rate, cut down to a whole number: a coin rate of 5 would give
    // 2. Tying the two rates together keeps the check valid when the coin rate itself changes.
    EXPECT_EQ(d.eachMinGetOreAfter, static_cast<int>(static_cast<float>(d.eachMinGetCoinAfter) * 0.5f));
    EXPECT_GE(d.battleValueBefore, 0);
    EXPECT_GE(d.battleValueAfter, 0);
}

TEST_F(UserSvrTest, LevelUpDiamondReward) {
    MainSvr::instance().Init();
    struct Case {
        const char* name;
        bool hasData;
        bool isAcceptMultiple;
        int gained;
    };
    // With 20 diamonds and a multiple of 3, accepting the multiple pays 60 and declining it pays
    // 20. A null payload pays nothing, even when the multiple is accepted.
    const Case cases[] = {
        {"advert watched", true, true, 60},
        {"no advert", true, false, 20},
        {"no data", false, true, 0},
    };
    for (const Case& c : cases) {
        // The payload is built by hand, so the reward is tested without a level-up and does not
        // depend on the hero table.
        UserLevelUpData data;
        data.getDiamondNum = 20;
        data.acceptMultiple = 3;
        // The balance carries over from case to case, so the gain is measured as a difference.
        int before = UserSvr::instance().GetCurDiamond();
        UserSvr::instance().ReceiveUserLevelUpDiamondReward(c.hasData ? &data : nullptr, c.isAcceptMultiple);
        EXPECT_EQ(UserSvr::instance().GetCurDiamond() - before, c.gained) << c.name;
        if (c.hasData) {
            // Reads the file straight after the call, which shows that taking the reward saves the
            // inventory, unlike the level-up itself. The first three bytes are the byte-order
            // mark, which is not part of the JSON.
            auto saved = JsonUtil::ToObject<UserItemSvrData>(
                ReadText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH)).substr(3));
            ASSERT_TRUE(saved) << c.name;
            // Stays 0 when the file holds no diamond entry. The balance is at least 60 by then, so
            // a missing entry fails the comparison.
            int savedDiamond = 0;
            for (auto& item : saved->userOwnCommonItem)
                if (item && item->itemId == 50002) savedDiamond = item->num;
            EXPECT_EQ(savedDiamond, UserSvr::instance().GetCurDiamond()) << c.name << ": saved";
        }
    }
}

// Checks the gift in three places: the list returned for display, the growth of the owned count,
// and the save file.
TEST_F(UserSvrTest, TheWarriorsGift) {
    MainSvr::instance().Init();
    int before = ItemSvr::instance().GetOwnItemNumById(53100);
    auto gift = UserSvr::instance().ReceiveGiftFromWarrior();
    ASSERT_EQ(gift.size(), 1u);
    EXPECT_EQ(gift[0].itemId, 53100);
    EXPECT_EQ(gift[0].num, 15);
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(53100) - before, 15);
    // Searches the text for the id, so it proves that the item was written but says nothing about
    // its count.
    EXPECT_NE(ReadText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH)).find("53100"), std::string::npos);
}

TEST_F(UserSvrTest, AudioSwitchesSaveAndOnlyTheMusicRaises) {
    MainSvr::instance().Init();
    std::vector<bool> raised;
    // The callback fills a local variable by reference, so the music must not be switched again
    // once the test body has ended.
    SvrEvent::BgmSwitch.AddListener(this, "bgm", [&](bool on) { raised.push_back(on); });
    UserSvr& svr = UserSvr::instance();
    // Reads the file anew at each call, so each check sees what the latest switch has written. The
    // result is dereferenced at once and needs a save that parses.
    auto savedUser = [&] {
        return *JsonUtil::ToObject<UserData>(ReadText(FileOf(SaveDataPath::USER_DATA_SAVE_PATH)).substr(3));
    };

    // The switch returns the new state, not the old one. Music starts on, so the first call gives
    // false and the second gives true.
    EXPECT_FALSE(svr.SwitchBgm());
    EXPECT_FALSE(svr.isBgmOn());
    EXPECT_FALSE(savedUser().isBgmOn);
    EXPECT_TRUE(svr.SwitchBgm());
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));

    EXPECT_FALSE(svr.SwitchEffectAudio());
    EXPECT_FALSE(svr.isAudioEffectOn());
    EXPECT_FALSE(savedUser().isAudioEffectOn);
    EXPECT_TRUE(svr.SwitchEffectAudio());
    // Still the two entries from the music switches.
    EXPECT_EQ(raised.size(), 2u) << "the effect switch raises nothing";
}

// Memory counts 2 while the file still says 0. A count therefore reaches the disk with a later
// save of the user record, which is why the report test below saves after watching an advert.
TEST_F(UserSvrTest, AdvertsCountWithoutSaving) {
    MainSvr::instance().Init();
    UserSvr::instance().SeeOnceAd();
    UserSvr::instance().SeeOnceAd();
    EXPECT_EQ(UserSvr::instance().userData.totalSeeAdTime, 2);
    auto saved = JsonUtil::ToObject<UserData>(ReadText(FileOf(SaveDataPath::USER_DATA_SAVE_PATH)).substr(3));
    EXPECT_EQ(saved->totalSeeAdTime, 0);
}

TEST_F(UserSvrTest, MoneyHelpers) {
    MainSvr::instance().Init();
    std::vector<int> diamondTotals;
    // The event carries the new balance and not the change.
    SvrEvent::DIamondChange.AddListener(this, "d", [&](int n) { diamondTotals.push_back(n); });
    UserSvr& svr = UserSvr::instance();
    int diamonds = svr.GetCurDiamond();
    // Asking for one more than is owned is refused and raises no event, as the list of totals
    // further down confirms: it holds 0 from spending the whole balance and 7 from the gain.
    EXPECT_FALSE(svr.TryReduceDiamond(diamonds + 1));
    EXPECT_TRUE(svr.TryReduceDiamond(diamonds));
    EXPECT_EQ(svr.GetCurDiamond(), 0);
    // Leaves just the gain's own line for the two log counts below.
    log.Clear();
    svr.GainMoneyOrExp(ItemData::InsDiamondItemData(7));
    EXPECT_EQ(diamondTotals, (std::vector<int>{0, 7}));
    EXPECT_EQ(log.CountContaining("获得"), 1);
    EXPECT_EQ(log.CountContaining(" 7"), 1);

    // An id that is neither money nor experience logs an error and still returns an item with that
    // id and a count of 0, so the caller gets an object and not null.
    auto other = svr.GetMoneyOrExpUserItem(52001);
    EXPECT_EQ(other->itemId, 52001);
    EXPECT_EQ(other->num, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "user svr has not user item, item id:52001"), 1);
    // Compares the pointers, so the helper must hand out the inventory's own coin entry and not a
    // copy.
    EXPECT_EQ(svr.GetMoneyOrExpUserItem(50001), ItemSvr::instance().GetCoinUserItem());
}

// The report's form: nine fields in order, the storage a JSON object of the eleven texts.
TEST_F(UserSvrTest, TheReportFormAndItsStorage) {
    MainSvr::instance().Init();
    // The values set here differ between chapter and level and between the two chests, so a form
    // that swapped such a pair would fail.
    LevelSvr::instance().userLevelData.curChapter = 2;
    LevelSvr::instance().userLevelData.curLevel = 1;
    UserSvr::instance().SeeOnceAd();
    ShopSvr::instance().userShopData.totalOpenGoldChestTime = 4;
    ShopSvr::instance().userShopData.totalOpenSilverChestTime = 6;
    // Brings the files up to date with memory, because the stored texts are compared with them
    // below.
    MainSvr::instance().SaveAllLocalData();

    HeroPropertySvr::instance().curBattleValue = 12345;  // stale: the report recomputes it
    StringDict form = MainSvr::instance().BuildReportForm();
    std::vector<std::string> keys;
    // The order of the keys is part of what is checked, so they are collected in the order the
    // dictionary yields them.
    for (const auto& [k, v] : form) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"userId", "battleValue", "diamond", "chapter", "level", "seeAdTime",
                                              "silverChestTime", "goldChestTime", "userStorage"}));
    EXPECT_EQ(*form.Find("userId"), UserSvr::instance().GetUserId());
    EXPECT_EQ(*form.Find("battleValue"), std::to_string(HeroPropertySvr::instance().GetHeroCurBattleValue()));
    EXPECT_NE(*form.Find("battleValue"), "12345");
    EXPECT_EQ(*form.Find("diamond"), std::to_string(UserSvr::instance().GetCurDiamond()));
    EXPECT_EQ(*form.Find("chapter"), "2");
    EXPECT_EQ(*form.Find("level"), "1");
    EXPECT_EQ(*form.Find("seeAdTime"), "1");
    EXPECT_EQ(*form.Find("silverChestTime"), "6");
    EXPECT_EQ(*form.Find("goldChestTime"), "4");

    // The ordered type keeps the keys as they were sent. The plain one would sort them, and the
    // comparison by position below would be meaningless.
    ordered_json storage = ordered_json::parse(*form.Find("userStorage"));
    ASSERT_TRUE(storage.is_object());
    struct Entry {
        const char* key;
        std::string path;
    };
    const Entry entries[] = {
        {"userData", SaveDataPath::USER_DATA_SAVE_PATH},
        {"eqData", SaveDataPath::USER_EQ_DATA_SAVE_PATH},
        {"stageData", SaveDataPath::USER_LEVEL_DATA_SAVE_PATH},
        {"itemData", SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH},
        {"offlineData", SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH},
        {"mainTaskData", SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH},
        {"entrustData", SaveDataPath::USER_ENTRUST_Data_SAVE_PATH},
        {"shopData", SaveDataPath::USER_SHOP_DATA_SAVE_PATH},
        {"redPointData", SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH},
        {"battleData", SaveDataPath::USER_BATTLE_DATA_SAVE_PATH},
        {"tutorialData", SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH},
    };
    // Must stop on a mismatch, because the loop indexes the expected entries by the position in
    // the storage.
    ASSERT_EQ(storage.size(), std::size(entries));
    size_t i = 0;
    for (auto it = storage.begin(); it != storage.end(); ++it, ++i) {
        EXPECT_EQ(it.key(), entries[i].key);
        ASSERT_TRUE(it.value().is_string()) << entries[i].key << ": a string, not a nested object";
        std::string file = ReadText(FileOf(entries[i].path));
        // The text in the report has to equal the save file byte for byte once the three-byte mark
        // is taken off.
        EXPECT_EQ(it.value().get<std::string>(), file.substr(3)) << entries[i].key << ": as in its save file";
    }
    // The storage is encoded twice: the outer object holds strings, and each string is parsed
    // again as JSON. Reading two of them back shows that the values set above arrived.
    auto user = JsonUtil::ToObject<UserData>(storage["userData"].get<std::string>());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, UserSvr::instance().GetUserId());
    EXPECT_EQ(user->totalSeeAdTime, 1);
    auto stage = JsonUtil::ToObject<UserLevelData>(storage["stageData"].get<std::string>());
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->curChapter, 2);
}

TEST_F(UserSvrTest, AReportWithoutAServerIsOnlyLogged) {
    MainSvr::instance().Init();
    // The first start logs the new user id, so without this the last check would find it and fail.
    log.Clear();
    MainSvr::instance().ReportUserDataAndStorageToServer();
    EXPECT_EQ(log.Count(LogLevel::Warning, "user data report fail, code is -1, msg is no server configured"), 1);
    EXPECT_FALSE(log.Contains(UserSvr::instance().GetUserId())) << "no player data in the log";
}

}  // namespace
}  // namespace game::test
