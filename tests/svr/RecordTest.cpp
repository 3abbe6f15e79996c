// The save records as JSON: defaults, missing and unknown keys, enumeration-name map keys,
// null lists, and the owned-item records' own rules.
#include <nlohmann/json.hpp>

#include "SvrTestSupport.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/UserEntrustData.h"
#include "data/svr/UserItemSvrData.h"
#include "data/svr/UserMainTaskData.h"
#include "data/svr/UserOfflineEarnSvrData.h"
#include "data/svr/UserShopData.h"
#include "foundation/JsonUtil.h"

namespace game::test {
namespace {

class RecordTest : public SvrFixture {};

TEST_F(RecordTest, NewRecordsHoldTheirDefaults) {
    UserShopData shop;
    // Several defaults are not zero, which is why a missing key must fall back to the constructor
    // and not to a zeroed record.
    EXPECT_EQ(shop.lastRefreshEveryDaySelectionTimestamp, 1);
    EXPECT_EQ(shop.todayRemainWatchAdToGetDiamondItem, 3);
    EXPECT_TRUE(shop.everyDaySelectionGoods.empty());
    UserEntrustData entrust;
    EXPECT_EQ(entrust.todayRemainFreeRefreshEntrustTaskNum, 2);
    EXPECT_EQ(entrust.todayRemainAdRefreshEntrustTaskNum, 3);
    UserOfflineEarnSvrData offline;
    // The time is taken when the object is made and is held in seconds, so the fixture's
    // milliseconds are divided by 1000.
    EXPECT_EQ(offline.lastSaveTimeStamp, UtcMs(2024, 3, 10, 12) / 1000);  // made now
    EXPECT_TRUE(offline.todayHasFreeQuickOfflineEarnTime);
    EntrustTaskData task;
    EXPECT_EQ(task.diffculty, EntrustTaskDiffculty::Easy);
    EXPECT_TRUE(task.isNew);
    EXPECT_EQ(task.monsterEqLevel, 1);
    EXPECT_EQ(task.monsterEqQuality, QualityEnum::N);
    UserMainTaskData tasks;
    EXPECT_EQ(tasks.ownHighestEqLevel, 1);
    EXPECT_TRUE(tasks.eachQualityGetEqNumDict.empty());
}

TEST_F(RecordTest, MissingKeyKeepsTheConstructorValueAndUnknownKeysAreIgnored) {
    auto shop = JsonUtil::ToObject<UserShopData>(
        R"({"lastRefreshDataDay":40,"totalOpenGoldChestTime":6,"someKeyFromTheFuture":[1,2,3]})", false);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->lastRefreshDataDay, 40);
    EXPECT_EQ(shop->totalOpenGoldChestTime, 6);
    EXPECT_EQ(shop->totalOpenSilverChestTime, 0);
    // These two keys are absent and their defaults are 1 and 3, so a reader that zeroed missing
    // fields would fail here, while totalOpenSilverChestTime alone could not show it.
    EXPECT_EQ(shop->lastRefreshEveryDaySelectionTimestamp, 1);
    EXPECT_EQ(shop->todayRemainWatchAdToOpenGoldChestTime, 3);
}

TEST_F(RecordTest, AnOlderShopFileLoadsThroughTheService) {
    // The text starts with a UTF-8 byte order mark, which the load has to accept before the JSON.
    WriteText(FileOf(SaveDataPath::USER_SHOP_DATA_SAVE_PATH),
              "\xEF\xBB\xBF{\"lastRefreshDataDay\":70,\"totalOpenGoldChestTime\":2,\"unknown\":true}");
    ShopSvr::instance().Init();
    EXPECT_EQ(ShopSvr::instance().userShopData.totalOpenGoldChestTime, 2);
    EXPECT_EQ(ShopSvr::instance().userShopData.totalOpenSilverChestTime, 0);
    // No copy was set aside, so neither the mark nor the unknown key made the file count as
    // damaged.
    EXPECT_TRUE(DamagedCopiesOf(SaveDataPath::USER_SHOP_DATA_SAVE_PATH).empty());
}

TEST_F(RecordTest, QualityMapKeysAreMemberNames) {
    UserMainTaskData tasks;
    tasks.eachQualityGetEqNumDict[QualityEnum::SR] = 2;
    tasks.eachQualityGetEqNumDict[QualityEnum::N] = 5;
    std::string text = JsonUtil::ToString(tasks);
    // Keys are written as names and not as numbers, and N comes before SR although SR was put in
    // first, so the output does not depend on insertion order.
    EXPECT_NE(text.find(R"("eachQualityGetEqNumDict":{"N":5,"SR":2})"), std::string::npos) << text;

    auto back = JsonUtil::ToObject<UserMainTaskData>(R"({"eachQualityGetEqNumDict":{"SSP":4,"R":1}})", false);
    ASSERT_TRUE(back);
    // at() throws when the key is missing, so a name that was not recognised cannot read as 0
    // here.
    EXPECT_EQ(back->eachQualityGetEqNumDict.at(QualityEnum::SSP), 4);
    EXPECT_EQ(back->eachQualityGetEqNumDict.at(QualityEnum::R), 1);
}

TEST_F(RecordTest, NullListsReadAsEmpty) {
    // Covers both forms of null, in place of a whole list and as an element within one. Code that
    // loops over these lists dereferences each element, so neither may survive the load.
    WriteText(FileOf(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH),
              "\xEF\xBB\xBF{\"lastResetRefreshEntrustTaskNumDay\":70,\"curEntrustTaskList\":null,"
              "\"receivedEntrustTaskList\":[null,{\"id\":3}]}");
    EntrustSvr::instance().Init();
    auto& d = EntrustSvr::instance().userEntrustData;
    EXPECT_TRUE(d.curEntrustTaskList.empty());
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(d.receivedEntrustTaskList.size(), 1u);  // the hole is dropped
    EXPECT_EQ(d.receivedEntrustTaskList[0]->id, 3);
    int seen = 0;
    for (const auto& t : d.curEntrustTaskList) seen += t->id;
    EXPECT_EQ(seen, 0);

    WriteText(FileOf(SaveDataPath::USER_SHOP_DATA_SAVE_PATH), "\xEF\xBB\xBF{\"lastRefreshDataDay\":70,\"everyDaySelectionGoods\":null}");
    ShopSvr::instance().Init();
    EXPECT_TRUE(ShopSvr::instance().userShopData.everyDaySelectionGoods.empty());

    WriteText(FileOf(SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH), "\xEF\xBB\xBF{\"receivedMainTaskDataList\":null}");
    MainTaskSvr::instance().Init();
    EXPECT_TRUE(MainTaskSvr::instance().userMainTaskData.receivedMainTaskDataList.empty());
}

TEST_F(RecordTest, NestedItemsWriteTheirQualityAndIgnoreItOnReading) {
    EntrustTaskData task;
    task.rewardItem = ItemData::InsItemData(50002, 30);
    std::string text = JsonUtil::ToString(task);
    // The item was made without a quality, yet 3 is written, so the value comes from the item
    // itself and not from the caller.
    EXPECT_NE(text.find(R"("rewardItem":{"name":"","itemId":50002,"level":1,"num":30,"icon":"","quality":3})"),
              std::string::npos)
        << text;
    auto back = JsonUtil::ToObject<EntrustTaskData>(R"({"rewardItem":{"itemId":50001,"num":5,"quality":6,"name":null}})", false);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rewardItem.itemId, 50001);
    EXPECT_EQ(back->rewardItem.num, 5);
    // The text said quality 6 and the result is N: a stored quality has no say when an item is
    // read back. The null name in the same text does not make the read fail either.
    EXPECT_EQ(back->rewardItem.quality(), QualityEnum::N);

