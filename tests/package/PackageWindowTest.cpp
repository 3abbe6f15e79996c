// The package from the main page's package button: the grid's order, the compose window, the
// chest window and the plain detail, all pressed by path the way a player does.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../stage/StageFixture.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/ItemIdEnum.h"
#include "framework/WindowMgr.h"
#include "home/main/PackageWindow.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

namespace game::test {
namespace {

// Plays the package through the running game: a test sets the stock with Own, opens the package
// from the main page, presses a cell and compares the window's fields with the item and equipment
// services. The fixture first moves the progress far enough for the package to open and loads Home
// again. The grid is filled from the stock when the window is set up, so stock is changed before
// Open, or Init is called afterwards. Two tests need no game and check only the sort and the text
// replacement. Clicks go by object path, so the names in the scene tree are part of what is
// tested.
constexpr const char* kLayer = "MainMgr/WindowMgr/layer1/";
// The paths end in a slash so that the name of a cell or button can be appended as it is.
const std::string kGrid = std::string(kLayer) + "PackageWindow/body/scrollView/Content/";
const std::string kCompose = std::string(kLayer) + "PackageItemDetailNumWindow/body/";
const std::string kChest = std::string(kLayer) + "PackageResChestDetailWindow/body/";

// + enabled, + disabled, - enabled, - disabled.
using Looks = std::tuple<bool, bool, bool, bool>;

// Each test starts at Home with the package unlocked and no package window open yet.
class Package : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartAndGoHome();
        LevelSvr::instance().userLevelData.curChapter = 1;  // the package opens after 1-8
        // Level 9 is the one after 1-8, the first at which the package is open.
        LevelSvr::instance().userLevelData.curLevel = 9;
        // Home is entered again so that its page is built with the new progress.
        MainMgr::instance->GoHome(nullptr);
        // The scene may already be Home when GoHome is called. Without first waiting for the
        // switch to begin, the second wait could succeed at once on the old page.
        ASSERT_TRUE(host.RunUntil([] { return MainMgr::instance->IsSwitchingScene(); }, 60));
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene(); }, 600));
    }
    // Brings the stock to exactly n through the service, by the difference: with 40 in hand and 25
    // wanted it takes away 15. An equal count changes nothing.
    static void Own(int id, int n) {
        ItemSvr& items = ItemSvr::instance();
        const int have = items.GetOwnItemNumById(id);
        if (have < n) items.GainItem(ItemData::InsItemData(id, n - have));
        else if (have > n) items.ReduceItem(id, have - n);
    }
    // Null when the object is not in the tree or lacks the component, so the same call also shows
    // that a window has closed.
    template <class T>
    T* Window(const std::string& name) {
        platform::GameObject* go = host.GetEngine().FindByPath(std::string(kLayer) + name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Null when the button could not be pressed or the window did not appear. The short run lets
    // the opening finish before cells are pressed.
    PackageWindow* Open() {
        if (!host.Click("HomeUi/MainPage/packageWindowBtn")) return nullptr;
        host.RunSeconds(0.4);
        return Window<PackageWindow>("PackageWindow");
    }
    // Presses a cell and waits out the detail window's opening.
    bool PressCell(int itemId) {
        if (!host.Click(kGrid + PackageWindowItem::CellName(itemId))) return false;
        host.RunSeconds(0.4);
        return true;
    }
    // Ids in the order of the window's cell list, which is what the order checks rely on. Null
    // cells and cells without the item component are passed over.
    static std::vector<int> CellIds(PackageWindow* w) {
        std::vector<int> ids;
        for (const auto& cell : w->tempList)
            if (cell)
                if (auto* c = cell->GetComponent<PackageWindowItem>()) ids.push_back(c->itemData.itemId);
        return ids;
    }
    static bool Active(platform::GameObject* go) { return go && go->ActiveSelf(); }
    // Each sign has two objects, one for the enabled and one for the disabled look. {false, true,
    // true, false} reads as plus disabled and minus enabled, the state at the maximum.
    static Looks ComposeLooks(PackageItemDetailNumWindow* w) {
        return {Active(w->BtnAddEnable->GetGameObject()), Active(w->BtnAddDisable.Get()), Active(w->BtnMinusEnable->GetGameObject()),
                Active(w->BtnMinusDisable.Get())};
    }
    // Same order as ComposeLooks, so both windows can be checked with the same kind of tuple.
    static Looks ChestLooks(PackageResChestDetailWindow* w) {
        return {Active(w->addEnableBtn->GetGameObject()), Active(w->addDisableBtn.Get()), Active(w->minusEnableBtn->GetGameObject()),
                Active(w->minusDisableBtn.Get())};
    }
    // Null until a confirm has granted something, so the tests also use it to show that a confirm
    // did nothing.
    ShopPageOpenGoldChestCongratulationPage* ItemsPage() {
        return Window<ShopPageOpenGoldChestCongratulationPage>("ShopPageOpenGoldChestCongratulationPage");
    }
};

TEST(PackageSortTest, AscendingByIdAndEqualIdsKeepTheirOrder) {
    std::vector<ItemData> items;
    // The counts 1 to 5 mark the starting positions, so the two entries with id 50002 can be told
    // apart: 2 must stay ahead of 4.
    for (auto [id, num] : std::vector<std::pair<int, int>>{{55001, 1}, {50002, 2}, {52001, 3}, {50002, 4}, {50001, 5}})
        items.push_back(ItemData::InsItemData(id, num));
    // The sort is ascending although the grid shows the highest id first, so its result is not yet
    // the display order.
    PackageWindow::PackageSort(items);
    std::vector<std::pair<int, int>> got;
    for (const auto& i : items) got.emplace_back(i.itemId, i.num);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{50001, 5}, {50002, 2}, {50002, 4}, {52001, 3}, {55001, 1}}));
}

