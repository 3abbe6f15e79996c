// The equipment boards on the test screen over a new game's inventory: what is listed and in
// which order, the tags, the rebuild when a screen is shown again, each screen's selection, the
// service events, the tutorial look-ups, and a picture of the battle-prepare board.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "EqBoardFixture.h"
#include "data/config/GameConfig.h"
#include "data/svr/ItemSvr.h"
#include "foundation/SvrEvent.h"
#include "home/equipment/NewEqQualityUpPage.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

namespace game::test {
namespace {

// Every test gains its pieces through the item service before it makes a board, since a board
// reads the inventory when it is built. A board handed to Picks must still exist at the end of the
// test, because TearDown goes through the raw pointer to it; Drop is for boards that were never
// handed to Picks.
class Boards : public EqBoardFixture {
protected:
    // The listeners capture this fixture, so they go before the base class tears down. Removal is
    // by owner, so it also takes off other listeners a test added to the same board under this
    // fixture, such as "wear".
    void TearDown() override {
        for (EqDisplayBoard* b : listened_) b->eqSelectEvent.RemoveListenersOf(this);
        EqBoardFixture::TearDown();
    }
    // The item ids the board raises, in order.
    std::vector<int>& Picks(EqDisplayBoard* board) {
        // The result is a reference to the member, so a test holds it once and sees later presses
        // arrive in it. A null piece is recorded as 0.
        listened_.push_back(board);
        board->eqSelectEvent.AddListener(this, "picks", [this](std::shared_ptr<EqData> eq) { picks.push_back(eq ? eq->itemId : 0); });
        return picks;
    }
    // A null cell counts as not active, and only the cell's own flag is read, not that of its
    // parents.
    static bool Active(EqUiItem* cell) { return cell && cell->GetGameObject()->ActiveSelf(); }
    // The flag and the visible mask must agree for a cell to count as selected. A null cell reads
    // as unselected, so an expectation of false also holds for a piece that has no cell.
    static bool Selected(EqUiItem* cell) { return cell && cell->isSelecting && cell->beSelectMask->GetGameObject()->ActiveSelf(); }
    // The item ids of the cells shown (active) in grid order.
    static std::vector<int> ShownIds(EqDisplayBoard* board) {
        // The cells come from GetEqUiItemList and not from the eqUiItemList field, because the
        // quality-up board leaves that field empty.
        std::vector<int> ids;
        for (EqUiItem* cell : board->GetEqUiItemList())
            if (Active(cell)) ids.push_back(cell->eqData->itemId);
        return ids;
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<EqData>>& list) {
        std::vector<int> ids;
        for (const auto& e : list) ids.push_back(e->itemId);
        return ids;
    }
    // The host steps once after the destroy, so the frame has run before the test makes its next
    // board or raises an event.
    void Drop(EqDisplayBoard* board) {
        platform::Destroy(board->GetGameObject());
        host.Step();
    }
    // Finds the first owned record with this item id, or null when there is none. It serves the
    // starting pieces, which are owned but have no cell on a board to look them up by.
    static std::shared_ptr<UserItem> Record(int itemId) {
        for (const auto& r : ItemSvr::instance().ListOwnEqItemData())
            if (r->itemId == itemId) return r;
        return nullptr;
    }

