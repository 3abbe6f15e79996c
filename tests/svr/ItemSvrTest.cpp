// The inventory: gains, spends, lookups, events; the package window's compose and chests.
#include "SvrTestSupport.h"
#include "data/config/EqConfigMgr.h"
#include "data/model/EqData.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/PackageSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

using platform::LogLevel;

// Counts the service events of one test.
struct EventLog {
    // The numbers are kept as the events deliver them, in order, so a test can check both the
    // payload and how often it was raised.
    std::vector<int> coin, diamond;
    std::vector<std::shared_ptr<UserItem>> gainEq, removed;
    EventLog() {
        // The object's own address is the listener key. Construct the log after any preparing
        // gains, as events raised before that point are not seen.
        SvrEvent::CoinChange.AddListener(this, "t", [this](int v) { coin.push_back(v); });
        SvrEvent::DIamondChange.AddListener(this, "t", [this](int v) { diamond.push_back(v); });
        SvrEvent::GainEq.AddListener(this, "t", [this](std::shared_ptr<UserItem> u) { gainEq.push_back(u); });
        SvrEvent::EqUserItemRemove.AddListener(this, "t", [this](std::shared_ptr<UserItem> u) { removed.push_back(u); });
    }
    // The events outlive a single test, and the lambdas hold this object's address, so the
    // listeners must be removed before it goes.
    ~EventLog() {
        SvrEvent::CoinChange.RemoveListenersOf(this);
        SvrEvent::DIamondChange.RemoveListenersOf(this);
        SvrEvent::GainEq.RemoveListenersOf(this);
        SvrEvent::EqUserItemRemove.RemoveListenersOf(this);
    }
};

class ItemSvrTest : public SvrFixture {
protected:
    // The base fixture has to be ready first. Tests below rely on these four stacks of 100 and on
    // the uuids they use up.
    void SetUp() override {
        SvrFixture::SetUp();
        ItemSvr::instance().Init();  // the starting stacks: coin, diamond, enhance, break-through
    }
    ItemSvr& items = ItemSvr::instance();
};

TEST_F(ItemSvrTest, StartingStacks) {
    EXPECT_EQ(items.GetOwnItemNumById(50001), 100);
    EXPECT_EQ(items.GetOwnItemNumById(50002), 100);
    EXPECT_EQ(items.GetOwnItemNumById(52001), 100);
    EXPECT_EQ(items.GetOwnItemNumById(52002), 100);
    // The four stacks took uuids 1 to 4, so the next record made in a test gets 5.
    EXPECT_EQ(items.userItemSvrData.curUuid, 4);
}

TEST_F(ItemSvrTest, GainingZeroCoinsGivesNothing) {
    // Clearing the list leaves the uuid counter at 4. A stack made for a zero gain would therefore
    // show up both in the list and in the counter.
    items.userItemSvrData.userOwnCommonItem.clear();
    EventLog events;
    EXPECT_EQ(items.GainItem(ItemData::InsCoinItemData(0)), nullptr);
    EXPECT_TRUE(items.userItemSvrData.userOwnCommonItem.empty());
    EXPECT_TRUE(events.coin.empty());
    EXPECT_EQ(items.userItemSvrData.curUuid, 4);
}

TEST_F(ItemSvrTest, NegativeGainsAndSpendsAreRefused) {
    EventLog events;
    EXPECT_EQ(items.GainItem(ItemData::InsCoinItemData(-50)), nullptr);
    // Without the refusal, taking -50 away from 100 would leave 150, so a spend could create
    // coins.
    EXPECT_FALSE(items.ReduceItem(50001, -50));
    EXPECT_FALSE(items.TryReduceConsumableItem(ItemData::InsDiamondItemData(-5)));
    EXPECT_FALSE(items.ReduceItem(50001, 0));
    EXPECT_EQ(items.GetOwnItemNumById(50001), 100);
    EXPECT_EQ(items.GetOwnItemNumById(50002), 100);
    EXPECT_TRUE(events.coin.empty() && events.diamond.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "GainItem refused, item id: 50001, count: -50"), 1);
    // ReduceItem by id reports under the name TryReduceConsumableItem, so the check for bad counts
    // sits in that shared step.
    EXPECT_EQ(log.Count(LogLevel::Warning, "TryReduceConsumableItem refused, item id: 50001, count: -50"), 1);
    EXPECT_EQ(items.GainItem(ItemData::InsItemData(20001, -1, 1)), nullptr);
    EXPECT_EQ(items.GainOneEqItem(20001, 0, 1, QualityEnum::N), nullptr);
    // The refusal covers equipment too: both calls above give null and add no piece.
    EXPECT_TRUE(items.userItemSvrData.userOwnEqItems.empty());
}

