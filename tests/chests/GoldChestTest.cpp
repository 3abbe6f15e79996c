// The gold chest: which of its five buttons shows, what each opening takes, the advert's
// cooldown counting down, and the page's timeline, pick and choice, pressed by path.
#include <map>
#include <string>
#include <vector>

#include "ChestsFixture.h"
#include "data/config/EqConfigMgr.h"
#include "data/svr/ShopSvr.h"
#include "foundation/DateUtil.h"
#include "foundation/ItemIdEnum.h"
#include "home/common/ItemCellNoEqBg.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "home/main/ShopPageOpenGoldChestPage.h"
#include "home/common/GameToast.h"

namespace game::test {
namespace {

// Plays the gold chest through from the shop's module, pressing controls by path as a player
// would. A test writes its starting conditions straight into the service singletons, calls
// module->Init so that the buttons follow them, then presses one and lets game time run through
// the page's timeline to the pick. Results are read from the live page, from the inventory in
// memory and from the save files, since a grant has to reach all of them at the right moment.
// After the page closes, the items-obtained page covers the shop and must be tapped away before
// the shop is pressed again.
const char* const kButtons[] = {"freeBtn", "ticketBtn", "adBtn", "adInCdBtn", "noAdTimeBtn"};

class GoldChest : public ChestsFixture {
protected:
    static constexpr const char* kPage = "MainMgr/WindowMgr/layer1/ShopPageOpenGoldChestPage";
    static constexpr const char* kCongratulation = "MainMgr/WindowMgr/layer1/ShopPageOpenGoldChestCongratulationPage";

