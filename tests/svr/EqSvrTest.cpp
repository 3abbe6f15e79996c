// The equipment service: wearing, listing, the best piece, enhancing and breaking through.
#include "SvrTestSupport.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/EnhanceAndBreakThroughNeedResConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/model/EqData.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

using platform::LogLevel;

// Records the pieces each event hands over while the object is alive. Create it after the test's
// own setup steps, so that the lists hold only what the call under test raises. Its address is the
// listener key, so it has to stay where it was built.
struct EqEvents {
    std::vector<std::shared_ptr<EqData>> change, enhance, stronger;
    EqEvents() {
        SvrEvent::EqChange.AddListener(this, "t", [this](std::shared_ptr<EqData> e) { change.push_back(e); });
        SvrEvent::EqEnhance.AddListener(this, "t", [this](std::shared_ptr<EqData> e) { enhance.push_back(e); });
        SvrEvent::EqStronger.AddListener(this, "t", [this](std::shared_ptr<EqData> e) { stronger.push_back(e); });
    }
    // The lambdas capture this, so they must be taken off before the object dies; otherwise a
    // later event would push into destroyed vectors.
    ~EqEvents() {
        SvrEvent::EqChange.RemoveListenersOf(this);
        SvrEvent::EqEnhance.RemoveListenersOf(this);
        SvrEvent::EqStronger.RemoveListenersOf(this);
    }
};


class EqSvrTest : public SvrFixture {
protected:
    // The cost table is registered before Init is called on its manager, and Restart comes last,
    // after both configs are in place.
    void SetUp() override {
        SvrFixture::SetUp();
        AddConfig("Config/eq_config/20007", EqConfigJson(20007, 1, 2));
        AddConfig(std::string(ConfigPathConfig::ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH), CostTableJson(160));
        EnhanceAndBreakThroughNeedResConfigMgr::instance().Init();
        Restart();
    }

    // Overwrites the count on the stored record directly, with no payment or gain call involved.
    // The returned pointer is used unchecked, so the id must already have a record.
    void SetStack(int id, int num) { items.GetUserItemByIdSafe(id, QualityEnum::None)->num = num; }
    int Own(int id) { return items.GetOwnItemNumById(id); }
    // A piece of `id` at `level`, as its view.
    std::shared_ptr<EqData> Piece(int id, int level) { return eq.GetEqDataByUserItem(eq.GainUserEqItem(id, level)); }

    // Both services are process-wide singletons, so spending and level changes carry over between
    // the steps and loop rows of a test.
    EqSvr& eq = EqSvr::instance();
    ItemSvr& items = ItemSvr::instance();
};

TEST_F(EqSvrTest, NewGameWearsTheNewcomerWeaponAndNoobPieces) {
    auto weapon = eq.GetCurWearWeaponData();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->userItem->itemId, 20001);
    EXPECT_EQ(eq.GetCurWearArmorData()->userItem->itemId, 23000);
    EXPECT_EQ(eq.GetCurWearSubWeaponData()->userItem->itemId, 25000);
    // Uuid 8 is the worn 20001 weapon; ListingOrderAndNoobPiecesHidden relies on the same number.
    EXPECT_TRUE(eq.CheckIsUUidWearing(8));
    EXPECT_FALSE(eq.CheckIsUUidWearing(5));  // the noob weapon is owned but not worn
    EXPECT_EQ(eq.qualityUpPagePreSelectEqUuid, -1);
}

TEST_F(EqSvrTest, EnhanceRefusalsByQualityAndLevel) {
    struct Case { int id; int level; EnhanceResult result; const char* warning; };
    // For 20000, level 20 is both a multiple of 20 and its maximum, and the maximum wins. For
    // 20100 the maximum is 40, so 20 asks for a break-through and 40 is the end.
    const Case cases[] = {
        {20000, 20, EnhanceResult::MaxLevel, "强化装备失败，已经达到最高等级"},
        {20100, 20, EnhanceResult::ThisLevelBreakThough, "强化装备失败，当前是等级突破"},
        {20100, 40, EnhanceResult::MaxLevel, "强化装备失败，已经达到最高等级"},
    };
    for (const Case& c : cases) {
        // The first and third rows expect the same warning, so without clearing the log the third
        // would count two.
        log.Clear();
        auto piece = Piece(c.id, c.level);
        EXPECT_EQ(eq.EnhanceEq(piece), c.result) << c.id << " at " << c.level;
        EXPECT_EQ(piece->userItem->level, c.level);
        EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1);
        EXPECT_EQ(Own(50001), 100);
    }
}

