// The recast and resolve windows: their lists, selections, refund cells and results, pressed by path.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EqWindowsFixture.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/RedPointSvr.h"
#include "foundation/ItemIdEnum.h"
#include "home/common/CommonUiItem.h"
#include "home/common/ItemCellNoEqBg.h"
#include "home/equipment/EqRecastWindow.h"
#include "home/equipment/EqResolveWindow.h"

namespace game::test {
namespace {

// The uuids of a window's live cells, in list order.
template <class W>
std::vector<int> Listed(const W* w) {
    // A cell being destroyed may still be held by the window's list, so it is filtered out instead
    // of trusting the list's size.
    std::vector<int> uuids;
    for (const auto& c : w->eqUiItemList)
        if (c && !c->GetGameObject()->IsDestroying()) uuids.push_back(c->Uuid());
    return uuids;
}
// Counts the active cells, not the size of the list: refund cells can be present but hidden when
// there is nothing to show in them.
template <class Cells>
int ShownCells(const Cells& cells) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c && c->GetGameObject()->ActiveSelf(); }));
}
bool Has(const std::vector<int>& list, int uuid) { return std::find(list.begin(), list.end(), uuid) != list.end(); }

// Fixture for the recast window: paths to its cells, and a switch for the stage progress that
// decides whether its explanation opens by itself.
class EqRecast : public EqWindowsFixture {
protected:
    // Cells are named by uuid, so a path reaches one certain piece wherever it stands in the list.
    static std::string CellPath(int uuid) { return "EqRecastWindow/body/scrollView/container/" + Cell(uuid); }
    // Writes the progress straight into the level service: chapter 2 counts as unlocked, chapter 1
    // as locked. Call it before opening the window. Tests about other things pass false, since the
    // explanation would otherwise open over the window on its first showing; listing and recasting
    // work in the locked state too.
    static void UnlockRecast(bool unlocked) {
        LevelSvr::instance().userLevelData.curChapter = unlocked ? 2 : 1;
        LevelSvr::instance().userLevelData.curLevel = 1;
    }
};

TEST_F(EqRecast, ListsOnlyPiecesAboveLevelOneAndShowsTheirRefund) {
    UnlockRecast(false);
    EqRecastWindow* empty = Open<EqRecastWindow>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(Listed(empty).empty()) << "a new game owns level-1 pieces only";
    EXPECT_TRUE(empty->noCanRecastEqWindow->ActiveSelf());
    empty->Close();
    // Lets the first window go, so that later paths lead to the second one.
    host.RunSeconds(0.5);

    auto high = Gain(20001, 25);
    auto low = Gain(20007, 5);
    auto flat = Gain(20002, 1);
    EqRecastWindow* w = Open<EqRecastWindow>();
    ASSERT_NE(w, nullptr);
    // The level-1 piece gained last is left out, as there is nothing to give back for it.
    EXPECT_EQ(Listed(w), (std::vector<int>{Uuid(high), Uuid(low)}));
    EXPECT_FALSE(Has(Listed(w), Uuid(flat)));
    EXPECT_FALSE(w->noCanRecastEqWindow->ActiveSelf());
    EXPECT_EQ(ShownCells(w->getResUiItemList), 0);
    EXPECT_EQ(w->confirmBtn->GetComponent<platform::Image>()->sprite, TexMgr::instance->disableBtnSprite);

    // Level 25 has cost coin, enhance and break-through material; level 5 no break-through.
    ASSERT_TRUE(Press(CellPath(Uuid(high))));
    EXPECT_EQ(ShownCells(w->getResUiItemList), 3);
    EXPECT_EQ(w->confirmBtn->GetComponent<platform::Image>()->sprite, TexMgr::instance->enableBtnSprite);
    ASSERT_TRUE(Press(CellPath(Uuid(low))));
    // Moving from the level-25 piece to this one must hide the third cell again, not leave the old
    // material standing.
    EXPECT_EQ(ShownCells(w->getResUiItemList), 2);
    const auto refund = EqSvr::instance().GetRecastGetRes(*low);
    // Asserted before refund[1] is read. The refund list and the cells share one order, with coin
    // first.
    ASSERT_EQ(refund.size(), 2u);
    EXPECT_EQ(w->getResUiItemList[1]->numText->text, std::to_string(refund[1].num));

    // No way to deselect: the same cell again keeps it, and only one mark shows.
    ASSERT_TRUE(Press(CellPath(Uuid(low))));
    EXPECT_EQ(w->curSelectingEqUiItem->Uuid(), Uuid(low));
    EXPECT_TRUE(w->curSelectingEqUiItem->isSelecting);
    // Cell 0 belongs to the level-25 piece picked first, so its mark must have gone when the
    // selection moved.
    EXPECT_FALSE(w->eqUiItemList[0]->isSelecting);
}