    ShopSelectionData goods;
    // 0.7f widened to double is about 0.69999999, so this requires the number to be written in its
    // short float form.
    goods.discount = 0.7f;
    EXPECT_NE(JsonUtil::ToString(goods).find(R"("discount":0.7)"), std::string::npos);
}

TEST_F(RecordTest, EquipmentRecordsRoundTripWithTheirBaseFieldsFirst) {
    UserItemSvrData data;
    data.curUuid = 3;
    data.userOwnCommonItem.push_back(std::make_shared<UserItem>(1, 50001, 0, 10, QualityEnum::N));
    auto piece = std::make_shared<EqUserItem>(3, 20001, 7, 1, QualityEnum::SR);
    piece->levelBeforeResonate = 2;
    data.userOwnEqItems.push_back(piece);
    std::string text = JsonUtil::ToString(data);
    // Comparing the complete text pins the order of the keys as well. The shared fields come
    // first, levelBeforeResonate follows them, and an empty owed list is still written. Qualities
    // are plain numbers here, with N as 1 and SR as 3, unlike the map keys above.
    EXPECT_EQ(text,
              R"({"curUuid":3,"userOwnCommonItem":[{"uuId":1,"itemId":50001,"level":0,"num":10,"quality":1}],)"
              R"("userOwnEqItems":[{"uuId":3,"itemId":20001,"level":7,"num":1,"quality":3,"levelBeforeResonate":2}],)"
              R"("owedStarterEqIds":[]})");
    auto back = JsonUtil::ToObject<UserItemSvrData>(text, false);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->userOwnEqItems.size(), 1u);
    EXPECT_EQ(back->userOwnEqItems[0]->level, 7);
    EXPECT_EQ(back->userOwnEqItems[0]->quality, QualityEnum::SR);
    EXPECT_EQ(back->userOwnEqItems[0]->levelBeforeResonate, 2);
}

TEST_F(RecordTest, UserItemCounts) {
    UserItem item(1, 50001, 0, 10, QualityEnum::N);
    EXPECT_EQ(item.AddNum(5), 15);
    // The count may not fall to 0 through this call. With 15 held, taking 15 is refused and
    // changes nothing, while taking 14 leaves 1.
    EXPECT_FALSE(item.TryReduceNum(15));  // would reach 0
    EXPECT_EQ(item.num, 15);
    EXPECT_TRUE(item.TryReduceNum(14));
    EXPECT_EQ(item.num, 1);

    UserItem piece(9, 20001, 12, 1, QualityEnum::SR);
    // The five shared fields are carried over, and the field that only equipment has starts at 0.
    auto eq = piece.ToEqUserItem();
    EXPECT_EQ(eq->uuId, 9);
    EXPECT_EQ(eq->itemId, 20001);
    EXPECT_EQ(eq->level, 12);
    EXPECT_EQ(eq->num, 1);
    EXPECT_EQ(eq->quality, QualityEnum::SR);
    EXPECT_EQ(eq->levelBeforeResonate, 0);
}

}  // namespace
}  // namespace game::test