TEST_F(EqSvrTest, EnhanceTakesOneRowRaisesEventsSavesAndReports) {
    auto piece = Piece(20100, 5);
    EqEvents events;
    EXPECT_EQ(eq.EnhanceEq(piece), EnhanceResult::Success);
    EXPECT_EQ(piece->userItem->level, 6);
    // One step from level 5 costs 10 coins and one 52001 stone: 100 becomes 90 and 100 becomes 99.
    // The 52002 stones stay at 100 because only a break-through row asks for them.
    EXPECT_EQ(Own(50001), 90);
    EXPECT_EQ(Own(52001), 99);
    EXPECT_EQ(Own(52002), 100);
    ASSERT_EQ(events.enhance.size(), 1u);
    ASSERT_EQ(events.stronger.size(), 1u);
    EXPECT_EQ(events.enhance[0]->level, 6);  // a fresh view with the new level
    // Compares addresses: the event carries a different view object from the one passed in.
    EXPECT_NE(events.enhance[0], piece);
    // The file is read straight after EnhanceEq with no save call in between, so the enhancement
    // itself must have written it.
    EXPECT_NE(ReadText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH)).find("\"level\":6"), std::string::npos);
    EXPECT_TRUE(log.Contains("Normal_EnhanceSuccess"));
}

TEST_F(EqSvrTest, EnhanceThatCannotPayTakesNothing) {
    auto piece = Piece(20100, 5);
    SetStack(52001, 0);  // coin enough, stones not
    EqEvents events;
    EXPECT_EQ(eq.EnhanceEq(piece), EnhanceResult::NoEnoughMoney);
    EXPECT_EQ(piece->userItem->level, 5);
    // Payment is all or nothing. The 100 coins would cover the price of 10, yet they stay
    // untouched because the stones are short.
    EXPECT_EQ(Own(50001), 100);
    EXPECT_TRUE(events.enhance.empty() && events.stronger.empty());
}

TEST_F(EqSvrTest, EnhanceWithoutCostTableRefusesInsteadOfEnhancingForFree) {
    // Empties the shared table so that no level has a row. A missing row must count as
    // unaffordable, not as a price of zero.
    EnhanceAndBreakThroughNeedResConfigMgr::instance().configList.clear();
    auto piece = Piece(20100, 5);
    EXPECT_EQ(eq.EnhanceEq(piece), EnhanceResult::NoEnoughMoney);
    EXPECT_FALSE(eq.BreakThroughEq(Piece(20100, 20)));
    EXPECT_EQ(piece->userItem->level, 5);
    EXPECT_GE(log.CountContaining("no enhance cost row for level 5"), 1);
}

TEST_F(EqSvrTest, BreakThroughRaisesOneLevelWithoutEnhanceEventOrSave) {
    auto piece = Piece(20100, 20);
    // Read after the piece is gained, so the later comparison sees only what the break-through
    // writes.
    const std::string before = ReadText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH));
    EqEvents events;
    EXPECT_TRUE(eq.CheckIsEqBreakThoughEnoughRes(piece));
    EXPECT_TRUE(eq.BreakThroughEq(piece));
    EXPECT_EQ(piece->userItem->level, 21);
    EXPECT_EQ(Own(52002), 95);
    EXPECT_EQ(events.stronger.size(), 1u);
    EXPECT_TRUE(events.enhance.empty());
    // Unlike EnhanceEq, a break-through leaves the save file alone: level 21 exists only in memory
    // when the call returns.
    EXPECT_EQ(ReadText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH)), before);
}

TEST_F(EqSvrTest, BreakThroughRefusals) {
    // With a maximum of 40, the one break-through of a 20100 piece is at level 20. At 21 it is
    // already behind, so none remain.
    auto done = Piece(20100, 21);
    EXPECT_FALSE(eq.BreakThroughEq(done));
    EXPECT_EQ(log.Count(LogLevel::Warning, "突破失败,剩余突破次数为0"), 1);
    EXPECT_EQ(done->userItem->level, 21);

    auto due = Piece(20100, 20);
    // The row costs five of these stones, so four is one short. The coins and 52001 stones are
    // then checked to show that nothing was partly paid.
    SetStack(52002, 4);
    EXPECT_FALSE(eq.CheckIsEqBreakThoughEnoughRes(due));
    EXPECT_FALSE(eq.BreakThroughEq(due));
    EXPECT_EQ(due->userItem->level, 20);
    EXPECT_EQ(Own(50001), 100);
    EXPECT_EQ(Own(52001), 100);
    EXPECT_EQ(Own(52002), 4);
    EXPECT_FALSE(eq.CheckIsEqBreakThoughEnoughRes(nullptr));
    EXPECT_FALSE(eq.CheckIsEqBreakThoughEnoughRes(Piece(20100, 19)));
}