TEST_F(ItemSvrTest, ReadingAnItemNeverOwnedMakesAnEmptyStack) {
    // Reading a count has a side effect here: for a stackable id not yet owned it adds a record
    // with number 0 and uses the next uuid.
    EXPECT_EQ(items.GetOwnItemNumById(55001), 0);
    // With None as the quality the lookup accepts the record whatever its quality, and the record
    // made by the read has quality N.
    auto stack = items.GetUserItemByIdUnSafe(55001, QualityEnum::None);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->uuId, 5);
    EXPECT_EQ(stack->level, 0);
    EXPECT_EQ(stack->quality, QualityEnum::N);
    EXPECT_EQ(items.GetOwnItemNumById(55001), 0);
    EXPECT_EQ(items.userItemSvrData.curUuid, 5);  // the second read finds it

    auto list = PackageSvr::instance().GetAllItemData();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[4].itemId, 55001);
    EXPECT_EQ(list[4].num, 0);
    // The stored record has level 0, but the package list shows it as level 1.
    EXPECT_EQ(list[4].level, 1);
}

TEST_F(ItemSvrTest, PackageListSkipsExperienceAndKeepsOrder) {
    // Experience is kept as a stack like the others, yet the package list leaves it out. The same
    // gain also raises the user's total.
    items.GainItem(ItemData::InsExpItemData(30));
    auto list = PackageSvr::instance().GetAllItemData();
    std::vector<int> ids;
    for (const auto& i : list) ids.push_back(i.itemId);
    EXPECT_EQ(ids, (std::vector<int>{50001, 50002, 52001, 52002}));
    EXPECT_EQ(items.GetExpUserItem()->num, 30);
    EXPECT_EQ(UserSvr::instance().userData.totalExp, 30);

    ItemData shown = ItemData::InsCoinItemData(1);
    items.GainItem(ItemData::InsCoinItemData(5));
    // The refresh changes the passed object and returns a reference to it. Its own count of 1 is
    // replaced by the owned total, 100 + 5 = 105.
    EXPECT_EQ(&PackageSvr::instance().RefreshItemData(shown), &shown);
    EXPECT_EQ(shown.num, 105);
}

TEST_F(ItemSvrTest, CoinEventsCarryTheGainOrTheNewTotal) {
    EventLog events;
    auto stack = items.GainItem(ItemData::InsCoinItemData(30));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->num, 130);
    // A gain announces the amount gained, 30, and not the new total of 130.
    EXPECT_EQ(events.coin, std::vector<int>{30});
    EXPECT_EQ(log.Count(LogLevel::Info, "获得金币 30"), 1);
    EXPECT_TRUE(items.ReduceItem(50001, 30));
    // A spend announces what is left, 130 - 30 = 100. A listener cannot tell the two meanings
    // apart by the value alone.
    EXPECT_EQ(events.coin, (std::vector<int>{30, 100}));

    items.GainItem(ItemData::InsDiamondItemData(7));
    EXPECT_TRUE(items.TryReduceConsumableItem(ItemData::InsDiamondItemData(7)));
    // Diamonds follow the same pattern: 7 for the gain, then 107 - 7 = 100 after the spend.
    EXPECT_EQ(events.diamond, (std::vector<int>{7, 100}));
}

TEST_F(ItemSvrTest, SpendingExactlyAllLeavesAnEmptyStackAndMoreIsRefused) {
    // Spending 100 of 100 is the highest accepted amount. One more is refused, and a refused spend
    // takes nothing, as 52002 shows below.
    EXPECT_TRUE(items.ReduceItem(52001, 100));
    EXPECT_EQ(items.GetOwnItemNumById(52001), 0);
    EXPECT_FALSE(items.ReduceItem(52001, 1));
    EXPECT_FALSE(items.ReduceItem(52002, 101));
    EXPECT_EQ(items.GetOwnItemNumById(52002), 100);
    EXPECT_EQ(items.userItemSvrData.userOwnCommonItem.size(), 4u);  // the empty stack stays
}

TEST_F(ItemSvrTest, IdsOutsideBothRangesCannotBeSpent) {
    // Neither id can be spent this way. The equipment warning appears once for the two calls,
    // since 70001 is not an equipment id.
    EXPECT_FALSE(items.ReduceItem(70001, 1));
    EXPECT_FALSE(items.ReduceItem(20001, 1));
    EXPECT_EQ(log.Count(LogLevel::Warning, "装备不应该通过这个接口来减少数量"), 1);
}