TEST(PackageTextTest, EveryNumberedMarkIsReplaced) {
    EXPECT_EQ(SelectedNumReplaceDataHolder("<color=#ffea5f>{0}</color>/{1}", {"2", "3"}), "<color=#ffea5f>2</color>/3");
    // Replacing {1} and then {0} over the whole text would give a-a-a; the inserted {0} has to
    // stay as it is.
    EXPECT_EQ(SelectedNumReplaceDataHolder("{1}-{0}-{1}", {"a", "{0}"}), "{0}-a-{0}") << "a replacement is not read again";
    // A mark with no value at its index is left in the text.
    EXPECT_EQ(SelectedNumReplaceDataHolder("{0}/{2}", {"x"}), "x/{2}");
}

TEST_F(Package, TheGridShowsHighestIdFirstSkipsEmptyStacksAndTagsChests) {
    Own(ItemIdEnum::coinChest1h, 3);
    Own(ItemIdEnum::EnhanceRes, 12345);
    Own(ItemIdEnum::Diamond, 40);
    // Four are gained first because asking for 0 of an item never held would change nothing and
    // leave no empty stack to skip.
    Own(ItemIdEnum::EqPieceN, 4);
    Own(ItemIdEnum::EqPieceN, 0);  // an empty stack stays in the service's list
    PackageWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(PackageWindow::instance, w);
    const std::vector<int> ids = CellIds(w);
    // Reading from the back must give ascending ids, which is the same as descending from the
    // front; equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend())) << "highest id first";
    // Position in the grid. An id that is missing gives ids.size(), beyond every real position, so
    // it fails when it stands on the left of the comparisons below.
    auto at = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_LT(at(55001), at(52001));
    EXPECT_LT(at(52001), at(50002));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ItemIdEnum::EqPieceN), 0) << "count 0 is not shown";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ItemIdEnum::Exp), 0);
    // The window's own item list is checked as well as its cells, so an empty stack may not linger
    // there either.
    for (const ItemData& item : w->list) EXPECT_GT(item.num, 0);

    auto* chest = host.GetEngine().FindByPath(kGrid + "PackageWindowItem_55001")->GetComponent<PackageWindowItem>();
    EXPECT_TRUE(chest->timeMask->ActiveSelf());
    EXPECT_EQ(chest->timeText->text, "1小时");
    auto* ore = host.GetEngine().FindByPath(kGrid + "PackageWindowItem_52001")->GetComponent<PackageWindowItem>();
    EXPECT_FALSE(ore->timeMask->ActiveSelf()) << "tag none";
    // 12345 is 12.345 thousand and is shown with one decimal.
    EXPECT_EQ(ore->ItemQuantityText->text, "12.3k");

    // The plain detail: compact count.
    ASSERT_TRUE(PressCell(ItemIdEnum::EnhanceRes));
    auto* plain = Window<PackageItemDetailWindow>("PackageItemDetailWindow");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->TextItemNum->text, "12.3k");
    EXPECT_EQ(plain->TextTopTitle->text, ItemIdEnum::GetItemName(ItemIdEnum::EnhanceRes));
    EXPECT_FALSE(plain->TextItemDetailMsg->text.empty());
    ASSERT_TRUE(host.Click(std::string(kLayer) + "PackageItemDetailWindow/body/BtnClose"));
    host.RunSeconds(0.4);
    EXPECT_FALSE(Window<PackageItemDetailWindow>("PackageItemDetailWindow"));

    ASSERT_TRUE(host.Click(std::string(kLayer) + "PackageWindow/body/CloseBtn"));
    host.RunSeconds(0.4);
    // Closing must clear the static instance, or later code would reach a window that is gone.
    EXPECT_EQ(PackageWindow::instance, nullptr);
}

