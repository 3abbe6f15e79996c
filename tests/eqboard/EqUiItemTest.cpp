// The equipment cell on a real board: what it draws from its piece, its name, what a press does
// (the cell's own event before the screen's handler), refresh and clear; and the quality-up
// cell's gating: its three covers and its selection keep presses from the board.
#include <string>
#include <vector>

#include "EqBoardFixture.h"
#include "foundation/EnumNames.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/SvrEvent.h"
#include "home/equipment/NewEqQualityUpPage.h"

namespace game::test {
namespace {

using Cells = EqBoardFixture;

// Gives the path only when the image exists, is enabled and has a sprite, otherwise an empty
// string. A disabled image therefore fails the comparison even if its sprite is the right one.
std::string PathOf(const platform::Ref<platform::Image>& img) {
    auto* i = img.Get();
    return i && i->Enabled() && i->sprite ? i->sprite->path : "";
}

TEST_F(Cells, ACellDrawsItsPieceAndIsNamedAfterIt) {
    struct Case {
        int id, level;
        std::string quality, subTypeIcon;
    };
    const std::vector<Case> cases = {
        {20002, 7, "SR", "1_1"},   // a weapon shows its weapon kind
        {23012, 12, "SR", "2_2"},  // an armour its armour kind
        {25014, 3, "SP", "3_0"},   // a sub-weapon has one mark
    };
    std::vector<int> uuids;
    // All pieces are gained before the board is made, since it lists what is owned at that moment.
    for (const Case& c : cases) uuids.push_back(Uuid(Gain(c.id, c.level)));
    auto* board = MakeBoard<EqDisplayBoardForEqEnhancePage>();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        // The cell is found by uuid, so the sorting of the board does not matter here.
        EqUiItem* cell = CellOf(board, uuids[i]);
        ASSERT_TRUE(cell);
        // The background follows the quality and the icon the item id: 20002 gives
        // eq_item_bottom/SR and eq_icon/eq_20002.
        EXPECT_EQ(PathOf(cell->bottomImg), "Texture/eq_item_bottom/" + cases[i].quality);
        EXPECT_EQ(PathOf(cell->eqImg), "Texture/eq_icon/eq_" + std::to_string(cases[i].id));
        EXPECT_EQ(PathOf(cell->subTypeIconImg), "Texture/eq_sub_type_icon/" + cases[i].subTypeIcon);
        EXPECT_EQ(cell->lvText->text, "Lv." + std::to_string(cases[i].level));
        // The enhance board marks nothing until a cell is pressed.
        EXPECT_FALSE(cell->beSelectMask->GetGameObject()->ActiveSelf());
    }
}

TEST_F(Cells, APressRaisesTheCellsEventFirstAndOnlyWhileItCanBeClicked) {
    const int uuid = Uuid(Gain(23002, 4));
    auto* board = MakeBoard<EqDisplayBoardForEqEnhancePage>();
    std::vector<std::string> order;
    EqUiItem* cell = CellOf(board, uuid);
    ASSERT_TRUE(cell);
    // Both listeners write to the same list, which makes the order in which they are called
    // visible.
    cell->onClick.AddListener(this, "hint", [&] { order.push_back("cell"); });
    board->eqSelectEvent.AddListener(this, "page", [&](std::shared_ptr<EqData> eq) {
        order.push_back("board " + std::to_string(eq ? eq->itemId : 0));
    });
    ASSERT_TRUE(PressCell(board, uuid));
    EXPECT_EQ(order, (std::vector<std::string>{"cell", "board 23002"}));
    EXPECT_TRUE(log.Contains("EqUiItem click: item id 23002, level 4")) << "the diagnostic line";

    // The switch stops both events, the cell's own as well as the board's, but the cell goes on
    // taking the press.
    cell->canClick = false;
    order.clear();
    ASSERT_TRUE(PressCell(board, uuid)) << "the press still lands on the cell";
    EXPECT_TRUE(order.empty());
    // The listener refers to a local of this test, so it is removed before that local goes out of
    // scope.
    board->eqSelectEvent.RemoveListenersOf(this);
}

TEST_F(Cells, RefreshRereadsThePieceAndACellWithoutOneStaysAsItWas) {
    auto piece = Gain(20002, 2);
    auto* board = MakeBoard<EqDisplayBoardForEqEnhancePage>();
    EqUiItem* cell = CellOf(board, piece->uuId);
    ASSERT_TRUE(cell);
    // The cell shows this very record, so a change to it needs no new data, only a Refresh.
    piece->level = 9;
    cell->Refresh();
    EXPECT_EQ(cell->lvText->text, "Lv.9");

    // Another piece's enhance leaves the cell alone; its own redraws it.
    auto other = EqSvr::instance().GetEqDataByUserItem(FirstSword());
    other->level = 30;
    // OnEqEnhance compares the piece it is given with its own. Without that comparison the cell
    // would show Lv.30 here.
    cell->OnEqEnhance(other);
    EXPECT_EQ(cell->lvText->text, "Lv.9");
    auto mine = EqSvr::instance().GetEqDataByUserItem(piece);
    mine->level = 11;
    cell->OnEqEnhance(mine);
    EXPECT_EQ(cell->lvText->text, "Lv.11");

    cell->Clear();
    // Clear takes the piece away but leaves the drawing. Refresh then warns and returns without
    // touching it, so the old text stays.
    cell->Refresh();
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "refresh rquiitem fail, eqdata == null or eqdata.user item == null"), 1);
    EXPECT_EQ(cell->lvText->text, "Lv.11");
    int picked = 0;
    board->eqSelectEvent.AddListener(this, "page", [&](std::shared_ptr<EqData>) { ++picked; });
    ASSERT_TRUE(PressCell(board, piece->uuId));
    EXPECT_EQ(picked, 0) << "a cleared cell has no piece to hand on";
    board->eqSelectEvent.RemoveListenersOf(this);
}