    // One list for the whole test: nothing here empties it, so picks add up over presses.
    std::vector<int> picks;

private:
    // Not owned; a board is entered once for each call of Picks.
    std::vector<EqDisplayBoard*> listened_;
};

// ---- listing ------------------------------------------------------------------------------

TEST_F(Boards, OnlyTheThreeStartingPiecesOwnedGiveAnEmptyBoard) {
    // The first sword is an ordinary listed piece, so it has to go before the board can be empty.
    // The count of three then proves that the inventory itself is not empty and that the board
    // leaves those pieces out.
    ASSERT_TRUE(ItemSvr::instance().ReduceItem(*EqSvr::instance().GetEqDataByUserItem(FirstSword())));
    ASSERT_EQ(ItemSvr::instance().ListOwnEqItemData().size(), 3u);
    auto* board = MakeBoard<EqDisplayBoardForBattlePrepare>();
    EXPECT_TRUE(board->allOwnEqDataList.empty());
    EXPECT_EQ(board->EqItemContainer->ChildCount(), 0);
    EXPECT_TRUE(board->curSelectEqItemDict.empty()) << "the worn starting pieces are not listed";
    // A tag can be changed even when there is no cell to show or hide.
    ASSERT_TRUE(PressTag(board, 2));
    EXPECT_EQ(board->curShowTagIndex, 2);
}

// The sort keys apply in turn: level downwards, quality downwards, item id upwards, and wearing
// only when all of these are equal.
TEST_F(Boards, TheListRunsByLevelQualityAndIdWithTheWornPieceFirstAmongEquals) {
    Gain(20002, 4);                          // SR
    Gain(23002, 4);                          // SR, higher id
    Gain(25004, 4);                          // SP: the higher quality goes first
    const int spare = Uuid(Gain(20001, 1));  // the same as the worn sword in all but wearing
    auto* board = MakeBoard<EqDisplayBoardForHeroDetailPage>();
    // Level 4 comes before level 1. Within level 4 the SP piece 25004 leads despite its higher id,
    // then 20002 goes before 23002 because both are SR.
    EXPECT_EQ(GridIds(board), (std::vector<int>{25004, 20002, 23002, 20001, 20001}));
    // Both swords have id 20001, so the id list cannot tell which came first; only the uuids can.
    auto* worn = board->GetEqUiItemList()[3];
    EXPECT_EQ(worn->Uuid(), FirstSword()->uuId);
    EXPECT_EQ(board->GetEqUiItemList()[4]->Uuid(), spare);
}

// The levels are chosen to work against the grouping: the highest ones belong to a dropped piece
// and a top quality piece, so ordering by level alone would fail here.
TEST_F(Boards, TheQualityUpBoardDropsNAndPutsTopQualityPiecesLastInReverse) {
    Gain(20006, 9);  // N: dropped
    Gain(20005, 8);  // SSP: at the top of its chain
    Gain(23002, 7);
    Gain(23005, 6);  // SSP
    Gain(25001, 5);
    Gain(23006, 1);  // N
    auto* board = MakeBoard<EqDisplayBoardForQualityUpPage>();
    // The pieces that can still rise keep the usual order: 23002 at level 7, 25001 at 5, 20001 at
    // 1. The two SSP pieces would run 20005 at level 8, then 23005 at 6; they follow in reverse,
    // so 23005 comes before 20005.
    const std::vector<int> expected{23002, 25001, 20001, 23005, 20005};
    EXPECT_EQ(Ids(board->allOwnEqDataList), expected);
    EXPECT_EQ(GridIds(board), expected);
    for (EqUiItem* cell : board->GetEqUiItemList()) {
        // The cast shows that this board makes its own kind of cell, the one that carries the
        // maximum quality mask.
        auto* q = dynamic_cast<EqUiItemForQualityUp*>(cell);
        ASSERT_TRUE(q);
        SCOPED_TRACE(cell->eqData->itemId);
        const bool top = cell->eqData->itemId == 23005 || cell->eqData->itemId == 20005;
        EXPECT_EQ(q->maxQualityMask->ActiveSelf(), top);
    }
    // GetEqUiItemList has just returned the cells, while the field of the base class holds none.
    // Code that walks the field directly therefore finds nothing on this board.
    EXPECT_TRUE(board->eqUiItemList.empty()) << "its cells are kept apart from the base list";
}

// ---- tags ---------------------------------------------------------------------------------

TEST_F(Boards, ATagShowsItsTypeAndACellMadeAfterwardsStaysVisibleUntilTheNextTag) {
    Gain(20002, 3);
    Gain(23002, 3);
    Gain(23012, 2);
    Gain(25001, 2);
    auto* board = MakeBoard<EqDisplayBoardForHeroDetailPage>();
    struct Case {
        int tag;
        std::vector<int> shown;
    };
    // Tag 1 shows weapons, 2 armour, 3 sub-weapons and 0 everything. The all tag comes last, so
    // cells hidden by the three before it have to reappear, and in their listed order.
    const Case cases[] = {
        {2, {23002, 23012}},
        {1, {20002, 20001}},
        {3, {25001}},
        {0, {20002, 23002, 23012, 25001, 20001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        ASSERT_TRUE(PressTag(board, c.tag));
        EXPECT_EQ(board->curShowTagIndex, c.tag);
        EXPECT_EQ(ShownIds(board), c.shown);
        // Each tag has a selected and an unselected look. Checking both for every index proves
        // that exactly one tag looks selected and that no tag shows both looks or neither.
        for (int i = 0; i < EqDisplayBoard::kTagCount; ++i) {
            EXPECT_EQ(TagLook(board, true, i)->ActiveSelf(), i == c.tag) << i;
            EXPECT_EQ(TagLook(board, false, i)->ActiveSelf(), i != c.tag) << i;
        }
    }
    // The selected look takes presses but does nothing.
    platform::Audio::ClearRecords();
    EXPECT_TRUE(host.Click(BoardPath(board) + "/tagSelectedBtnList_0"));
    EXPECT_TRUE(OneShots().empty());

    ASSERT_TRUE(PressTag(board, 2));
    // The cell is made directly, after the armour tag has done its filtering. Pressing a tag is
    // what hides cells, so the weapon remains until tag 3 is pressed.
    EqUiItem* late = board->GenEqUiItem(EqSvr::instance().GetEqDataByUserItem(Gain(20003, 1)));
    host.Step();
    EXPECT_TRUE(Active(late)) << "a weapon made under the armour tag";
    ASSERT_TRUE(PressTag(board, 3));
    EXPECT_FALSE(Active(late));
    EXPECT_EQ(ShownIds(board), (std::vector<int>{25001}));
}

// Re-showing a screen: its board is listed anew from the services, back on the all tag with one
// click sound; the quality-up board keeps its tag, plays nothing and shows every cell.
template <class Board>
void ExpectRebuildResetsTheTag(Board* board, const std::function<bool(int)>& pressTag,
                               const std::function<std::vector<std::string>()>& oneShots, platform::TestHost& host) {
    // The rebuild starts from the armour tag, with other cells hidden, so that a return to the all
    // tag can be told from no change.
    ASSERT_TRUE(pressTag(2));
    // The count takes in hidden cells too. The callers share one inventory and each run gains
    // another 25001, so the size is read from the board at hand and not written as a fixed number.
    const size_t before = board->GetEqUiItemList().size();
    EqSvr::instance().GainUserEqItem(25001, 1);  // gained meanwhile: only a rebuild lists it
    // The tag press above made its own click; clearing here leaves only the sounds of the rebuild
    // to be counted.
    platform::Audio::ClearRecords();
    board->ClearAndReBuild();
    host.Step();
    EXPECT_EQ(oneShots(), (std::vector<std::string>{EqBoardFixture::kClickClip}));
    EXPECT_EQ(board->curShowTagIndex, 0);
    EXPECT_EQ(board->GetEqUiItemList().size(), before + 1);
    // The cells that tag 2 had hidden must be showing again.
    for (EqUiItem* cell : board->GetEqUiItemList()) EXPECT_TRUE(cell->GetGameObject()->ActiveSelf());
}

// The first three boards share one behaviour and go through the template. The quality-up board
// differs in tag and sound, so its steps are written out. Each block drops its board except the
// last.
TEST_F(Boards, ClearAndReBuildReturnsToTheAllTagWithOneClickSound) {
    Gain(20002, 3);
    Gain(23002, 3);
    // The template stands outside the fixture, so it is given the fixture's helpers as functions;
    // press binds PressTag to one board.
    auto press = [this](EqDisplayBoard* b) { return [this, b](int i) { return PressTag(b, i); }; };
    auto shots = [] { return OneShots(); };
    {
        SCOPED_TRACE("battle prepare");
        auto* b = MakeBoard<EqDisplayBoardForBattlePrepare>();
        ExpectRebuildResetsTheTag(b, press(b), shots, host);
        EXPECT_TRUE(TagLook(b, true, 0)->ActiveSelf());
        EXPECT_FALSE(TagLook(b, true, 2)->ActiveSelf());
        EXPECT_TRUE(Selected(b->curSelectEqItemDict[EqType::Weapon].Get())) << "the worn sword marked again";
        Drop(b);
    }
    {
        SCOPED_TRACE("enhance");
        auto* b = MakeBoard<EqDisplayBoardForEqEnhancePage>();
        ExpectRebuildResetsTheTag(b, press(b), shots, host);
        Drop(b);
    }
    {
        SCOPED_TRACE("role detail");
        auto* b = MakeBoard<EqDisplayBoardForHeroDetailPage>();
        // Something is selected before the rebuild, so the empty dictionary afterwards shows that
        // the rebuild let the selection go.
        b->SetEqUiItemSelect(EqSvr::instance().GetEqDataByUserItem(FirstSword()));
        ExpectRebuildResetsTheTag(b, press(b), shots, host);
        EXPECT_TRUE(b->selectingEqDict.empty());
        Drop(b);
    }
    {
        SCOPED_TRACE("quality-up");
        auto* b = MakeBoard<EqDisplayBoardForQualityUpPage>();
        ASSERT_TRUE(PressTag(b, 2));
        const size_t before = b->GetEqUiItemList().size();
        Gain(25002, 1);
        // Cleared after the tag press, so the empty list below speaks for the rebuild alone.
        platform::Audio::ClearRecords();
        b->ClearAndReBuild();
        host.Step();
        EXPECT_TRUE(OneShots().empty());
        EXPECT_EQ(b->curShowTagIndex, 2);
        EXPECT_TRUE(TagLook(b, true, 2)->ActiveSelf());
        EXPECT_FALSE(TagLook(b, true, 0)->ActiveSelf());
        // The board did read the inventory again: the new 25002 has a cell, although the tag
        // stayed where it was.
        EXPECT_EQ(b->GetEqUiItemList().size(), before + 1);
        EXPECT_EQ(ShownIds(b).size(), before + 1) << "every cell shows, the armour tag notwithstanding";
    }
}

// ---- selection ------------------------------------------------------------------------------

TEST_F(Boards, ThePrepareBoardKeepsOneSelectedCellPerType) {
    const int armourA = Uuid(Gain(23002, 3));
    const int armourB = Uuid(Gain(23012, 2));
    const int sword = Uuid(Gain(20002, 2));
    const int worn = FirstSword()->uuId;
    auto* board = MakeBoard<EqDisplayBoardForBattlePrepare>();
    auto& raised = Picks(board);
    // The worn sword is marked as soon as the board is built, before any press.
    EXPECT_TRUE(Selected(CellOf(board, worn)));
    EXPECT_EQ(board->curSelectEqItemDict.size(), 1u) << "the worn armour is a starting piece, not listed";

    struct Step {
        int press;
        std::vector<int> selected;
    };
    // The steps go from an empty armour slot to a filled one, then swap the armour, repeat the
    // same press, and at last swap the weapon. The weapon mark must survive the first three steps
    // and the armour mark the last.
    const Step steps[] = {
        {armourA, {worn, armourA}},
        {armourB, {worn, armourB}},  // only the other armour is let go
        {armourB, {worn, armourB}},  // pressed again: still one
        {sword, {sword, armourB}},
    };
    int presses = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(presses);
        // Cleared before each press, so exactly one sound is expected per press, the repeated one
        // included.
        platform::Audio::ClearRecords();
        ASSERT_TRUE(PressCell(board, s.press));
        ++presses;
        EXPECT_EQ(OneShots(), (std::vector<std::string>{kChangeEqClip}));
        // A press on the cell already selected raises its piece again: after the third step three
        // picks are recorded, though only two marks are set.
        EXPECT_EQ(raised.size(), static_cast<size_t>(presses));
        // All four cells are checked after every press, so a mark left behind fails as surely as
        // one that is missing.
        for (int uuid : {worn, armourA, armourB, sword})
            EXPECT_EQ(Selected(CellOf(board, uuid)), std::count(s.selected.begin(), s.selected.end(), uuid) > 0) << uuid;
    }

    // The page wears what is raised; shown again, the board marks what is worn.
    board->eqSelectEvent.AddListener(this, "wear", [](std::shared_ptr<EqData> eq) { EqSvr::instance().ChangeWearingEq(eq); });
    // Only this press reaches the "wear" listener. The other sword was pressed before it was added
    // and was never put on, so the rebuild drops that mark and returns to the sword that is really
    // worn.
    ASSERT_TRUE(PressCell(board, armourA));
    board->ClearAndReBuild();
    host.Step();
    EXPECT_TRUE(Selected(CellOf(board, armourA)));
    EXPECT_TRUE(Selected(CellOf(board, worn)));
    EXPECT_FALSE(Selected(CellOf(board, armourB)));
    EXPECT_FALSE(Selected(CellOf(board, sword)));
}

// The enhance board keeps a single selection across all types. The detail board marks nothing on a
// press; it raises the piece and waits for SetEqUiItemSelect, which keeps one mark per type.
TEST_F(Boards, TheEnhanceBoardSelectsTheLastPressedAndTheDetailBoardWhatItsPageSays) {
    const int armour = Uuid(Gain(23002, 3));
    const int sword = Uuid(Gain(20002, 2));
    const int worn = FirstSword()->uuId;
    auto* enhance = MakeBoard<EqDisplayBoardForEqEnhancePage>();
    ASSERT_TRUE(PressCell(enhance, armour));
    ASSERT_TRUE(PressCell(enhance, sword));
    EXPECT_FALSE(Selected(CellOf(enhance, armour)));
    EXPECT_TRUE(Selected(CellOf(enhance, sword)));
    // No cell is named: the board itself remembers which one was pressed last.
    enhance->UnSelectEqUiitem();
    EXPECT_FALSE(Selected(CellOf(enhance, sword)));
    Drop(enhance);

    auto* detail = MakeBoard<EqDisplayBoardForHeroDetailPage>();
    auto& raised = Picks(detail);
    ASSERT_TRUE(PressCell(detail, sword));
    EXPECT_EQ(raised, (std::vector<int>{20002}));
    EXPECT_FALSE(Selected(CellOf(detail, sword))) << "a press selects nothing here";
    // Finds a piece by uuid. Both returns must have the same type for the lambda to compile, so
    // the not-found case gives an empty shared_ptr and not nullptr.
    auto data = [](int uuid) {
        for (const auto& e : EqSvr::instance().ListOwnEqData(true, true))
            if (e->userItem->uuId == uuid) return e;
        return std::shared_ptr<EqData>();
    };
    detail->SetEqUiItemSelect(data(worn));
    detail->SetEqUiItemSelect(data(armour));
    detail->SetEqUiItemSelect(data(sword));  // replaces the worn sword, not the armour
    EXPECT_FALSE(Selected(CellOf(detail, worn)));
    EXPECT_TRUE(Selected(CellOf(detail, sword)));
    EXPECT_TRUE(Selected(CellOf(detail, armour)));
    // The starting armour is of the same type as the marked one, so this also shows that the old
    // mark is not cleared before a cell for the new piece has been found.
    detail->SetEqUiItemSelect(EqSvr::instance().GetEqDataByUserItem(Record(GameConfig::initNoobArmorId)));
    EXPECT_TRUE(Selected(CellOf(detail, armour))) << "a piece without a cell changes nothing";
}

// The look-up considers worn cells only, takes the lowest level, and on a tie keeps the cell that
// stands earlier in the grid.
TEST_F(Boards, TheLowestWornPieceIsTheFirstListedOfEqualLevels) {
    // Passing false makes the board without running Init, which leaves it with no cells.
    auto* empty = MakeBoard<EqDisplayBoardForEqEnhancePage>(false);
    EXPECT_EQ(empty->GetLowestLevelAndWearingEqUiItem(), nullptr) << "no cells";
    Drop(empty);

    auto weapon = Gain(20002, 5);
    auto armour = Gain(23001, 3);
    auto sub = Gain(25001, 3);  // listed after the armour: same level and quality, higher id
    Gain(23002, 1);             // lower, but not worn
    for (const auto& piece : {weapon, armour, sub}) EqSvr::instance().ChangeWearingEqByUserItem(piece);
    auto* board = MakeBoard<EqDisplayBoardForEqEnhancePage>();
    // Level 5 comes first, the two at level 3 next, then the two at level 1. The worn pieces are
    // at 5, 3 and 3, so the answer is 23001, the earlier of the two at level 3. The last two cells
    // are lower but not worn: 20001 was put off when 20002 was put on.
    EXPECT_EQ(GridIds(board), (std::vector<int>{20002, 23001, 25001, 23002, 20001}));
    EqUiItem* lowest = board->GetLowestLevelAndWearingEqUiItem();
    ASSERT_TRUE(lowest);
    EXPECT_EQ(lowest->Uuid(), armour->uuId);

    // Wearing only pieces the board does not list.
    for (int id : {GameConfig::initNoobWeaponId, GameConfig::initNoobArmorId, GameConfig::initNoobSubWeaponId})
        EqSvr::instance().ChangeWearingEqByUserItem(Record(id));
    // The board is not rebuilt in between, so the null result shows that the look-up reads what is
    // worn at the time of the call.
    EXPECT_EQ(board->GetLowestLevelAndWearingEqUiItem(), nullptr);
    // Two calls in this test return null, one without cells and one without a worn cell, and the
    // line is logged once in all.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "GetLowestLevelAndWearingEqUiItem error, eqUiItemList length is 0"), 1);
}

// ---- service events ---------------------------------------------------------------------------

TEST_F(Boards, AStrongerPieceIsRedrawnAndARemovedOneLeavesTheGrid) {
    auto armour = Gain(23002, 2);
    auto sword = Gain(20002, 1);
    auto* board = MakeBoard<EqDisplayBoardForBattlePrepare>();
    // Enhanced for real: the service raises EqStronger.
    auto eq = EqSvr::instance().GetEqDataByUserItem(armour);
    // The service is asked what the next level costs and exactly that is granted, so the enhance
    // can succeed whatever the cost is.
    ItemSvr::instance().GainItem(EqSvr::instance().GetEnhanceNeedResourcesItemData(*eq));
    ASSERT_EQ(EqSvr::instance().EnhanceEq(eq), EnhanceResult::Success);
    // Level 2 has become 3 on the cell without a rebuild, which leaves the event as the way the
    // board learned of it.
    EXPECT_EQ(CellOf(board, armour->uuId)->lvText->text, "Lv.3");

    const size_t listed = board->allOwnEqDataList.size();
    ASSERT_TRUE(ItemSvr::instance().ReduceItem(*EqSvr::instance().GetEqDataByUserItem(sword)));
    // The removal is checked after a step, once the frame has run.
    host.Step();
    EXPECT_EQ(CellOf(board, sword->uuId), nullptr);
    EXPECT_EQ(GridIds(board), (std::vector<int>{23002, 20001}));
    EXPECT_EQ(board->GetEqUiItemList().size(), 2u);
    EXPECT_EQ(board->allOwnEqDataList.size(), listed) << "the list is only read again on a rebuild";

    // Pieces without a cell: nothing happens.
    SvrEvent::EqUserItemRemove.Invoke(std::make_shared<UserItem>(99999, 20002, 1, 1, QualityEnum::SR));
    // The starting armour is owned but not listed, so the handler receives a piece for which it
    // finds no cell.
    SvrEvent::EqStronger.Invoke(EqSvr::instance().GetEqDataByUserItem(Record(GameConfig::initNoobArmorId)));
    host.Step();
    EXPECT_EQ(GridIds(board), (std::vector<int>{23002, 20001}));

    // A board that is gone hears nothing more.
    Drop(board);
    // This armour had a cell on the dropped board, so a handler still registered would act on it.
    // No expectation follows; the test passes if both calls return normally.
    SvrEvent::EqStronger.Invoke(EqSvr::instance().GetEqDataByUserItem(armour));
    SvrEvent::EqUserItemRemove.Invoke(armour);
}

// ---- tutorial look-ups ------------------------------------------------------------------------

TEST_F(Boards, TheTutorialLookUpsFindTheirPieceAndTwoMoveItFirst) {
    Gain(20002, 30);  // listed first by its level
    auto* prepare = MakeBoard<EqDisplayBoardForBattlePrepare>();
    // None of the three pieces is owned yet, so each look-up must answer null and not some other
    // piece of the same type.
    EXPECT_EQ(prepare->GetFirstQuickWeaponEqUiItem(), nullptr);
    EXPECT_EQ(prepare->GetNewerArmorEqUiItem(), nullptr);
    EXPECT_EQ(prepare->GetNewerSubWeaponEqUiItem(), nullptr);

    auto quick = EqSvr::instance().TryGetLightWeaponInTutorialC1L12();  // 20007 at level 20
    EqSvr::instance().GainNewerArmor();
    EqSvr::instance().GainNewerSubWeapon();
    // Gaining pieces does not add them to the list; only the rebuild gives them cells.
    prepare->ClearAndReBuild();
    host.Step();
    const std::vector<int> listed{20002, 20007, 20001, 23001, 25001};
    ASSERT_EQ(GridIds(prepare), listed);

    struct Case {
        const char* name;
        std::function<EqUiItem*()> lookUp;
        int id;
        bool movesFirst;
    };
    // The quick weapon comes last because its look-up changes the grid. The two before it are
    // thereby checked against the order as listed.
    const Case cases[] = {
        {"newer armour", [&] { return prepare->GetNewerArmorEqUiItem(); }, GameConfig::initNewerArmorId, false},
        {"newer sub-weapon", [&] { return prepare->GetNewerSubWeaponEqUiItem(); }, GameConfig::initNewerSubWeaponId, false},
        {"quick weapon", [&] { return prepare->GetFirstQuickWeaponEqUiItem(); }, GameConfig::firstQuickWeaponIdInC1L12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EqUiItem* cell = c.lookUp();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->eqData->itemId, c.id);
        // Both sides are truth values: the piece must be in front when it is meant to move, and
        // must not be in front otherwise.
        EXPECT_EQ(GridIds(prepare).front() == c.id, c.movesFirst);
    }
    // 20007 has gone from second place to first, and the others keep their order behind it.
    EXPECT_EQ(GridIds(prepare), (std::vector<int>{20007, 20002, 20001, 23001, 25001}));
    ASSERT_TRUE(PressCell(prepare, quick->userItem->uuId)) << "the moved cell is pressed where it now is";
    Drop(prepare);

    auto* enhance = MakeBoard<EqDisplayBoardForEqEnhancePage>();
    // The first sword is at level 1 and would be listed behind 20002 at 30 and 20007 at 20, so its
    // place in front comes from the look-up.
    EqUiItem* sword = enhance->GetNewerSwordEqUiItemForTutorial();
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Uuid(), FirstSword()->uuId);
    EXPECT_EQ(GridIds(enhance).front(), GameConfig::initNewerWeaponId);

    // The quality-up board's cells are not in the base list the look-ups walk.
    auto* quality = MakeBoard<EqDisplayBoardForQualityUpPage>();
    EXPECT_EQ(quality->GetNewerArmorEqUiItem(), nullptr);
}

// ---- the picture ------------------------------------------------------------------------------

// The battle-prepare board of a new game with a few pieces of every quality gained, on a plain
// screen, written where EQBOARD_PICTURE says, else to a temporary file that is checked and
// removed.
TEST_F(Boards, APictureOfTheBoard) {
    // The result is null where no software renderer can be had, and the test is then skipped, not
    // failed.
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    // The levels fall from 40 to 1 in the order of gaining and no two are equal, so the grid shows
    // the gained pieces in the order written here.
    Gain(20005, 40);  // SSP
    auto armour = Gain(23033, 32);
    Gain(20023, 26);
    auto sub = Gain(25004, 21);
    Gain(20052, 18);
    Gain(23012, 15);
    Gain(20031, 12);
    Gain(25012, 9);
    Gain(23021, 6);
    Gain(20006, 3);  // N
    Gain(23045, 2);
    Gain(25011, 1);
    // With an armour and a sub-weapon put on beside the worn sword, the picture has a marked cell
    // of each type.
    EqSvr::instance().ChangeWearingEqByUserItem(armour);
    EqSvr::instance().ChangeWearingEqByUserItem(sub);

    using platform::UiFactory;
    platform::GameObject* bg = UiFactory::FullScreen(screen, "backdrop");
    UiFactory::AddImage(bg, "", {0.17f, 0.15f, 0.2f, 1});
    platform::GameObject* header = UiFactory::Node(screen, "header", {0, 400}, {690, 330});
    UiFactory::AddPanel(header, {0.98f, 0.95f, 0.88f, 1});
    UiFactory::AddText(UiFactory::Node(header, "title", {0, 90}, {600, 70}), "出战准备", 46, {0.35f, 0.22f, 0.1f, 1});
    UiFactory::AddText(UiFactory::Node(header, "stage", {0, 10}, {600, 50}), "第一章 1-1", 32, {0.45f, 0.3f, 0.15f, 1});
    UiFactory::AddText(UiFactory::Node(header, "hint", {0, -70}, {600, 50}), "点击装备即可穿戴", 28, {0.5f, 0.42f, 0.32f, 1});
    auto* board = MakeBoard<EqDisplayBoardForBattlePrepare>();
    ASSERT_TRUE(board);
    // Half a second of frames runs before the picture is taken.
    host.RunSeconds(0.5);

    const char* env = std::getenv("EQBOARD_PICTURE");
    // An empty variable counts as unset. The process id in the temporary name keeps test runs at
    // the same time from writing to one file.
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("eqboard-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    // The pixels are read back from the file, so the checks cover what was saved and not only what
    // was drawn.
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    // A blank or flat picture would have only a few colours. The check is deliberately loose and
    // does not compare the drawing with a reference.
    std::set<uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 50u);
    // A picture asked for through the variable is kept; only the temporary one is removed.
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
