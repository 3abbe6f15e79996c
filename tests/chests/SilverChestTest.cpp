// The silver chest from the shop's module, pressed by path: the price, the ten draws saved and
// turned one every 0.5 s, a tap opening the rest, a tap closing, the refund of the pieces
// resolved at once; a short list; and the pictures of both chest pages.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ChestsFixture.h"
#include "data/config/GameConfig.h"
#include "data/svr/ShopSvr.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "framework/BgMgr.h"
#include "home/common/CommonGetItemDataPage.h"
#include "home/common/GameToast.h"
#include "home/main/ShopPageOpenGoldChestPage.h"
#include "home/main/ShopPageOpenSilverChestPage.h"
#include "platform/render/RenderSystem.h"

namespace game::test {
namespace {

class SilverChest : public ChestsFixture {
protected:
    static constexpr const char* kPage = "MainMgr/WindowMgr/layer1/ShopPageOpenSilverChestPage";

    ShopPageOpenSilverChestPage* Page() { return Live<ShopPageOpenSilverChestPage>(kPage); }
    void SetDiamonds(int n) {
        ItemSvr::instance().GetDiamondItem()->num = n;
        MainSvr::instance().SaveAllLocalData();
    }
    bool Open() { return host.Click(std::string(kModule) + "silverChest/openSilverChestBtn"); }
    // The stacks and the pieces of the saved inventory.
    void ReadSaved(std::map<int, int>& stacks, std::multiset<int>& pieces) const {
        const nlohmann::json record = SavedFile("user_item_svr_date.json");
        stacks.clear();
        pieces.clear();
        for (const auto& s : record["userOwnCommonItem"]) stacks[s["itemId"].get<int>()] += s["num"].get<int>();
        for (const auto& p : record["userOwnEqItems"]) pieces.insert(p["itemId"].get<int>());
    }
    bool Turning(ShopPageOpenSilverChestPage* page, int i) { return page->shopPageOpenChestCardList[i]->GetTransform()->LocalEulerY() != 0; }
    bool FaceUp(ShopPageOpenSilverChestPage* page, int i) { return page->shopPageOpenChestCardList[i]->IsFaceUp(); }
    std::string PicturePath(const char* env, const char* name) const {
        const char* v = std::getenv(env);
        return v && *v ? std::string(v) : (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".png")).string();
    }
    void CheckPicture(const std::string& file, const char* env) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
        EXPECT_EQ(w, 750);
        EXPECT_EQ(h, 1334);
        EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 20u);
        const char* v = std::getenv(env);
        if (!v || !*v) std::filesystem::remove(file);
    }
};