    // Changes memory only: nothing is saved here and the buttons keep their old state until
    // module->Init. A free chest timestamp of 0 lies far in the past, so the chest is due; the
    // current time means it was just taken and has to wait.
    void SetState(bool freeDue, int tickets, int adsLeft, bool inCd) {
        ShopSvr& shop = ShopSvr::instance();
        shop.userShopData.lastGetFreeGoldChestTimeStamp = freeDue ? 0 : DateUtil::GetTimestamp();
        ItemSvr::instance().GetUserItemByIdSafe(ItemIdEnum::shopGoldTicket, QualityEnum::None)->num = tickets;
        shop.userShopData.todayRemainWatchAdToOpenGoldChestTime = adsLeft;
        // Cleared in both cases, so a cooldown started by an earlier row cannot leak into a row
        // that asks for none.
        RewardAdBtnCdMgr::instance->dict.clear();
        if (inCd) RewardAdBtnCdMgr::instance->WatchRewardAd(AdBtnPosEnum::ShopGoldChest, RewardAdCdTime::SHOP_GOLD_CHEST_AD_CD);
    }
    // The one button on show, or "" when none or several are.
    std::string ShownButton() {
        std::string shown;
        for (const char* b : kButtons)
            if (Shown(std::string(kGold) + b)) {
                // Two visible buttons must not pass as the first one found. Neither "several" nor
                // the empty string equals a button's name, so both make the comparison fail.
                if (!shown.empty()) return "several";
                shown = b;
            }
        return shown;
    }
    // Null before the page opens and again as soon as it is marked for destruction, so tests can
    // poll it for both. Fetch it anew instead of keeping the pointer across a close.
    ShopPageOpenGoldChestPage* Page() { return Live<ShopPageOpenGoldChestPage>(kPage); }
    std::string CardPath(int i) const { return std::string(kPage) + "/cardList/ShopPageOpenGoldChestCard_" + std::to_string(i); }
    // The owned pieces of an item id, as on disk.
    int SavedPieces(int itemId) const {
        // Reads the file afresh on each call. Pieces are stored one entry each, so the entries are
        // counted and no number is summed. The record is const, so the lookup does not create a
        // missing key: the inventory must have been saved before.
        const nlohmann::json record = SavedFile("user_item_svr_date.json");
        int n = 0;
        for (const auto& piece : record["userOwnEqItems"]) n += piece["itemId"] == itemId;
        return n;
    }
    static int OwnedPieces(int itemId) {
        int n = 0;
        for (const auto& piece : ItemSvr::instance().ListOwnEqItemData()) n += piece->itemId == itemId;
        return n;
    }
    std::vector<int> CongratulationCells() {
        std::vector<int> ids;
        // An empty list when the page is not up. Every child counts as a cell here, so each
        // child's name has to end in an underscore and the item id.
        auto* page = Live<ShopPageOpenGoldChestCongratulationPage>(kCongratulation);
        if (!page) return ids;
        platform::Transform* t = page->container->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            const std::string name = t->GetChild(i)->GetGameObject()->Name();
            ids.push_back(std::stoi(name.substr(name.rfind('_') + 1)));
        }
        return ids;
    }
    // From the opening press to the cards waiting for a pick: 0.5 s, the 0.4 s jump, 0.8 s, the
    // 0.5 s flight.
    void RunToPick() { host.RunSeconds(2.3); }
    // Picks a card and keeps only it; the page is gone afterwards.
    void PickAndKeep(int card) {
        // The stages up to the pick add up to 0.5 + 0.4 + 0.8 + 0.5 = 2.2 s, so a run of 2.3 s
        // leaves 0.1 s to spare.
        RunToPick();
        // A failed ASSERT leaves only this helper, and the calling test carries on with its next
        // line.
        ASSERT_TRUE(host.Click(CardPath(card)));
        // This is the page's own freeBtn, which keeps the one card, not the shop's button of the
        // same name under kGold. It appears only once the picked card has grown.
        ASSERT_TRUE(host.RunUntil([&] { return Shown(std::string(kPage) + "/freeBtn"); }, 120));
        ASSERT_TRUE(host.Click(std::string(kPage) + "/freeBtn"));
        host.Step();
    }
    // The items-obtained page lies over the shop until tapped away.
    void CloseCongratulation() {
        ASSERT_TRUE(host.Click(std::string(kCongratulation) + "/fullScreenBtn"));
        host.Step();
    }
};

TEST_F(GoldChest, TheFirstMatchingRowDecidesTheOneButtonShown) {
    // Several rows meet more than one condition, which is what fixes the order: free, ticket, none
    // left, cooldown, advert. In the second row the free chest is due, two tickets are owned and a
    // cooldown runs, yet freeBtn wins; with no free chest, no ticket and no adverts left,
    // noAdTimeBtn wins even during a cooldown.
    const struct {
        bool freeDue;
        int tickets, adsLeft;
        bool inCd;
        const char* shown;
    } rows[] = {
        {true, 0, 3, false, "freeBtn"},   {true, 2, 0, true, "freeBtn"},      {false, 1, 3, false, "ticketBtn"},
        {false, 3, 0, true, "ticketBtn"}, {false, 0, 0, true, "noAdTimeBtn"}, {false, 0, 0, false, "noAdTimeBtn"},
        {false, 0, 2, true, "adInCdBtn"}, {false, 0, 3, false, "adBtn"},      {false, 0, 1, false, "adBtn"},
    };
    for (const auto& row : rows) {
        SetState(row.freeDue, row.tickets, row.adsLeft, row.inCd);
        module->Init();
        EXPECT_EQ(ShownButton(), row.shown) << "free " << row.freeDue << " tickets " << row.tickets << " ads " << row.adsLeft
                                            << " cd " << row.inCd;
    }
    EXPECT_EQ(Find(std::string(kModule) + "silverChest/openSilverChestBtn/openSilverChestNeedDiamondText")->GetComponent<platform::Text>()->text,
              "800");
}

TEST_F(GoldChest, ATicketOpensTheChestAndIsSpentWhileTheFreeChestWaitsADay) {
    SetState(false, 2, 3, false);
    module->Init();
    ASSERT_TRUE(host.Click(std::string(kGold) + "ticketBtn"));
    // Spent by the press itself, before any card is picked: 2 - 1 = 1.
    EXPECT_EQ(Owned(ItemIdEnum::shopGoldTicket), 1);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(ShopSvr::instance().userShopData.totalOpenGoldChestTime, 1) << "the draw is counted at the opening";
    PickAndKeep(0);
    EXPECT_EQ(ShownButton(), "ticketBtn") << "refreshed when the page closed: one ticket left";
    CloseCongratulation();

    // Without one the handler only logs.
    ItemSvr::instance().GetUserItemByIdSafe(ItemIdEnum::shopGoldTicket, QualityEnum::None)->num = 0;
    // Calling the handler directly tests its own check of the ticket count, whatever the button
    // shows at that moment.
    module->shopEqChestModuleGoldItem->OnTicketBtnClick();
    host.Step();
    EXPECT_TRUE(log.Contains("不够券"));
    EXPECT_EQ(Page(), nullptr);
}

// A new player sees only the free chest; after it the advert; after an advert the cooldown
// counts down from 05:00 in minutes:seconds, and at 0 the advert button is back.
TEST_F(GoldChest, FromTheFreeChestToTheAdvertAndItsCooldownBack) {
    int64_t now = platform::WallClock::UnixMillis();
    // The wall clock now stands still until the test adds to now, while game time still moves with
    // the host. The lambda reads now by reference, so now has to outlive the override.
    platform::WallClockOverride clock([&] { return now; });
    ItemSvr::instance().GetUserItemByIdSafe(ItemIdEnum::shopGoldTicket, QualityEnum::None)->num = 0;
    ShopSvr::instance().userShopData.lastGetFreeGoldChestTimeStamp = 0;
    module->Init();
    ASSERT_EQ(ShownButton(), "freeBtn");
    ASSERT_TRUE(host.Click(std::string(kGold) + "freeBtn"));
    // Milliseconds cut down to whole seconds. Exact equality is possible only because the clock is
    // frozen.
    EXPECT_EQ(ShopSvr::instance().userShopData.lastGetFreeGoldChestTimeStamp, now / 1000);
    PickAndKeep(2);
    ASSERT_EQ(ShownButton(), "adBtn");
    CloseCongratulation();

    ASSERT_TRUE(host.Click(std::string(kGold) + "adBtn"));
    EXPECT_EQ(Page(), nullptr) << "only after the advert";
    ASSERT_TRUE(host.RunUntil([&] { return Page() != nullptr; }, 600));
    EXPECT_EQ(ShopSvr::instance().GetWatchAdToOpenGoldChestRemainTime(), 2);
    EXPECT_EQ(SavedFile("user_shop_data.json")["todayRemainWatchAdToOpenGoldChestTime"], 2) << "saved before the cards show";
    PickAndKeep(1);
    ASSERT_EQ(ShownButton(), "adInCdBtn");
    auto* text = Find(std::string(kGold) + "adInCdBtn/remainMainTimeText")->GetComponent<platform::Text>();
    // Still the full five minutes although the pick took seconds of game time, because the
    // cooldown follows the frozen wall clock.
    EXPECT_EQ(text->text, "05:00");
    // 299 of the 300 seconds pass at once, which leaves 00:01. The short run afterwards lets the
    // game redraw the text from the moved clock.
    now += 299'000;
    host.RunSeconds(1.05);
    EXPECT_EQ(text->text, "00:01");
    // The last second makes 300. The button has to change by itself here, since the test does not
    // call Init again.
    now += 1'000;
    host.RunSeconds(1.05);
    EXPECT_EQ(ShownButton(), "adBtn") << "the advert is back at 0";
    EXPECT_FALSE(module->shopEqChestModuleGoldItem->IsCountingDown());
}

TEST_F(GoldChest, TheLastAdvertOfTheDayLeavesOnlyTheNoneLeftButton) {
    // One advert left and no cooldown yet. Watching that advert uses up the count and starts the
    // cooldown, so both conditions hold when the page closes.
    SetState(false, 0, 1, false);
    module->Init();
    ASSERT_TRUE(host.Click(std::string(kGold) + "adBtn"));
    ASSERT_TRUE(host.RunUntil([&] { return Page() != nullptr; }, 600));
    PickAndKeep(0);
    EXPECT_EQ(ShownButton(), "noAdTimeBtn") << "none left outranks the cooldown";
}

// The page in time order; the picked card is granted and saved at the pick, the other two only
// after the extra advert, and the items-obtained page lists the picked one first.
TEST_F(GoldChest, ThePickIsGrantedAtOnceAndTheOtherTwoOnlyAfterTheAdvert) {
    SetState(true, 0, 3, false);
    module->Init();
    ASSERT_TRUE(host.Click(std::string(kGold) + "freeBtn"));
    ShopPageOpenGoldChestPage* page = Page();
    ASSERT_NE(page, nullptr);
    // A copy, because the items are still compared after the page and its own list are gone.
    const std::vector<ItemData> items = page->itemDataList;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(EqConfigMgr::instance().GetEqConfigById(items[0].itemId)->type, EqType::Weapon) << "weapon, armour, sub-weapon";
    EXPECT_EQ(EqConfigMgr::instance().GetEqConfigById(items[1].itemId)->type, EqType::Armor);
    EXPECT_EQ(EqConfigMgr::instance().GetEqConfigById(items[2].itemId)->type, EqType::SubWeapon);
    std::map<int, int> before;
    for (const ItemData& item : items) before[item.itemId] = OwnedPieces(item.itemId);
    // Counts against the pieces owned before the opening, so equipment the player already had does
    // not disturb the result.
    auto gained = [&](int i) { return OwnedPieces(items[i].itemId) - before[items[i].itemId]; };

    EXPECT_FALSE(Shown(CardPath(0))) << "hidden until they fly";
    const platform::Vec3 chestAt = page->chestImg->GetTransform()->LocalPosition();
    // The samples fall 0.7, 1.1, 1.9 and 2.4 s after the press. The jump runs from 0.5 to 0.9 s,
    // so the first catches the chest in the air and the second finds it landed.
    host.RunSeconds(0.7);
    EXPECT_GT(page->chestImg->GetTransform()->LocalPosition().y, chestAt.y + 30) << "the chest jumps after 0.5 s";
    host.RunSeconds(0.4);
    EXPECT_EQ(page->chestImg->GetTransform()->LocalPosition().y, chestAt.y) << "and lands";
    EXPECT_FALSE(Shown(CardPath(0)));
    // The chest opens at 0.9 + 0.8 = 1.7 s and the flight ends at 2.2 s. At 1.9 s the cards are
    // therefore visible but still on their way, without labels.
    host.RunSeconds(0.8);
    EXPECT_EQ(page->chestImg->sprite, page->chestOpenSprite) << "open after 0.8 s more";
    EXPECT_TRUE(Shown(CardPath(1)));
    EXPECT_FALSE(Shown(std::string(kPage) + "/cardTypeNameList/cardTypeName_1")) << "its label comes when it lands";
    host.RunSeconds(0.5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(std::string(kPage) + "/cardTypeNameList/cardTypeName_" + std::to_string(i)));
        // World positions, so the comparison holds even if a card and its target point have
        // different parents.
        const platform::Vec3 at = page->cardList[i]->GetTransform()->Position(), to = page->cardPosPoint[i]->Position();
        EXPECT_NEAR(at.x, to.x, 0.01f);
        EXPECT_NEAR(at.y, to.y, 0.01f);
    }
    EXPECT_FALSE(Shown(std::string(kPage) + "/chestLightImg"));