// The package's grid is upper-centred: a short last row keeps to the columns above it, as
// before the items pages' grids learnt to centre their short rows.
TEST_F(Package, AShortLastRowKeepsToTheColumnsAboveIt) {
    Own(ItemIdEnum::coinChest1h, 3);
    Own(ItemIdEnum::EnhanceRes, 100);
    Own(ItemIdEnum::Diamond, 40);
    Own(ItemIdEnum::EqPieceN, 4);
    PackageWindow* w = Open();
    ASSERT_TRUE(w);
    std::vector<platform::Vec3> at;
    // Only active cells take a place in the grid, so hidden ones are left out of the positions.
    for (const auto& cell : w->tempList)
        if (cell && cell->ActiveSelf()) at.push_back(cell->GetTransform()->Position());
    constexpr size_t kColumns = 5;
    // A full last row would leave nothing to check. One more kind of item adds one cell, for
    // instance 10 becomes 11, which leaves a single cell in the last row.
    if (at.size() % kColumns == 0) {
        Own(ItemIdEnum::crystalChest1h, 1);
        ASSERT_TRUE(host.Click(std::string(kLayer) + "PackageWindow/body/CloseBtn"));
        host.RunSeconds(0.4);
        // The window was closed and opened again, so the old pointer and positions no longer count
        // and both are taken afresh.
        w = Open();
        ASSERT_TRUE(w);
        at.clear();
        for (const auto& cell : w->tempList)
            if (cell && cell->ActiveSelf()) at.push_back(cell->GetTransform()->Position());
    }
    ASSERT_GT(at.size(), kColumns) << "a second row";
    ASSERT_NE(at.size() % kColumns, 0u) << "a short last row";
    // Index of the last row's first cell, by integer division: 7 cells give 7 / 5 * 5 = 5, so
    // cells 5 and 6 are compared with cells 0 and 1. A centred row of two would stand one and a
    // half columns further right.
    const size_t last = at.size() / kColumns * kColumns;
    for (size_t i = last; i < at.size(); ++i) EXPECT_NEAR(at[i].x, at[i - last].x, 1e-3) << "cell " << i;
}