// ---- the quality-up cell ------------------------------------------------------------------

class QualityUpCells : public EqBoardFixture {
protected:
    // The board is made without Init so that it has its page before its cells exist. Both pieces
    // are gained earlier still, because Init is what lists them. The page is a real component on
    // the same screen, and its boardSelectList records what the board asked it.
    void SetUp() override {
        EqBoardFixture::SetUp();
        rising = Uuid(Gain(20002, 5));  // SR: can rise
        top = Uuid(Gain(20005, 5));     // SSP: the chain's last
        board = MakeBoard<EqDisplayBoardForQualityUpPage>(false);
        page = screen->AddComponent<NewEqQualityUpPage>();
        board->newEqQualityUpPage = page;
        board->Init();
        board->eqSelectEvent.AddListener(this, "count", [this](std::shared_ptr<EqData>) { ++selected; });
        host.Step();
    }
    // The listener captures this fixture, so it is removed while the board still exists, before
    // the base class tears down.
    void TearDown() override {
        board->eqSelectEvent.RemoveListenersOf(this);
        EqBoardFixture::TearDown();
    }
    // Looks the cell up anew on each call. A rebuild replaces the cells, so a pointer kept from
    // before it must not be used afterwards.
    EqUiItemForQualityUp* Cell(int uuid) { return CellOf<EqUiItemForQualityUp>(board, uuid); }
    static bool Shown(const platform::Ref<platform::GameObject>& go) { return go && go->ActiveSelf(); }

    // Uuids of the two pieces, not item ids; -1 until SetUp has gained them.
    int rising = -1, top = -1;
    EqDisplayBoardForQualityUpPage* board = nullptr;
    NewEqQualityUpPage* page = nullptr;
    // Counts the pieces the board raised. A press that was held back leaves it unchanged.
    int selected = 0;
};