TEST_F(EqSvrTest, NextBoundaryAndBreakThroughCounts) {
    struct Case { int level; int boundary; int remain; };
    // The boundary is the next multiple of 20 above the level, capped at 60, so 20 gives 40 and 60
    // gives 60. Break-throughs sit at 20 and 40; level 20 still counts its own as remaining, hence
    // 2 there and 1 at 21.
    const Case cases[] = {{5, 20, 2}, {19, 20, 2}, {20, 40, 2}, {21, 40, 1}, {59, 60, 0}, {60, 60, 0}};
    for (const Case& c : cases) {
        auto piece = Piece(20200, c.level);  // SR: maximum 60
        EXPECT_EQ(eq.GetEqDataNextBreakThroughLevel(*piece), c.boundary) << c.level;
        EXPECT_EQ(eq.GetEqRemainBreakThroughTime(*piece), c.remain) << c.level;
    }
    // A break-through counts as done only once the level is past the boundary: 20 gives 0, 21
    // gives 1.
    EXPECT_EQ(EqSvr::GetBreakThroughTimeByLevel(20), 0);
    EXPECT_EQ(EqSvr::GetBreakThroughTimeByLevel(21), 1);
}

TEST_F(EqSvrTest, PricesOfOneStepAndSums) {
    auto at20 = Piece(20200, 20);
    EXPECT_EQ(eq.GetEnhanceNeedResourcesItemData(*at20).size(), 3u);
    EXPECT_EQ(eq.GetEnhanceNeedResourcesItemData(*Piece(20200, 5)).size(), 2u);
    // The break-through price has three entries even at level 5, which is no boundary, whereas the
    // enhance price there has two.
    EXPECT_EQ(eq.GetBreakThroughNeedResourcesItemData(*Piece(20200, 5)).size(), 3u);
    // The target level comes first and is excluded. Ten rows at 10 coins and one stone give 100
    // and 10; the third entry is the five break-through stones of row 20.
    auto sum = eq.GetEnhanceTotalNeedResData(25, 15);  // rows 15..24, one of them 20
    ASSERT_EQ(sum.size(), 3u);
    EXPECT_EQ(sum[0].num, 100);
    EXPECT_EQ(sum[1].num, 10);
    EXPECT_EQ(sum[2].num, 5);
    // An empty range still returns its entries, with a count of zero, and has no break-through
    // entry.
    auto none = eq.GetEnhanceTotalNeedResData(5, 5);
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0].num, 0);
}

TEST_F(EqSvrTest, OneClickEnhance) {
    struct Case { int level; int stones; EnhanceResult result; int after; };
    // Running out part way is still a success: 7 stones carry level 5 to 12. With 30 stones the
    // climb from 5 stops at 20, while a start at 20 passes through and stops at 40. At the maximum
    // of 60 the result is ThisLevelBreakThough, where EnhanceEq would answer MaxLevel.
    const Case cases[] = {
        {5, 7, EnhanceResult::Success, 12},
        {5, 30, EnhanceResult::Success, 20},
        {20, 30, EnhanceResult::Success, 40},
        {60, 100, EnhanceResult::ThisLevelBreakThough, 60},
        {5, 0, EnhanceResult::NoEnoughMoney, 5},
    };
    for (const Case& c : cases) {
        // Refilled for each row because the previous one spent from the same stacks. Coins and
        // 52002 stones are plentiful, so only the 52001 stones limit the climb.
        SetStack(50001, 10000);
        SetStack(52001, c.stones);
        SetStack(52002, 100);
        auto piece = Piece(20200, c.level);
        EXPECT_EQ(eq.OneClickEnhance(piece), c.result) << c.level << "/" << c.stones;
        EXPECT_EQ(piece->userItem->level, c.after) << c.level << "/" << c.stones;
        // Each level takes one stone, so going from 5 to 20 with 30 stones leaves 15.
        EXPECT_EQ(Own(52001), c.stones - (c.after - c.level));
    }
    // From 20 the level-20 row's break-through stones were paid.
    EXPECT_EQ(log.Count(LogLevel::Info, "到达突破等级"), 1);
    // The log is not cleared between rows, so both counts cover all five cases together.
    EXPECT_EQ(log.Count(LogLevel::Info, "不够资源"), 1);
}