TEST_F(Package, TwentyFiveRPiecesComposeTwiceAndLeaveFive) {
    Own(ItemIdEnum::EqPieceR, 25);
    // Taken before composing, so that only the growth counts, whatever equipment the start gave.
    const size_t eqBefore = EqSvr::instance().ListOwnEqData(false, false).size();
    PackageWindow* w = Open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(PressCell(ItemIdEnum::EqPieceR));
    auto* c = Window<PackageItemDetailNumWindow>("PackageItemDetailNumWindow");
    ASSERT_TRUE(c);
    // The compose window opens with the maximum selected: at ten pieces each, 25 allow two.
    EXPECT_EQ(c->selectedNum, 2);
    EXPECT_EQ(c->BottomSelectedNumText->text, "<color=#ffea5f>2</color>/2");
    // The left number is what the selection would use, 2 x 10, and the right one is what is owned;
    // the bar below is their ratio, 20 / 25 = 0.8.
    EXPECT_EQ(c->TextProgressBar->text, "20/25");
    EXPECT_FLOAT_EQ(c->ImgProgressBarRate->fillAmount, 0.8f);
    EXPECT_EQ(c->TextItemNum->text, "25");

    ASSERT_TRUE(host.Click(kCompose + "BtnConfirm"));
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::EqPieceR), 5);
    EXPECT_EQ(EqSvr::instance().ListOwnEqData(false, false).size(), eqBefore + 2);
    // The maximum is worked out again from the 5 pieces left, which are too few for another one,
    // and the selection drops with it.
    EXPECT_EQ(c->MaxCompose, 0);
    EXPECT_EQ(c->selectedNum, 0);
    EXPECT_EQ(c->TextItemNum->text, "5");
    EXPECT_EQ(c->TextProgressBar->text, "0/5");
    EXPECT_EQ(ComposeLooks(c), Looks(false, true, false, true));
    // The cell is looked up only now because the grid was rebuilt by the confirm; a pointer taken
    // earlier would belong to the old cells.
    auto* cell = host.GetEngine().FindByPath(kGrid + "PackageWindowItem_53002");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetComponent<PackageWindowItem>()->ItemQuantityText->text, "5") << "the grid was rebuilt";
    ShopPageOpenGoldChestCongratulationPage* page = ItemsPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->container->GetTransform()->ChildCount(), 2u) << "one cell per new piece";
}

TEST_F(Package, ComposingEveryPieceShowsAnEmptyBarNotZeroOverZero) {
    // The maximum selection uses all 20, so the bar starts full at 20 / 20 and the confirm leaves
    // nothing behind.
    Own(ItemIdEnum::EqPieceSR, 20);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(PressCell(ItemIdEnum::EqPieceSR));
    auto* c = Window<PackageItemDetailNumWindow>("PackageItemDetailNumWindow");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->ImgProgressBarRate->fillAmount, 1.0f);
    ASSERT_TRUE(host.Click(kCompose + "BtnConfirm"));
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::EqPieceSR), 0);
    EXPECT_EQ(c->TextProgressBar->text, "0/0");
    // With nothing selected and nothing owned the ratio would be 0 / 0, which is NaN in floating
    // point, so the window has to set the empty bar without dividing.
    EXPECT_FALSE(std::isnan(c->ImgProgressBarRate->fillAmount));
    EXPECT_EQ(c->ImgProgressBarRate->fillAmount, 0.0f);
    EXPECT_EQ(c->TextItemNum->text, "0");
    EXPECT_EQ(ComposeLooks(c), Looks(false, true, false, true));
    EXPECT_FALSE(host.GetEngine().FindByPath(kGrid + "PackageWindowItem_53003")) << "used up: gone from the grid";
}