// 800 diamonds saved: the press leaves 0 and the ten draws in the save files, the N pieces
// among them resolved into their refund; the cards turn, a tap opens the rest, a tap closes,
// and the "分解获得" window follows.
TEST_F(SilverChest, TenDrawsSavedTurnedTappedOpenAndClosedIntoTheRefund) {
    SetDiamonds(800);
    std::map<int, int> stacksBefore;
    std::multiset<int> piecesBefore;
    ReadSaved(stacksBefore, piecesBefore);
    ASSERT_EQ(stacksBefore[ItemIdEnum::Diamond], 800);

    ASSERT_TRUE(Open());
    ShopPageOpenSilverChestPage* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rewardList.size(), 10u);
    ASSERT_EQ(page->shopPageOpenChestCardList.size(), 10u);

    // The saved inventory: the price gone, each draw in, the N pieces turned into their refund.
    std::map<int, int> stacks;
    std::multiset<int> pieces;
    ReadSaved(stacks, pieces);
    EXPECT_EQ(stacks[ItemIdEnum::Diamond], 0);
    std::map<int, int> expectStacks = stacksBefore;
    std::multiset<int> expectPieces = piecesBefore;
    expectStacks[ItemIdEnum::Diamond] = 0;
    int resolvedN = 0;
    for (const ItemData& item : page->rewardList) {
        if (!ItemIdEnum::IsEq(item.itemId)) expectStacks[item.itemId] += item.num;
        else if (EnumExpond::IsQualityCanResolve(ItemIdEnum::GetItemQuality(item.itemId))) ++resolvedN;
        else expectPieces.insert(item.itemId);
    }
    ASSERT_GT(resolvedN, 0) << "the seed draws N pieces";
    ASSERT_TRUE(page->resolveNormalEqGetItemList);
    const std::vector<ItemData> refund = *page->resolveNormalEqGetItemList;
    ASSERT_EQ(refund.size(), 2u);
    EXPECT_EQ(refund[0].itemId, ItemIdEnum::Coin);
    EXPECT_EQ(refund[0].num, resolvedN * GameConfig::resolveGetCoin);
    EXPECT_EQ(refund[1].itemId, ItemIdEnum::BreakThroughRes);
    EXPECT_EQ(refund[1].num, resolvedN * GameConfig::resolveGetBreakThroughRes);
    for (const ItemData& r : refund) expectStacks[r.itemId] += r.num;
    for (auto it = expectStacks.begin(); it != expectStacks.end();)
        it = it->second == 0 && !stacks.count(it->first) ? expectStacks.erase(it) : std::next(it);
    for (auto it = stacks.begin(); it != stacks.end();)
        it = it->second == 0 && !expectStacks.count(it->first) ? stacks.erase(it) : std::next(it);
    EXPECT_EQ(stacks, expectStacks);
    EXPECT_EQ(pieces, expectPieces);
    EXPECT_EQ(SavedFile("user_shop_data.json")["totalOpenSilverChestTime"], 1);

    // The cards carry the draws in order; the first turns at once, the next 0.5 s later.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(page->shopPageOpenChestCardList[i]->itemData.itemId, page->rewardList[i].itemId);
    host.Step();
    EXPECT_TRUE(Turning(page, 0));
    EXPECT_FALSE(Turning(page, 1));
    host.RunSeconds(0.5);
    EXPECT_TRUE(Turning(page, 1));
    EXPECT_EQ(page->curOpenCardIndex, 1);
    host.RunSeconds(0.6);
    EXPECT_EQ(page->curOpenCardIndex, 2);
    EXPECT_FALSE(FaceUp(page, 5));

    ASSERT_TRUE(host.Click(std::string(kPage) + "/fullScreenBtn"));
    for (int i = 3; i < 10; ++i) EXPECT_TRUE(FaceUp(page, i)) << "opened at once: " << i;
    EXPECT_TRUE(page->IsAllOpened());
    EXPECT_TRUE(Shown(std::string(kPage) + "/clickToContinueText"));
    host.RunSeconds(1);
    EXPECT_EQ(page->curOpenCardIndex, 2) << "the routine stopped";
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(FaceUp(page, i)) << i;
    EXPECT_EQ(Live<CommonGetItemDataPage>(std::string(kLayer1) + "CommonGetItemDataPage"), nullptr);

    ASSERT_TRUE(host.Click(std::string(kPage) + "/fullScreenBtn"));
    host.Step();
    EXPECT_EQ(Page(), nullptr);
    auto* resolved = Live<CommonGetItemDataPage>(std::string(kLayer1) + "CommonGetItemDataPage");
    ASSERT_NE(resolved, nullptr) << "the refund after the page";
    EXPECT_EQ(resolved->titleText->text, "分解获得");
    EXPECT_TRUE(resolved->normalQualityText->GetGameObject()->ActiveSelf());
    ASSERT_EQ(resolved->getItemList.size(), refund.size());
    EXPECT_EQ(resolved->getItemList[0].num, refund[0].num);
}

TEST_F(SilverChest, LeftAloneAllTenTurnAndTheContinueLineFollowsHalfASecondAfterTheLast) {
    SetDiamonds(1000);
    ASSERT_TRUE(Open());
    ShopPageOpenSilverChestPage* page = Page();
    ASSERT_NE(page, nullptr);
    host.RunSeconds(4.6);
    EXPECT_EQ(page->curOpenCardIndex, 9);
    EXPECT_FALSE(page->IsAllOpened());
    host.RunSeconds(0.45);
    EXPECT_TRUE(page->IsAllOpened()) << "0.5 s after the last card started";
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(FaceUp(page, i)) << i;
    EXPECT_EQ(Owned(ItemIdEnum::Diamond), 200);
}