TEST_F(EqSvrTest, EnhanceReadsTheSavedLevelAndQualityNotTheViewsCopy) {
    // Each view is built at level 5 of an R piece (max 40); the saved record is then moved on.
    struct Row { int savedLevel; QualityEnum savedQuality; EnhanceResult result; int after; size_t priceEntries; };
    // Quality sets the maximum: a saved level of 40 is the end for R but a break-through for SR.
    // Rows at a multiple of 20 have three price entries, the others two.
    const Row rows[] = {
        {19, QualityEnum::R, EnhanceResult::Success, 20, 2},
        {20, QualityEnum::R, EnhanceResult::ThisLevelBreakThough, 20, 3},
        {40, QualityEnum::R, EnhanceResult::MaxLevel, 40, 3},
        {40, QualityEnum::SR, EnhanceResult::ThisLevelBreakThough, 40, 3},
        {41, QualityEnum::SR, EnhanceResult::Success, 42, 2},
        {60, QualityEnum::SR, EnhanceResult::MaxLevel, 60, 3},
    };
    for (const Row& r : rows) {
        SetStack(50001, 1000);
        SetStack(52001, 100);
        auto piece = Piece(20100, 5);
        piece->userItem->level = r.savedLevel;
        piece->userItem->quality = r.savedQuality;
        ASSERT_EQ(piece->level, 5);  // the view's copy stays stale
        const std::string at = std::to_string(r.savedLevel) + "/" + EnumName(r.savedQuality);
        // The price is read before enhancing, because a success moves the saved level: from 19 to
        // 20 the entries would change from two to three.
        EXPECT_EQ(eq.GetEnhanceNeedResourcesItemData(*piece).size(), r.priceEntries) << at;
        EXPECT_EQ(eq.EnhanceEq(piece), r.result) << at;
        EXPECT_EQ(piece->userItem->level, r.after) << at;
        EXPECT_EQ(Own(50001), r.after > r.savedLevel ? 990 : 1000) << at;
    }
}

TEST_F(EqSvrTest, RepeatedEnhanceOnOneViewStopsAtTheSavedBreakThroughLevel) {
    SetStack(50001, 1000);
    SetStack(52001, 100);
    auto piece = Piece(20100, 15);
    // The same view is reused on purpose. Five steps from 15 reach 20 and cost 50 coins, leaving
    // 950; the sixth call must refuse.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(eq.EnhanceEq(piece), EnhanceResult::Success) << i;
    EXPECT_EQ(piece->userItem->level, 20);
    EXPECT_EQ(eq.EnhanceEq(piece), EnhanceResult::ThisLevelBreakThough);
    EXPECT_EQ(piece->userItem->level, 20);
    EXPECT_EQ(Own(50001), 950);
    // One-click from a stale view starts at the saved level too.
    auto other = Piece(20100, 5);
    other->userItem->level = 15;
    EXPECT_EQ(eq.OneClickEnhance(other), EnhanceResult::Success);
    EXPECT_EQ(other->userItem->level, 20);
    // Five more levels cost another 50. Starting from the view's level 5 would have cost 150 and
    // left 800.
    EXPECT_EQ(Own(50001), 900);
}

TEST_F(EqSvrTest, OneClickFromBreakThroughLevelPaysItsRow) {
    SetStack(52001, 30);
    auto piece = Piece(20200, 20);
    EXPECT_EQ(eq.OneClickEnhance(piece), EnhanceResult::Success);
    EXPECT_EQ(Own(52002), 95);
    // One-click does not write the success report that a single EnhanceEq does.
    EXPECT_FALSE(log.Contains("Normal_EnhanceSuccess"));
}

TEST_F(EqSvrTest, ListingOrderAndNoobPiecesHidden) {
    auto a = eq.GainUserEqItem(20002, 1);
    auto hidden = eq.ListOwnEqData(false, true);
    for (const auto& e : hidden) {
        EXPECT_NE(e->userItem->itemId, 20000);
        EXPECT_NE(e->userItem->itemId, 23000);
        EXPECT_NE(e->userItem->itemId, 25000);
    }
    // Two 20001 at level 1: the worn one (uuid 8) first.
    auto twin = eq.GainUserEqItem(20001, 1);
    auto high = eq.GainUserEqItem(20003, 5);
    auto list = eq.ListOwnEqData(true, false);
    ASSERT_GE(list.size(), 4u);
    // The cast brings the gained item to the view's pointer type; equality then means the very
    // same record, not equal contents.
    EXPECT_EQ(list[0]->userItem, std::static_pointer_cast<UserItem>(high));
    // Collects only the 20001 uuids in listing order, so pieces listed between the twins do not
    // matter.
    std::vector<int> order;
    for (const auto& e : list)
        if (e->userItem->itemId == 20001) order.push_back(e->userItem->uuId);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], 8);
    EXPECT_EQ(order[1], twin->uuId);
}