// Walks the selection from the maximum of 3 down to 0 and up again, and checks the buttons and
// both texts after each press.
TEST_F(Package, ComposeButtonsFollowTheirTable) {
    Own(ItemIdEnum::EqPieceR, 35);
    // Both stocks are set before the package opens, since the grid is filled from them at that
    // point.
    Own(ItemIdEnum::EqPieceN, 15);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(PressCell(ItemIdEnum::EqPieceR));
    auto* c = Window<PackageItemDetailNumWindow>("PackageItemDetailNumWindow");
    ASSERT_TRUE(c);
    struct Row {
        const char* press;
        int selected;
        Looks looks;
        const char* bottom;
        const char* progress;
    };
    // The rows build on each other, each press starting from the selection the row before left.
    // With 35 pieces the maximum is 3, so the left progress number runs 30, 20, 10, 0, 0, 10.
    const Row rows[] = {
        {nullptr, 3, {false, true, true, false}, "<color=#ffea5f>3</color>/3", "30/35"},           // s == M
        {"BtnMinusEnable", 2, {true, false, true, false}, "<color=#ffea5f>2</color>/3", "20/35"},  // between
        {"BtnMinusEnable", 1, {true, false, true, false}, "<color=#ffea5f>1</color>/3", "10/35"},
        {"BtnMinusEnable", 0, {true, false, false, true}, "<color=#ffea5f>0</color>/3", "0/35"},   // s == 0
        {"BtnMinusDisable", 0, {true, false, false, true}, "<color=#ffea5f>0</color>/3", "0/35"},  // no handler
        {"BtnAddEnable", 1, {true, false, true, false}, "<color=#ffea5f>1</color>/3", "10/35"},
    };
    for (const Row& r : rows) {
        // The click's result is not checked, since the disabled minus has no handler; what counts
        // is the state after the press.
        if (r.press) host.Click(kCompose + r.press);
        SCOPED_TRACE(r.bottom);
        EXPECT_EQ(c->selectedNum, r.selected);
        EXPECT_EQ(ComposeLooks(c), r.looks);
        EXPECT_EQ(c->BottomSelectedNumText->text, r.bottom);
        EXPECT_EQ(c->TextProgressBar->text, r.progress);
    }
    ASSERT_TRUE(host.Click(kCompose + "BtnClose"));
    // The first detail window has to finish closing before the next cell is pressed, and its
    // pointer is then replaced by a new lookup.
    host.RunSeconds(0.4);

    // N pieces cannot be composed: maximum 0, both disabled, confirm does nothing.
    ASSERT_TRUE(PressCell(ItemIdEnum::EqPieceN));
    c = Window<PackageItemDetailNumWindow>("PackageItemDetailNumWindow");
    ASSERT_TRUE(c);
    // 15 would be enough for one at the R pieces' rate of ten, so the maximum of 0 comes from the
    // kind of piece and not from the count.
    EXPECT_EQ(c->MaxCompose, 0);
    EXPECT_EQ(ComposeLooks(c), Looks(false, true, false, true));
    ASSERT_TRUE(host.Click(kCompose + "BtnConfirm"));
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::EqPieceN), 15);
    EXPECT_FALSE(ItemsPage());
}