    ASSERT_TRUE(host.Click(CardPath(1)));
    EXPECT_EQ(page->pickCardIndex, 1);
    EXPECT_EQ(gained(1), 1) << "granted at the pick";
    // The baseline is the count in memory, so this also relies on memory and file having agreed
    // before the opening.
    EXPECT_EQ(SavedPieces(items[1].itemId) - before[items[1].itemId], 1) << "and saved";
    EXPECT_EQ(gained(0) + gained(2), 0);
    // The press does reach a control, as the ASSERT shows, so it is the page that refuses a second
    // pick.
    ASSERT_TRUE(host.Click(CardPath(0)));
    EXPECT_EQ(page->pickCardIndex, 1) << "one pick only";
    EXPECT_FALSE(page->cardList[0]->IsFaceUp());

    // From the pick the samples fall at 0.35, 0.9 and 1.25 s: the picked card face up, then grown
    // to 1.3 with both choices shown, then the other two face up.
    host.RunSeconds(0.35);
    EXPECT_TRUE(page->cardList[1]->IsFaceUp());
    EXPECT_FALSE(Shown(std::string(kPage) + "/rewardAdBtn")) << "the choice comes once the card has grown";
    host.RunSeconds(0.55);
    EXPECT_FLOAT_EQ(page->cardList[1]->GetTransform()->LocalScale().x, 1.3f);
    EXPECT_TRUE(Shown(std::string(kPage) + "/rewardAdBtn"));
    EXPECT_TRUE(Shown(std::string(kPage) + "/freeBtn"));
    host.RunSeconds(0.35);
    EXPECT_TRUE(page->cardList[0]->IsFaceUp() && page->cardList[2]->IsFaceUp()) << "the other two turn up";
    EXPECT_EQ(gained(0) + gained(2), 0) << "shown, not granted";