TEST_F(QualityUpCells, EachCoverKeepsPressesFromTheBoardUntilTheCellIsResumed) {
    struct Case {
        const char* name;
        // Each case pairs the call that puts a cover on with a pointer to the member it should
        // show, so one loop can check all three.
        void (*cover)(EqUiItemForQualityUp&);
        platform::Ref<platform::GameObject> EqUiItemForQualityUp::*shown;
    };
    const Case cases[] = {
        {"lock", [](EqUiItemForQualityUp& c) { c.SwitchLockState(true); }, &EqUiItemForQualityUp::beLockMask},
        {"max quality", [](EqUiItemForQualityUp& c) { c.ShowHighestQualityMask(); }, &EqUiItemForQualityUp::maxQualityMask},
        {"general", [](EqUiItemForQualityUp& c) { c.mask->SetActive(true); }, &EqUiItemForQualityUp::mask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EqUiItemForQualityUp* cell = Cell(rising);
        ASSERT_TRUE(cell);
        // The general cover is merely switched on and canClick is left as it was, so the cell has
        // to look at the cover itself before it passes a press on.
        c.cover(*cell);
        EXPECT_TRUE(Shown(cell->*c.shown));
        // Taken before the press, so the comparison shows whether this press alone reached the
        // page.
        const size_t asked = page->boardSelectList.size();
        ASSERT_TRUE(PressCell(board, rising)) << "the covers let the press reach the cell";
        EXPECT_EQ(page->boardSelectList.size(), asked) << "the page is not asked";
        EXPECT_EQ(selected, 0);
        EXPECT_FALSE(cell->isSelecting);

        cell->ResumeState();
        EXPECT_FALSE(Shown(cell->*c.shown));
        EXPECT_TRUE(cell->canClick);
    }
    // The same cell without a cover reaches both the page and the board. The totals of 1 also
    // confirm that none of the covered presses was counted late.
    ASSERT_TRUE(PressCell(board, rising));
    EXPECT_EQ(page->boardSelectList.size(), 1u);
    EXPECT_EQ(selected, 1);
}

TEST_F(QualityUpCells, APieceAtItsHighestQualityIsMaskedFromTheStartAndAgainAfterResume) {
    EqUiItemForQualityUp* cell = Cell(top);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(Shown(cell->maxQualityMask));
    // The piece that can still rise has no mask, so the mask depends on the piece and is not put
    // on every cell.
    EXPECT_FALSE(Shown(Cell(rising)->maxQualityMask));
    ASSERT_TRUE(PressCell(board, top));
    EXPECT_TRUE(page->boardSelectList.empty());

    cell->SwitchLockState(false);  // every cover off, and no clicks
    EXPECT_FALSE(Shown(cell->maxQualityMask));
    EXPECT_FALSE(cell->canClick);
    // Resuming does not simply take all covers off: it looks at the quality of the piece again and
    // puts the mask back where it belongs.
    cell->ResumeState();
    EXPECT_TRUE(Shown(cell->maxQualityMask));
    ASSERT_TRUE(PressCell(board, top));
    EXPECT_TRUE(page->boardSelectList.empty());
    EXPECT_EQ(selected, 0);
}

TEST_F(QualityUpCells, AChosenCellTakesNoMoreClicksUntilItIsResumed) {
    ASSERT_TRUE(PressCell(board, rising));
    EqUiItemForQualityUp* cell = Cell(rising);
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(cell->isSelecting);
    EXPECT_TRUE(cell->beSelectMask->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cell->canClick);
    ASSERT_EQ(board->selectingEqUiItemList.size(), 1u);

    // There are two guards. The press is stopped by the cell, whose canClick is off, while the
    // direct call goes past the cell and is stopped by the board, which finds the piece among
    // those chosen.
    ASSERT_TRUE(PressCell(board, rising));
    board->SelectEqByUuid(rising);  // chosen already: the board ignores it too
    EXPECT_EQ(page->boardSelectList.size(), 1u);
    EXPECT_EQ(selected, 1);

    // Resumed by its very piece: a copy of it is not the piece the cell shows.
    board->ResumeEqUiItemByEqData(cell->eqData->Clone());
    // The copy has the same uuid and contents, yet it is not found: the board compares the
    // pointers.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "ResumeEqUiItemByEqData error, eqData not found"), 1);
    EXPECT_TRUE(cell->isSelecting);
    board->ResumeEqUiItemByEqData(cell->eqData);
    EXPECT_TRUE(board->selectingEqUiItemList.empty());
    EXPECT_FALSE(cell->beSelectMask->GetGameObject()->ActiveSelf());
    // Once resumed, the cell can be chosen again and the count goes to 2.
    ASSERT_TRUE(PressCell(board, rising));
    EXPECT_EQ(selected, 2);

    // Selected from outside the board, the cell is as unclickable.
    board->ResumeAllEqUiItem();
    // This marks the cell without entering it in the board's list of chosen cells, so it is the
    // cell alone that refuses the next press. For the same reason its own ResumeState is enough to
    // free it.
    cell->SwitchSelectState(true);
    ASSERT_TRUE(PressCell(board, rising));
    EXPECT_EQ(selected, 2);
    cell->ResumeState();
    ASSERT_TRUE(PressCell(board, rising));
    EXPECT_EQ(selected, 3);
}

TEST_F(QualityUpCells, APieceThePageRefusesIsNeitherRaisedNorChosen) {
    page->acceptBoardSelect = false;
    ASSERT_TRUE(PressCell(board, rising));
    // The page was asked once and answered no. The board asks before it marks or raises anything,
    // so there is nothing to undo.
    ASSERT_EQ(page->boardSelectList.size(), 1u);
    EXPECT_EQ(page->boardSelectList[0]->userItem->uuId, rising);
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(board->selectingEqUiItemList.empty());
    // A refusal does not lock the cell; the same piece can be offered again later.
    EXPECT_TRUE(Cell(rising)->canClick);

    // Without a page to ask nothing can be chosen.
    board->newEqQualityUpPage = nullptr;
    // The press reaches the board, which logs the absent page and chooses nothing.
    ASSERT_TRUE(PressCell(board, rising));
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(log.Contains("no quality-up page to ask"));
}

TEST_F(QualityUpCells, ATargetLocksThePiecesThatCannotServeIt) {
    const int twin = Uuid(Gain(20002, 1));    // SR sword: serves an SR sword
    const int higher = Uuid(Gain(20003, 1));  // SSR sword: too high for it
    const int armour = Uuid(Gain(23002, 1));
    // The three new pieces came after Init, so they have no cells until the board is rebuilt.
    board->ClearAndReBuild();
    host.Step();
    // Taken from the cell after the rebuild, because the board tells pieces apart by pointer in
    // other calls and the cells are new.
    auto target = Cell(rising)->eqData;
    board->BlockTheEqBoardNotConformToRule(target);
    struct Expect {
        int uuid;
        bool serves;
    };
    // An SR sword takes SR or R swords of its kind; the target itself stays open.
    for (const Expect& e : {Expect{rising, true}, Expect{twin, true}, Expect{higher, false}, Expect{top, false}, Expect{armour, false}}) {
        EqUiItemForQualityUp* cell = Cell(e.uuid);
        ASSERT_TRUE(cell);
        SCOPED_TRACE(cell->eqData->itemId);
        // A cell is either locked and unclickable or open and clickable, so both are checked
        // against the one flag. 20003 fails by quality, 23002 by type.
        EXPECT_EQ(Shown(cell->beLockMask), !e.serves);
        EXPECT_EQ(cell->canClick, e.serves);
        EXPECT_FALSE(Shown(cell->maxQualityMask)) << "the lock replaces the max cover";
    }
    ASSERT_TRUE(PressCell(board, twin));
    EXPECT_EQ(selected, 1);
    // The count stays at the 1 from the twin, so the locked armour did not get through.
    ASSERT_TRUE(PressCell(board, armour));
    EXPECT_EQ(selected, 1);

    // Lifts the locks and frees the chosen twin in one call.
    board->ResumeAllEqUiItem();
    EXPECT_FALSE(Shown(Cell(armour)->beLockMask));
    EXPECT_TRUE(Shown(Cell(top)->maxQualityMask)) << "its own cover comes back";
}

}  // namespace
}  // namespace game::test