TEST_F(EqSvrTest, RemovingTheWornWeaponWearsTheBestRemaining) {
    auto better = eq.GainUserEqItem(20002, 3);
    auto worn = eq.GetEqDataByUserItem(eq.GetCurWearWeaponUserEqItem());
    EqEvents events;
    // The item has to leave the inventory before the wearing check, so that it cannot be chosen
    // again. The view still holds the record, which keeps its uuid readable on the next line.
    ASSERT_TRUE(items.ReduceItem(*worn));
    eq.CheckIsRemoveEqWearingAndChangeEq(worn->userItem->uuId);
    EXPECT_EQ(eq.userEqData.wearWeaponUUid, better->uuId);
    ASSERT_EQ(events.change.size(), 1u);
    EXPECT_EQ(events.change[0]->userItem, std::static_pointer_cast<UserItem>(better));
}

TEST_F(EqSvrTest, TiesOnLevelAndQualityWearTheLaterGained) {
    auto first = eq.GainUserEqItem(20002, 4);
    auto later = eq.GainUserEqItem(20003, 4);
    // With level and quality equal, the later gain wins. The 20100 piece then beats both at the
    // same level through its higher quality.
    EXPECT_EQ(eq.GetLevelAndQualityHighestEq(EqType::Weapon), later);
    auto higherQuality = eq.GainUserEqItem(20100, 4);
    EXPECT_EQ(eq.GetLevelAndQualityHighestEq(EqType::Weapon), higherQuality);
    (void)first;
    EXPECT_EQ(eq.GetLevelAndQualityHighestEq(EqType::None), nullptr);
}

TEST_F(EqSvrTest, LowestWornPieceCanEnhanceEvenAtBreakThrough) {
    // Raises everything worn to 30, so the level 20 piece put on next is clearly the lowest.
    for (int uuid : {eq.userEqData.wearWeaponUUid, eq.userEqData.wearArmorUUid, eq.userEqData.wearSubWeaponUUid})
        items.GetUserItemByUUidUnSafe(uuid)->level = 30;
    auto r = eq.GainUserEqItem(20100, 20);
    eq.ChangeWearingEqByUserItem(r);
    auto lowest = eq.GetLowestLevelAndWearingEqData();
    ASSERT_TRUE(lowest);
    EXPECT_EQ(lowest->userItem, std::static_pointer_cast<UserItem>(r));
    // Level 20 is a break-through level for this piece, where EnhanceEq would refuse, yet the
    // check says yes while the resources are there.
    EXPECT_TRUE(eq.CheckIsLowestLevelEqCanEnhance());
    SetStack(52001, 0);
    EXPECT_FALSE(eq.CheckIsLowestLevelEqCanEnhance());
}

TEST_F(EqSvrTest, WearingAnUnknownItemWarnsAndKeepsTheSlot) {
    // Built by hand and never gained, so the inventory has no record of it.
    auto stray = std::make_shared<UserItem>(99, 21999, 1, 1, QualityEnum::N);
    const int before = eq.userEqData.wearWeaponUUid;
    eq.ChangeWearingEqByUserItem(stray);
    EXPECT_EQ(eq.userEqData.wearWeaponUUid, before);
    EXPECT_EQ(log.Count(LogLevel::Warning, "UserItem not exist, id: 21999"), 1);
}

TEST_F(EqSvrTest, StageTwelveGiftComesOnce) {
    auto gift = eq.TryGetLightWeaponInTutorialC1L12();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->userItem->itemId, 20007);
    EXPECT_EQ(gift->userItem->level, 20);
    EXPECT_EQ(log.Count(LogLevel::Info, "没有疾风剑 送一把"), 1);
    auto again = eq.TryGetLightWeaponInTutorialC1L12();
    // Compares the records rather than the views: the second call must find the piece already
    // given.
    EXPECT_EQ(again->userItem, gift->userItem);
    EXPECT_EQ(log.Count(LogLevel::Info, "有疾风剑 不用送了"), 1);
    int owned = 0;
    // The comparison adds 1 for each matching item and 0 otherwise, which counts the copies owned
    // after both calls.
    for (const auto& e : items.ListOwnEqItemData()) owned += e->itemId == 20007;
    EXPECT_EQ(owned, 1);
}

}  // namespace
}  // namespace game::test