    ASSERT_TRUE(host.Click(std::string(kPage) + "/rewardAdBtn"));
    // Both choices go away with the press, so neither can be pressed again while the advert runs.
    EXPECT_FALSE(Shown(std::string(kPage) + "/rewardAdBtn"));
    EXPECT_FALSE(Shown(std::string(kPage) + "/freeBtn"));
    EXPECT_EQ(gained(0) + gained(2), 0);
    // From here on page points to a destroyed object, so the remaining checks use only the copied
    // items and fresh lookups.
    ASSERT_TRUE(host.RunUntil([&] { return Page() == nullptr; }, 600));
    EXPECT_EQ(gained(0), 1);
    EXPECT_EQ(gained(2), 1);
    EXPECT_EQ(SavedPieces(items[0].itemId) - before[items[0].itemId], 1);
    EXPECT_EQ(CongratulationCells(), (std::vector<int>{items[1].itemId, items[0].itemId, items[2].itemId}));
    // Seeing adBtn and not adInCdBtn also shows that the page's extra advert does not start the
    // shop button's cooldown.
    EXPECT_EQ(ShownButton(), "adBtn") << "the buttons refresh when the page closes";
}

TEST_F(GoldChest, KeepingOneShowsOnlyThePickedItem) {
    SetState(true, 0, 3, false);
    module->Init();
    ASSERT_TRUE(host.Click(std::string(kGold) + "freeBtn"));
    // Copied before the pick, because PickAndKeep ends with the page gone.
    const std::vector<ItemData> items = Page()->itemDataList;
    std::map<int, int> before;
    for (const ItemData& item : items) before[item.itemId] = OwnedPieces(item.itemId);
    PickAndKeep(2);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(CongratulationCells(), (std::vector<int>{items[2].itemId}));
    // Time for a late grant to show up before the pieces are counted, so the two zeros mean never
    // granted and not merely not yet.
    host.RunSeconds(5);
    EXPECT_EQ(OwnedPieces(items[2].itemId) - before[items[2].itemId], 1);
    EXPECT_EQ(OwnedPieces(items[0].itemId) - before[items[0].itemId], 0);
    EXPECT_EQ(OwnedPieces(items[1].itemId) - before[items[1].itemId], 0);
    CloseCongratulation();
    EXPECT_EQ(Live<ShopPageOpenGoldChestCongratulationPage>(kCongratulation), nullptr);
}

}  // namespace
}  // namespace game::test