TEST_F(ItemSvrTest, GainingEquipmentMakesOnePieceWithTheConfiguredQuality) {
    EventLog events;
    ItemData gift = ItemData::InsItemData(20100, 1, 5);
    auto piece = items.GainItem(gift);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->uuId, 5);
    EXPECT_EQ(piece->level, 5);
    // The gift names a level but no quality, so R comes from the equipment configuration of 20100.
    EXPECT_EQ(piece->quality, QualityEnum::R);
    ASSERT_EQ(events.gainEq.size(), 1u);
    EXPECT_EQ(events.gainEq[0], piece);
    ASSERT_EQ(items.userItemSvrData.userOwnEqItems.size(), 1u);
    // The result, the event and the inventory share one record, so a later change to the piece is
    // seen through each of them.
    EXPECT_EQ(items.userItemSvrData.userOwnEqItems[0], piece);
    // The gain returns the base type, but the record behind it must be an equipment record.
    EXPECT_NE(std::dynamic_pointer_cast<EqUserItem>(piece), nullptr);
}

TEST_F(ItemSvrTest, EquipmentWithoutConfigurationIsNotGainedAndTakesNoUuid) {
    EventLog events;
    EXPECT_EQ(items.GainItem(ItemData::InsItemData(21999, 1, 1)), nullptr);
    // The counter still stands at 4, so the configuration has to be looked up before a uuid is
    // handed out.
    EXPECT_EQ(items.userItemSvrData.curUuid, 4);
    EXPECT_TRUE(events.gainEq.empty());
    EXPECT_EQ(EqSvr::instance().GainUserEqItem(21999, 1), nullptr);
}

TEST_F(ItemSvrTest, GainListKeepsTheNonNullResultsInOrder) {
    std::vector<ItemData> list = {ItemData::InsCoinItemData(1), ItemData::InsItemData(21999, 1, 1),
                                  ItemData::InsItemData(20001, 1, 1), ItemData::InsItemData(53002, 3, 1)};
    auto gained = items.GainItem(list);
    // Four gains give three results because 21999 yields null and is dropped. Result positions no
    // longer match input positions: 20001 is third in the input and second here.
    ASSERT_EQ(gained.size(), 3u);
    EXPECT_EQ(gained[0]->itemId, 50001);
    EXPECT_EQ(gained[1]->itemId, 20001);
    EXPECT_EQ(gained[2]->itemId, 53002);
}

TEST_F(ItemSvrTest, SpendingAPieceNeedsItsEquipmentView) {
    auto first = items.GainItem(ItemData::InsItemData(20001, 1, 1));
    auto second = items.GainItem(ItemData::InsItemData(20001, 1, 1));
    EventLog events;

    // Plain item data carries the item id but does not say which of the two pieces is meant, so
    // the spend is refused although both are owned.
    EXPECT_FALSE(items.ReduceItem(ItemData::InsItemData(20001, 1, 1)));
    EXPECT_EQ(log.Count(LogLevel::Error, "reduce item num fail, item id: 20001"), 1);

    // The equipment view is made from one owned record, so it identifies the second piece exactly.
    auto view = EqConfigMgr::instance().GetEqData(second);
    ASSERT_TRUE(view);
    EXPECT_TRUE(items.ReduceItem(*view));
    ASSERT_EQ(events.removed.size(), 1u);
    EXPECT_EQ(events.removed[0], second);
    ASSERT_EQ(items.userItemSvrData.userOwnEqItems.size(), 1u);
    // Both pieces share the item id, so finding the first one still here proves that removal goes
    // by record and not by id.
    EXPECT_EQ(items.userItemSvrData.userOwnEqItems[0], first);

    // The view outlives the removed piece, and using it again must fail. The error names uuid 6
    // because the first piece took 5.
    EXPECT_FALSE(items.ReduceItem(*view));  // gone already
    EXPECT_EQ(log.Count(LogLevel::Error, "reduce item num fail, uuid: 6 item id: 20001"), 1);
}