TEST_F(SilverChest, ShortOfDiamondsOnlyToasts) {
    SetDiamonds(799);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(Owned(ItemIdEnum::Diamond), 799);
    bool toasted = false;
    for (GameToast* t : WindowMgr::instance->layer1->GetGameObject()->GetComponentsInChildren<GameToast>())
        toasted |= t->contextText->text == "钻石不足";
    EXPECT_TRUE(toasted);
    EXPECT_EQ(SavedFile("user_shop_data.json")["totalOpenSilverChestTime"], 0);
}

// Fewer items than cards: only as many cards turn as there are items, the rest stay hidden,
// and a tap completes and a second closes as usual.
TEST_F(SilverChest, AShortListTurnsOnlyItsCardsAndHidesTheRest) {
    platform::GameObject* go = WindowMgr::instance->ShowPage(platform::Resources::LoadTemplate(ShopPageOpenSilverChestPage::kTemplatePath), false);
    auto* page = go->GetComponent<ShopPageOpenSilverChestPage>();
    page->UpdateData({ItemData::InsCoinItemData(300), ItemData::InsEnhanceResItemData(150), ItemData::InsItemData(ItemIdEnum::EqPieceR, 2)},
                     std::nullopt);
    host.RunSeconds(0.2);
    EXPECT_EQ(page->OpenCardCount(), 3);
    for (int i = 3; i < 10; ++i) EXPECT_FALSE(page->shopPageOpenChestCardList[i]->GetGameObject()->ActiveSelf()) << i;
    host.RunSeconds(1.4);
    EXPECT_TRUE(page->IsAllOpened());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(FaceUp(page, i));
    for (int i = 3; i < 10; ++i) EXPECT_FALSE(FaceUp(page, i));
    ASSERT_TRUE(host.Click(std::string(kPage) + "/fullScreenBtn"));
    host.Step();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(Live<CommonGetItemDataPage>(std::string(kLayer1) + "CommonGetItemDataPage"), nullptr) << "nothing was resolved";
}

// The pictures in docs/: written where CHEST_SILVER_PICTURE and CHEST_GOLD_PICTURE say (the
// repository's docs/chest_silver.png and docs/chest_gold.png when made again), else to
// temporary files that are checked and removed.
TEST_F(SilverChest, PicturesOfTheChestPages) {
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    if (BgMgr::instance) BgMgr::instance->SetHomePageBg(nullptr);
    SetDiamonds(800);
    ASSERT_TRUE(Open());
    host.RunSeconds(3.1);  // mid-flip: six open, the seventh turning
    const std::string silver = PicturePath("CHEST_SILVER_PICTURE", "chest-silver");
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), silver));
    CheckPicture(silver, "CHEST_SILVER_PICTURE");
    ASSERT_TRUE(host.Click(std::string(kPage) + "/fullScreenBtn"));
    ASSERT_TRUE(host.Click(std::string(kPage) + "/fullScreenBtn"));
    host.RunSeconds(0.4);  // the refund window's opening
    if (Live<CommonGetItemDataPage>(std::string(kLayer1) + "CommonGetItemDataPage"))
        ASSERT_TRUE(host.Click(std::string(kLayer1) + "CommonGetItemDataPage/body/confirmBtn"));

    ShopSvr::instance().userShopData.lastGetFreeGoldChestTimeStamp = 0;
    module->Init();
    ASSERT_TRUE(host.Click(std::string(kGold) + "freeBtn"));
    host.RunSeconds(2.3);
    const std::string page = std::string(kLayer1) + "ShopPageOpenGoldChestPage";
    ASSERT_TRUE(host.Click(page + "/cardList/ShopPageOpenGoldChestCard_1"));
    host.RunSeconds(1.3);  // grown, the choice shown, the other two turned up
    const std::string gold = PicturePath("CHEST_GOLD_PICTURE", "chest-gold");
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), gold));
    CheckPicture(gold, "CHEST_GOLD_PICTURE");
}

}  // namespace
}  // namespace game::test