TEST_F(EqRecast, ConfirmRecastsThePieceSavesAndShowsWhatCameBack) {
    UnlockRecast(false);
    auto piece = Gain(20001, 25);
    auto other = Gain(20007, 5);
    // Worked out before the press: recasting sets the piece back to level 1, and the refund
    // depends on the level it had.
    const auto refund = EqSvr::instance().GetRecastGetRes(*piece);
    const int coinBefore = Own(ItemIdEnum::Coin);
    EqRecastWindow* w = Open<EqRecastWindow>();
    ASSERT_NE(w, nullptr);

    ASSERT_TRUE(Press("EqRecastWindow/body/confirmBtn")) << "pressable without a selection";
    EXPECT_EQ(ItemsPage(), nullptr) << "and nothing happens";

    ASSERT_TRUE(Press(CellPath(Uuid(piece))));
    ASSERT_TRUE(Press("EqRecastWindow/body/confirmBtn"));
    // The piece holds the same record the service changes, so the new level shows without fetching
    // it again.
    EXPECT_EQ(piece->userItem->level, 1);
    EXPECT_EQ(Own(ItemIdEnum::Coin), coinBefore + refund[0].num);
    CommonGetItemDataPage* page = ItemsPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titleText->text, "重铸获得");
    EXPECT_EQ(page->getItemList.size(), refund.size());
    // A frame passes before the list is compared with the pieces that are left.
    host.Step();
    EXPECT_EQ(Listed(w), std::vector<int>{Uuid(other)}) << "the recast piece leaves the list";
    EXPECT_FALSE(w->curSelectingEqUiItem);
    // With the selection cleared, no refund may stay on display, or it would promise the same
    // materials again.
    EXPECT_EQ(ShownCells(w->getResUiItemList), 0);

    // What the window did is on disk: a fresh load finds the piece at level 1.
    ItemSvr::ResetInstance();
    ItemSvr::instance().Init();
    auto reloaded = ItemSvr::instance().GetEqUserItemByUUidUnSafe(Uuid(piece));
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->level, 1);
}

TEST_F(EqRecast, TheExplanationOpensByItselfOnlyTheFirstTimeAfterTheUnlock) {
    auto piece = Gain(20001, 5);
    const std::string tips = std::string(kLayer1) + "EqRecastWindow/UiTips/uiTips";
    UnlockRecast(false);
    EqRecastWindow* w = Open<EqRecastWindow>();
    EXPECT_FALSE(Shown(tips)) << "locked: not yet";
    // Opening the window while locked leaves the automatic showing pending.
    EXPECT_TRUE(RedPointSvr::instance().ShouldShowRecastInfo());
    ASSERT_TRUE(Press("EqRecastWindow/body/infoBtn"));
    EXPECT_TRUE(Shown(tips)) << "the info button opens it at any time";
    PressBeside();
    EXPECT_FALSE(Shown(tips));
    w->Close();
    host.RunSeconds(0.5);

    // The info button's showing above did not use up the automatic one: it still comes at the
    // first opening after the unlock.
    UnlockRecast(true);
    w = Open<EqRecastWindow>();
    EXPECT_TRUE(Shown(tips));
    // Showing it clears the pending flag at once, which is why the next opening stays quiet.
    EXPECT_FALSE(RedPointSvr::instance().ShouldShowRecastInfo());
    w->Close();
    host.RunSeconds(0.5);
    Open<EqRecastWindow>();
    EXPECT_FALSE(Shown(tips)) << "only once";
}

// Fixture for the resolve window. It needs no progress switch: its explanation opens only on
// request.
class EqResolve : public EqWindowsFixture {
protected:
    static std::string CellPath(int uuid) { return "EqResolveWindow/body/scrollView/container/" + Cell(uuid); }
};