TEST_F(ItemSvrTest, LookupsWalkFromTheEnd) {
    auto a = items.GainOneEqItem(20001, 1, 1, QualityEnum::N);
    auto b = items.GainOneEqItem(20001, 1, 3, QualityEnum::R);
    // The walk meets the latest piece first, so without a quality b wins. Asking for N passes over
    // b and finds a.
    EXPECT_EQ(items.GetUserItemByIdUnSafe(20001, QualityEnum::None), b);
    EXPECT_EQ(items.GetUserItemByIdUnSafe(20001, QualityEnum::N), a);
    // An equipment lookup that finds nothing gives null and does not create a record, unlike the
    // lookup of a stackable id.
    EXPECT_EQ(items.GetUserItemByIdUnSafe(20001, QualityEnum::SR), nullptr);
    EXPECT_EQ(items.GetUserItemByUUidUnSafe(a->uuId), a);
    // A uuid lookup covers stacks as well as equipment: uuid 2 is the starting diamond stack.
    EXPECT_EQ(items.GetUserItemByUUidUnSafe(2)->itemId, 50002);
    EXPECT_EQ(items.GetUserItemByUUidUnSafe(404), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "uuid is not exit"), 1);
    // The uuid exists but belongs to a stack, so the equipment-only lookup gives null.
    EXPECT_EQ(items.GetEqUserItemByUUidUnSafe(2), nullptr);

    // An equipment id through the safe lookup: a warning, and a detached record when not owned.
    auto detached = items.GetUserItemByIdSafe(20002, QualityEnum::None);
    EXPECT_EQ(log.Count(LogLevel::Warning, "如果物品不可堆叠，例如是装备，那么不应该通过这个接口获取UserItem"), 1);
    EXPECT_NE(std::dynamic_pointer_cast<EqUserItem>(detached), nullptr);
    // Pieces a and b took 5 and 6, so the detached record uses up uuid 7 although it never enters
    // the inventory.
    EXPECT_EQ(detached->uuId, 7);
    EXPECT_EQ(items.userItemSvrData.userOwnEqItems.size(), 2u);
    // Four starting stacks and two pieces make six; the detached record is not among them.
    EXPECT_EQ(items.ListAllOwnUserItem().size(), 6u);
    // The list is a copy, so clearing it must leave the owned pieces alone.
    auto copy = items.ListOwnEqItemData();
    copy.clear();
    EXPECT_EQ(items.ListOwnEqItemData().size(), 2u);
}

TEST_F(ItemSvrTest, EnoughItems) {
    // No requirements count as met, and in the next check exactly 100 of 100 coins is enough.
    EXPECT_TRUE(items.CheckIsItemEnough({}));
    EXPECT_TRUE(items.CheckIsItemEnough({ItemData::InsCoinItemData(100), ItemData::InsDiamondItemData(50)}));
    EXPECT_FALSE(items.CheckIsItemEnough({ItemData::InsCoinItemData(101)}));
    EXPECT_FALSE(items.CheckIsItemEnough({ItemData::InsItemData(55002, 1, 1)}));
    EXPECT_EQ(items.GetUserItemByIdUnSafe(55002, QualityEnum::None)->num, 0);  // made empty on the way
}

TEST_F(ItemSvrTest, QualityById) {
    EXPECT_EQ(ItemSvr::GetQualityById(20200), QualityEnum::SR);
    EXPECT_EQ(ItemSvr::GetQualityById(50002), QualityEnum::N);
    EXPECT_EQ(ItemSvr::GetItemConfigById(20100)->name, "eq20100");
    EXPECT_EQ(ItemSvr::GetItemConfigById(20100)->quality, QualityEnum::R);
    EXPECT_EQ(ItemSvr::GetItemConfigById(21999)->itemId, 1);
}

// Gives the package tests their own suite name while keeping the same starting stacks.
class PackageSvrTest : public ItemSvrTest {};

TEST_F(PackageSvrTest, ComposeTwoFromTwentyFiveFragments) {
    items.GainItem(ItemData::InsItemData(53002, 25, 1));
    // One piece costs 10 fragments, so 25 / 10 rounds down to 2 and 5 are left over.
    EXPECT_EQ(PackageSvr::instance().GetEqPieceCanComposeTimes(53002), 2);
    EXPECT_EQ(PackageSvr::instance().GetEqPieceComposeNeedNum(53002), 10);

    // Three pieces would need 30 fragments. The whole request is refused; it is not cut down to
    // the two that are possible.
    EXPECT_EQ(PackageSvr::instance().ComposeEqPiece(53002, 3), std::nullopt);
    EXPECT_EQ(items.GetOwnItemNumById(53002), 25);
    EXPECT_TRUE(items.userItemSvrData.userOwnEqItems.empty());

    EventLog events;
    auto pieces = PackageSvr::instance().ComposeEqPiece(53002, 2);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 2u);
    for (const auto& p : *pieces) {
        EXPECT_EQ(p->itemId, 20100);
        EXPECT_EQ(p->userItem->quality, QualityEnum::R);
    }
    EXPECT_EQ(items.userItemSvrData.userOwnEqItems.size(), 2u);
    // The returned views point at the owned records themselves, in the order they were added.
    EXPECT_EQ((*pieces)[0]->userItem, items.userItemSvrData.userOwnEqItems[0]);
    // Two composes cost 2 * 10 = 20, so 25 - 20 = 5 remain.
    EXPECT_EQ(items.GetOwnItemNumById(53002), 5);
    EXPECT_TRUE(events.gainEq.empty());  // single pieces raise no GainEq
}