// Goes through the chest window from a selection of 0 up to the stock of 3, then opens all three
// and checks what is left and what was gained.
TEST_F(Package, ThreeCoinChestsOpenOneToThreeAndGrantTheirCoins) {
    // The same count that a grid cell shortens to 12.3k.
    Own(ItemIdEnum::coinChest1h, 12345);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(PressCell(ItemIdEnum::coinChest1h));
    auto* c = Window<PackageResChestDetailWindow>("PackageResChestDetailWindow");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->itemNumText->text, "12345") << "written out in full";
    ASSERT_TRUE(host.Click(kChest + "closeBtn"));
    host.RunSeconds(0.4);

    Own(ItemIdEnum::coinChest1h, 3);
    // The stock was changed while the package stayed open, so the grid is set up again by hand
    // before the cell is pressed.
    PackageWindow::instance->Init();
    ASSERT_TRUE(PressCell(ItemIdEnum::coinChest1h));
    c = Window<PackageResChestDetailWindow>("PackageResChestDetailWindow");
    ASSERT_TRUE(c);
    // Chests start with nothing selected, where the compose window starts at its maximum.
    EXPECT_EQ(c->selectedNum, 0);
    EXPECT_EQ(c->bottomSelectedNumText->text, "<color=#ffea5f>0</color>/3");
    EXPECT_EQ(ChestLooks(c), Looks(true, false, false, true));
    ASSERT_TRUE(host.Click(kChest + "confirmBtn"));
    EXPECT_FALSE(ItemsPage()) << "nothing selected: nothing happens";
    // Looks for a selection strictly between 0 and the stock, and for one equal to it. With three
    // chests only the third press reaches the top.
    const Looks between{true, false, true, false}, top{false, true, true, false};
    for (int s = 1; s <= 3; ++s) {
        ASSERT_TRUE(host.Click(kChest + "addEnableBtn"));
        EXPECT_EQ(c->selectedNum, s);
        EXPECT_EQ(ChestLooks(c), s == 3 ? top : between);
        EXPECT_EQ(c->bottomSelectedNumText->text, "<color=#ffea5f>" + std::to_string(s) + "</color>/3");
    }
    EXPECT_FALSE(host.Click(kChest + "addEnableBtn")) << "hidden at the top";
    EXPECT_EQ(c->selectedNum, 3);

    // Read just before the confirm, so that the difference comes from the chests. Only an increase
    // is asked for, not an amount.
    const int coins = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin);
    ASSERT_TRUE(host.Click(kChest + "confirmBtn"));
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::coinChest1h), 0);
    EXPECT_GT(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin), coins);
    EXPECT_EQ(c->selectedNum, 0);
    EXPECT_EQ(c->itemNumText->text, "0");
    // With no chests left, 0 is both the lowest and the highest selection, so plus and minus are
    // both disabled.
    EXPECT_EQ(ChestLooks(c), Looks(false, true, false, true)) << "N == 0";
    EXPECT_FALSE(host.GetEngine().FindByPath(kGrid + "PackageWindowItem_55001"));
    ShopPageOpenGoldChestCongratulationPage* page = ItemsPage();
    ASSERT_TRUE(page);
    EXPECT_GE(page->container->GetTransform()->ChildCount(), 1u);
}

// The package as a picture in docs/ (PACKAGE_PICTURE), else a temporary file checked and removed.
TEST_F(Package, Picture) {
    Own(ItemIdEnum::coinChest1h, 3);
    Own(ItemIdEnum::orgChest2h, 2);
    Own(ItemIdEnum::crystalChest4h, 1);
    Own(ItemIdEnum::EqPieceR, 25);
    Own(ItemIdEnum::EqPieceSR, 12);
    Own(ItemIdEnum::EnhanceRes, 12345);
    Own(ItemIdEnum::BreakThroughRes, 36);
    ASSERT_TRUE(Open());
    auto rs = platform::RenderSystem::CreateOffscreen();
    // Without a renderer the picture cannot be drawn, so the test counts as skipped, not failed.
    if (!rs) GTEST_SKIP() << "no software renderer";
    const char* to = std::getenv("PACKAGE_PICTURE");
    // An empty variable counts as not set. The process id in the temporary name keeps test runs at
    // the same time from writing to one file.
    const std::string file =
        to && *to ? std::string(to) : (std::filesystem::temp_directory_path() / ("package-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    // The file is read back, so the checks below are on the picture as saved, not on the
    // renderer's memory.
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    // A blank picture or one of a few flat colours would have far fewer distinct pixel values.
    EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 20u);
    // The same condition that chose the name, so a picture asked for through the variable is kept.
    if (!to || !*to) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