TEST_F(EqResolve, ListsUnwornNPiecesWithoutTheStartingOnes) {
    auto worn = EqSvr::instance().GetCurWearWeaponUserEqItem();
    ASSERT_TRUE(worn);
    auto n1 = Gain(20006, 1);
    auto n2 = Gain(20012, 7);
    // Level 1 and unworn like the first piece, so its quality alone keeps it out.
    auto rare = Gain(20001, 1);
    auto starter = Gain(23000, 1);  // a second copy of a starting id is still a starting piece
    EqResolveWindow* w = Open<EqResolveWindow>();
    ASSERT_NE(w, nullptr);
    const std::vector<int> listed = Listed(w);
    EXPECT_TRUE(Has(listed, Uuid(n1)));
    EXPECT_TRUE(Has(listed, Uuid(n2)));
    EXPECT_FALSE(Has(listed, Uuid(rare)));
    EXPECT_FALSE(Has(listed, Uuid(starter)));
    EXPECT_FALSE(Has(listed, worn->uuId));
    // Goes over every listed cell, so pieces the new game brought along are held to the same rules
    // as those gained here.
    for (const auto& c : w->eqUiItemList) {
        EXPECT_EQ(ItemIdEnum::GetItemQuality(c->eqData->itemId), QualityEnum::N);
        EXPECT_NE(c->eqData->itemId, 20000);
        EXPECT_NE(c->eqData->itemId, 23000);
        EXPECT_NE(c->eqData->itemId, 25000);
        EXPECT_FALSE(EqSvr::instance().CheckIsUUidWearing(c->Uuid()));
    }
    EXPECT_FALSE(w->noCanResolveTipsText->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(w->oneBtnSelectbtn->Enabled());
    EXPECT_EQ(ShownCells(w->commonUiItemList), 0);
}

TEST_F(EqResolve, SelectAllThenTapOneLeavesTheRestAndTheirSummedRefund) {
    auto a = Gain(20006, 1);
    auto b = Gain(20012, 1);
    auto c = Gain(20013, 1);
    EqResolveWindow* w = Open<EqResolveWindow>();
    ASSERT_NE(w, nullptr);
    // Taken from the window and not fixed at 3, because a new game may own other pieces that
    // qualify.
    const int n = static_cast<int>(Listed(w).size());
    ASSERT_GE(n, 3);

    // Picked by hand before select all, so that the order can be checked: select all has to add
    // the others behind it and must not add it twice.
    ASSERT_TRUE(Press(CellPath(Uuid(a))));
    ASSERT_TRUE(Press("EqResolveWindow/body/oneBtnSelectbtn"));
    EXPECT_EQ(w->curSelectingEqUiItemList.size(), static_cast<size_t>(n)) << "each cell once";
    EXPECT_EQ(w->curSelectingEqUiItemList[0]->Uuid(), Uuid(a)) << "in the order they were picked";
    ASSERT_TRUE(Press("EqResolveWindow/body/oneBtnSelectbtn"));
    EXPECT_EQ(w->curSelectingEqUiItemList.size(), static_cast<size_t>(n)) << "select all never deselects";

    // Here a second tap takes a piece out of the selection, unlike in the recast window, where it
    // stays chosen.
    ASSERT_TRUE(Press(CellPath(Uuid(b))));
    std::vector<int> selected;
    for (const auto& cell : w->curSelectingEqUiItemList) selected.push_back(cell->Uuid());
    EXPECT_EQ(selected.size(), static_cast<size_t>(n - 1));
    EXPECT_FALSE(Has(selected, Uuid(b)));
    EXPECT_TRUE(Has(selected, Uuid(c)));

    // Level-1 pieces: 50 coin and 10 break-through material each.
    ASSERT_EQ(ShownCells(w->commonUiItemList), 2);
    EXPECT_EQ(w->commonUiItemList[0]->itemData.itemId, ItemIdEnum::Coin);
    // Refunds are summed by item, not shown per piece. With n = 3 two pieces remain selected,
    // giving 50 * 2 = 100 coin and 10 * 2 = 20 material.
    EXPECT_EQ(w->commonUiItemList[0]->itemData.num, 50 * (n - 1));
    EXPECT_EQ(w->commonUiItemList[1]->itemData.itemId, ItemIdEnum::BreakThroughRes);
    EXPECT_EQ(w->commonUiItemList[1]->itemData.num, 10 * (n - 1));
}

TEST_F(EqResolve, ResolvingEverythingEmptiesTheListAndShowsTheResult) {
    Gain(20006, 1);
    // Above level 1 on purpose: it adds enhance material, the third kind of refund.
    Gain(20012, 12);
    EqResolveWindow* w = Open<EqResolveWindow>();
    ASSERT_NE(w, nullptr);
    const size_t n = Listed(w).size();
    ASSERT_GE(n, 2u);
    const int coinBefore = Own(ItemIdEnum::Coin);
    // The piece data and the refund are copied out beforehand, since resolving removes the cells
    // they are read from.
    std::vector<std::shared_ptr<EqData>> all;
    for (const auto& c : w->eqUiItemList) all.push_back(c->eqData);
    const auto refund = EqSvr::instance().GetEqResolveGetRes(all);

    ASSERT_TRUE(Press("EqResolveWindow/body/resolveBtn"));
    EXPECT_EQ(ItemsPage(), nullptr) << "nothing picked, nothing done";

    ASSERT_TRUE(Press("EqResolveWindow/body/oneBtnSelectbtn"));
    ASSERT_EQ(ShownCells(w->commonUiItemList), 3) << "a piece above level 1 returns enhance material too";
    ASSERT_TRUE(Press("EqResolveWindow/body/resolveBtn"));
    host.Step();
    EXPECT_TRUE(Listed(w).empty());
    EXPECT_TRUE(w->curSelectingEqUiItemList.empty());
    EXPECT_TRUE(w->noCanResolveTipsText->GetGameObject()->ActiveSelf());
    // With nothing left to select, the button is switched off and not just left without effect.
    EXPECT_FALSE(w->oneBtnSelectbtn->Enabled());
    EXPECT_EQ(ShownCells(w->commonUiItemList), 0);
    // refund[0] is the coin entry, as in the recast refund.
    EXPECT_EQ(Own(ItemIdEnum::Coin), coinBefore + refund[0].num);
    CommonGetItemDataPage* page = ItemsPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titleText->text, "分解获得");
    EXPECT_EQ(page->getItemList.size(), refund.size());
}