TEST_F(PackageSvrTest, ComposeRefusals) {
    items.GainItem(ItemData::InsItemData(53002, 25, 1));
    EXPECT_EQ(PackageSvr::instance().ComposeEqPiece(53002, 0), std::nullopt);
    EXPECT_EQ(PackageSvr::instance().ComposeEqPiece(53002, -2), std::nullopt);
    EXPECT_EQ(PackageSvr::instance().ComposeEqPiece(50001, 1), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Warning, "GetEqPieceComposeNeedNum can't not compose"), 1);
    // The needed number can be -1 or 0 for ids that cannot be composed, so a caller must check
    // that it is positive before dividing by it.
    EXPECT_EQ(PackageSvr::instance().GetEqPieceComposeNeedNum(53001), -1);
    EXPECT_EQ(PackageSvr::instance().GetEqPieceComposeNeedNum(50001), 0);
    EXPECT_EQ(PackageSvr::instance().GetEqPieceCanComposeTimes(53001), 0);
    EXPECT_EQ(items.GetOwnItemNumById(53002), 25);
}

TEST_F(PackageSvrTest, AComposeWhoseDrawGivesNothingSpendsNothing) {
    // The draw table names an id without equipment configuration.
    source->Add("Config/eq_piece_config/eq_piece_config.json", R"({"eqPieceR":"21999,10","eqPieceSR":""})");
    items.GainItem(ItemData::InsItemData(53002, 20, 1));
    auto pieces = PackageSvr::instance().ComposeEqPiece(53002, 2);
    // The request itself is valid, so the result holds a list, though an empty one. A refused
    // request gives no list at all.
    ASSERT_TRUE(pieces);
    EXPECT_TRUE(pieces->empty());
    // Twenty fragments would pay for both draws, but payment depends on a piece being made, so
    // none are taken.
    EXPECT_EQ(items.GetOwnItemNumById(53002), 20);
    EXPECT_TRUE(items.userItemSvrData.userOwnEqItems.empty());
}

TEST_F(PackageSvrTest, OpeningThreeChestsMergesTheDraws) {
    items.GainItem(ItemData::InsItemData(55001, 4, 1));
    auto list = PackageSvr::instance().OpenResChest(55001, 3);
    ASSERT_TRUE(list);
    // Three draws come back as one entry per item id, not as a separate entry for each chest.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].itemId, 50001);
    EXPECT_EQ((*list)[0].num, 300);
    EXPECT_EQ((*list)[1].itemId, 52001);
    EXPECT_EQ((*list)[1].num, 15);
    EXPECT_EQ(items.GetOwnItemNumById(55001), 1);
    // The stacks grow by the merged amounts: 100 + 300 = 400 coins here and 100 + 15 = 115 of item
    // 52001 below.
    EXPECT_EQ(items.GetOwnItemNumById(50001), 400);
    EXPECT_EQ(items.GetOwnItemNumById(52001), 115);
}

TEST_F(PackageSvrTest, ChestRefusals) {
    items.GainItem(ItemData::InsItemData(55001, 2, 1));
    // The kind of chest is checked as well as the number: this id is refused with its own warning.
    EXPECT_EQ(PackageSvr::instance().OpenResChest(55011, 1), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Warning, "chest item id is not res chest"), 1);
    // Opening three with two in hand opens none.
    EXPECT_EQ(PackageSvr::instance().OpenResChest(55001, 3), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Warning, "chest item is not enough"), 1);
    EXPECT_EQ(PackageSvr::instance().OpenResChest(55001, -1), std::nullopt);
    EXPECT_EQ(PackageSvr::instance().OpenResChest(55001, 0), std::nullopt);
    // After the four refusals, neither the chests nor the coins have changed.
    EXPECT_EQ(items.GetOwnItemNumById(55001), 2);
    EXPECT_EQ(items.GetOwnItemNumById(50001), 100);
}

}  // namespace
}  // namespace game::test