TEST_F(EqResolve, TheInfoButtonOpensTheExplanation) {
    Open<EqResolveWindow>();
    const std::string tips = std::string(kLayer1) + "EqResolveWindow/UiTips/uiTips";
    // Closed on opening: no first-time showing here.
    EXPECT_FALSE(Shown(tips));
    ASSERT_TRUE(Press("EqResolveWindow/body/infoBtn"));
    EXPECT_TRUE(Shown(tips));
}

TEST_F(EqRecast, APictureOfTheRecastWindow) {
    UnlockRecast(false);
    auto chosen = Gain(20002, 25);
    // Only the first pair is spelled out: it gives the list its element type, and the bare braces
    // after it are converted to that type. Without it there would be nothing to deduce from.
    for (auto [id, level] : {std::pair{20001, 12}, {20008, 8}, {23002, 30}, {20022, 5}, {25002, 16}, {20031, 3}}) Gain(id, level);
    Open<EqRecastWindow>();
    ASSERT_TRUE(Press(CellPath(Uuid(chosen))));
    host.RunSeconds(0.6);
    Picture("RECAST_PICTURE", "recast");
}

TEST_F(EqResolve, APictureOfTheResolveWindow) {
    std::vector<std::shared_ptr<EqData>> pieces;
    // 20006 is gained twice; the two pieces share an item id but have their own uuids, so their
    // cells have different paths.
    for (auto [id, level] : {std::pair{20006, 1}, {20012, 4}, {20013, 1}, {20014, 9}, {20006, 2}}) pieces.push_back(Gain(id, level));
    Open<EqResolveWindow>();
    // Two picks, so the picture shows a selection of several pieces with one summed refund.
    ASSERT_TRUE(Press(CellPath(Uuid(pieces[1]))));
    ASSERT_TRUE(Press(CellPath(Uuid(pieces[3]))));
    host.RunSeconds(0.6);
    Picture("RESOLVE_PICTURE", "resolve");
}

}  // namespace
}  // namespace game::test
