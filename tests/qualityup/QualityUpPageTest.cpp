// The quality-up tag of the equipment tab: picking the target and its materials on the board,
// the confirmation for rare materials, the success window and the returned enhance materials,
// all pressed by path in the whole game at home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../enhance/EnhanceFixture.h"
#include "data/svr/ItemSvr.h"
#include "foundation/EnumExpond.h"
#include "home/common/CommonGetItemDataPage.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/equipment/NewEqQualityUpPage.h"
#include "home/main/CommonConfirmWindow.h"
#include "platform/input/PointerDriver.h"
#include "platform/render/RenderSystem.h"

namespace game::test {
namespace {

// Drives the whole game through EnhanceFixture: a test gains pieces, opens the quality-up tag,
// presses cells by scene path and reads the result from page fields, windows and item records. The
// helpers look their objects up afresh on each call, because cells and windows come and go between
// presses. A run has a fixed order: target, materials, confirm button, the prompt if a rare
// material is used, the success window and, after that one closes, the returned materials. Tests
// that loop over cases leave by the bottom bar, so that the next case opens the tab anew.
constexpr const char* kQPage = "HomeUi/EqPage/NewEqQualityUpPage";
constexpr const char* kLayer1 = "MainMgr/WindowMgr/layer1/";
constexpr const char* kSuccess = "MainMgr/WindowMgr/layer1/EqQualityUpSuccessWindow";
constexpr const char* kConfirm = "MainMgr/WindowMgr/layer1/ConfirmQualityUpWindow";

class QualityUpPage : public EnhanceFixture {
protected:
    // The equipment tab on its quality-up tag.
    bool OpenQualityUp() {
        // The second press is tried only if the tab opened. The button's index 1 is the same tag
        // that curTagIndex reports as 1 in the pre-select test.
        if (!OpenEqTab() || !host.Click(std::string(kPage) + "/tagUnSelectBtn_1")) return false;
        host.Step(2);
        // The first visit explains the page; the explanation closes on a press.
        const std::string info = std::string(kQPage) + "/UiTips/uiTips/clickToCloseBtn";
        // Pressed only while the explanation is up; on a later visit the same point would hit
        // whatever the page has there.
        if (Shown(info)) {
            platform::PointerDriver::ClickAt({20, 667});  // beside the explanation's panel
            host.Step(2);
        }
        // Fails if the explanation is still open, so a test stops here and not at a board press
        // that never reached its cell.
        return QPage() && QPage()->GetGameObject()->ActiveInHierarchy() && !Shown(info);
    }
    // Null when the object or its component is missing. SlotUuid and ConfirmInteractable use the
    // result unchecked, so call them only after OpenQualityUp has returned true.
    static NewEqQualityUpPage* QPage() {
        platform::GameObject* go = Find(kQPage);
        return go ? go->GetComponent<NewEqQualityUpPage>() : nullptr;
    }
    // Cells are named by uuid and not by item id, so two swords of id 20001 are still two separate
    // cells.
    static std::string BoardCell(int uuid) {
        return std::string(kQPage) + "/EqDisplayBoardForQualityUpPage/scrollView/EqItemContainer/EqUiItem_" + std::to_string(uuid);
    }
    // A cell already being destroyed counts as gone, even if the lookup by path still finds it.
    static EqUiItemForQualityUp* CellOf(int uuid) {
        platform::GameObject* go = Find(BoardCell(uuid));
        return go && !go->IsDestroying() ? go->GetComponent<EqUiItemForQualityUp>() : nullptr;
    }
    // Also false when there is no such cell. A test that must know the piece is listed has to read
    // CellOf as well.
    static bool Locked(int uuid) {
        EqUiItemForQualityUp* c = CellOf(uuid);
        return c && c->beLockMask && c->beLockMask->ActiveSelf();
    }
    // The same press serves both roles: with no target chosen the piece becomes the target,
    // afterwards it goes in as a material.
    bool PickOnBoard(const std::shared_ptr<EqUserItem>& piece) {
        return host.Click(BoardCell(piece->uuId));
    }
    bool PressCentre(const std::string& child) { return host.Click(std::string(kQPage) + "/panel/centerEqUiItemContainer/" + child); }
    bool PressConfirm() { return host.Click(std::string(kQPage) + "/panel/confirmBtn"); }
    // Gives -1 for an empty slot, whether the slot, its data or its user item is null. The index
    // must lie within centerEqUiItemsForMaterial.
    static int SlotUuid(size_t i) {
        auto* slot = QPage()->centerEqUiItemsForMaterial[i].Get();
        return slot && slot->eqData && slot->eqData->userItem ? slot->eqData->userItem->uuId : -1;
    }
    // Visible and pressable differ here: the button shows once a target is picked, but is
    // interactable only when both material slots are filled.
    static bool ConfirmInteractable() { return QPage()->confirmBtn->interactable; }
    static EqQualityUpSuccessWindow* Success() {
        platform::GameObject* go = Find(kSuccess);
        return go && !go->IsDestroying() ? go->GetComponent<EqQualityUpSuccessWindow>() : nullptr;
    }
    static bool ConfirmShown() {
        platform::GameObject* go = Find(kConfirm);
        return go && !go->IsDestroying();
    }
    // Stricter than Success(): an inactive page counts as absent too.
    static CommonGetItemDataPage* ItemsPage() {
        platform::GameObject* go = Find(std::string(kLayer1) + "CommonGetItemDataPage");
        return go && !go->IsDestroying() && go->ActiveSelf() ? go->GetComponent<CommonGetItemDataPage>() : nullptr;
    }
    // Picks the target and its materials, in order, and confirms.
    void PickAndConfirm(const std::vector<std::shared_ptr<EqUserItem>>& pieces) {
        // A failed ASSERT returns from this helper only and the calling test runs on, so callers
        // assert the window they need before reading it.
        ASSERT_TRUE(OpenQualityUp());
        // The first piece must be the target, since the page reads the first pick that way.
        for (const auto& p : pieces) ASSERT_TRUE(PickOnBoard(p)) << p->uuId;
        // Holds only with every slot filled, so the list needs the target and two fitting
        // materials.
        ASSERT_TRUE(ConfirmInteractable());
        ASSERT_TRUE(PressConfirm());
        host.RunSeconds(0.4);
    }
    void CloseSuccess() {
        ASSERT_TRUE(host.Click(std::string(kSuccess) + "/body/closeBtn"));
        host.RunSeconds(0.4);
    }
    void Picture(const char* env, const char* name) {
        auto rs = platform::RenderSystem::CreateOffscreen();
        // The skip also returns from this helper alone: the test is marked skipped, but its
        // remaining presses still run.
        if (!rs) GTEST_SKIP() << "no software renderer";
        const char* to = std::getenv(env);
        // A path given in the environment variable keeps the picture. Otherwise it goes to the
        // temporary directory, with the process id in its name so that parallel runs do not
        // overwrite each other, and is removed at the end.
        const std::string file = to && *to ? std::string(to)
                                           : (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".png")).string();
        ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
        EXPECT_EQ(w, 750);
        // A blank or single-coloured frame has very few distinct pixel values, so more than 20
        // shows that something was drawn.
        EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 20u);
        if (!to || !*to) std::filesystem::remove(file);
    }
};

// An SR target takes two materials of its own sub-type: an SR in slot 0 and an R in slot 1. Each
// step starts from the picks the step before left, so the steps cannot be reordered.
TEST_F(QualityUpPage, AnSrTargetFillsItsSlotsByQualityReplacesAndLocksWhatCannotServe) {
    auto target = Gain(20002, 1);   // SR sword
    // Same item id as the target; only the uuid tells them apart, and this one must stay free to
    // pick.
    auto srSword = Gain(20002, 1);
    auto rSwordA = Gain(20001, 1);
    auto rSwordB = Gain(20001, 1);
    auto rStaff = Gain(20021, 1);   // a weapon of another sub-type
    auto srArmour = Gain(23012, 1);
    ASSERT_TRUE(OpenQualityUp());
    NewEqQualityUpPage* page = QPage();
    EXPECT_TRUE(Shown(std::string(kQPage) + "/panel/tips"));
    EXPECT_FALSE(Shown(std::string(kQPage) + "/panel/confirmBtn"));

    ASSERT_TRUE(PickOnBoard(target));
    EXPECT_FALSE(Shown(std::string(kQPage) + "/panel/tips"));
    EXPECT_TRUE(Shown(std::string(kQPage) + "/panel/centerEqUiItemContainer/centerEqUiItemsForMaterial_0"));
    EXPECT_TRUE(Shown(std::string(kQPage) + "/panel/centerEqUiItemContainer/centerEqUiItemsForMaterial_1"));
    // Both entries exist as soon as the target is picked and stay null until filled, so the size
    // gives the slots and not the materials chosen.
    ASSERT_EQ(page->eqDataForMaterial.size(), 2u);
    EXPECT_TRUE(Shown(std::string(kQPage) + "/panel/confirmBtn"));
    EXPECT_FALSE(ConfirmInteractable());
    // The staff is R and the armour SR, both qualities that the slots accept, so these locks must
    // come from the kind of piece.
    for (auto piece : {rStaff, srArmour}) EXPECT_TRUE(Locked(piece->uuId)) << piece->uuId;
    for (auto piece : {srSword, rSwordA, rSwordB}) EXPECT_FALSE(Locked(piece->uuId)) << piece->uuId;

    // An R piece takes the R slot although the SR slot before it is empty.
    ASSERT_TRUE(PickOnBoard(rSwordA));
    // The slot is chosen by quality; filling the first empty one would have put the R sword here.
    EXPECT_EQ(SlotUuid(0), -1);
    EXPECT_EQ(SlotUuid(1), rSwordA->uuId);
    // A second R piece replaces it, and the first one's cell is free again.
    ASSERT_TRUE(PickOnBoard(rSwordB));
    EXPECT_EQ(SlotUuid(1), rSwordB->uuId);
    // Being replaced must undo both signs of a pick: the cell takes presses again and its
    // selection mark goes.
    EXPECT_TRUE(CellOf(rSwordA->uuId)->canClick);
    EXPECT_FALSE(CellOf(rSwordA->uuId)->beSelectMask->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ConfirmInteractable());
    ASSERT_TRUE(PickOnBoard(srSword));
    EXPECT_EQ(SlotUuid(0), srSword->uuId);
    EXPECT_TRUE(ConfirmInteractable());

    // Pressing a filled slot gives its piece back.
    ASSERT_TRUE(PressCentre("centerEqUiItemsForMaterial_0"));
    EXPECT_EQ(SlotUuid(0), -1);
    EXPECT_EQ(page->eqDataForMaterial[0], nullptr);
    EXPECT_TRUE(CellOf(srSword->uuId)->canClick);
    EXPECT_FALSE(ConfirmInteractable());

    // Pressing the target lets everything go and unlocks the board.
    ASSERT_TRUE(PressCentre("selectToQualityUpEqUiItem"));
    EXPECT_EQ(page->curSelectingEq, nullptr);
    EXPECT_TRUE(Shown(std::string(kQPage) + "/panel/tips"));
    EXPECT_FALSE(Shown(std::string(kQPage) + "/panel/centerEqUiItemContainer"));
    EXPECT_FALSE(Shown(std::string(kQPage) + "/panel/confirmBtn"));
    // The second R sword still lay in slot 1 when the target was pressed, so it checks that held
    // materials are released, while the other two check that the locks go.
    for (auto piece : {rStaff, srArmour, rSwordB}) {
        EXPECT_FALSE(Locked(piece->uuId)) << piece->uuId;
        EXPECT_TRUE(CellOf(piece->uuId)->canClick) << piece->uuId;
    }
}

TEST_F(QualityUpPage, OnlyAMaterialOfSrOrBetterAsksFirst) {
    struct Case {
        const char* name;
        int target, material0, material1;
        bool asks;
        // Read only when asks is true; the first case has false here and still runs.
        bool agree;
    };
    const Case cases[] = {
        {"R target, two R materials: at once", 20001, 20001, 20001, false, false},
        {"SR target, an SR material: asks, refused", 20002, 20002, 20001, true, false},
        {"SR target, an SR material: asks, agreed", 20002, 20002, 20001, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = Gain(c.target, 1);
        auto m0 = Gain(c.material0, 1);
        auto m1 = Gain(c.material1, 1);
        // Copied now because the quality-up changes this same record in place.
        const int before = target->itemId;
        PickAndConfirm({target, m0, m1});
        EXPECT_EQ(ConfirmShown(), c.asks);
        if (c.asks) {
            ASSERT_TRUE(host.Click(std::string(kConfirm) + (c.agree ? "/body/agreeBtn" : "/body/refuseBtn")));
            host.RunSeconds(0.4);
            EXPECT_FALSE(ConfirmShown());
        }
        // Without a prompt the quality-up runs at once; with one it runs only if agreed. The three
        // cases give true, false, true.
        const bool ran = !c.asks || c.agree;
        // One quality higher is the next item id: 20001 becomes 20002, and 20002 becomes 20003.
        EXPECT_EQ(target->itemId, ran ? before + 1 : before);
        EXPECT_EQ(Success() != nullptr, ran);
        if (ran) {
            CloseSuccess();
            EXPECT_EQ(QPage()->curSelectingEq, nullptr) << "the picks are cleared after a quality-up";
        } else {
            EXPECT_EQ(QPage()->curSelectingEq->userItem->uuId, target->uuId) << "a refusal keeps the picks";
        }
        // The refused case still holds its picks. The next case must start without a target, or
        // its first press would count as a material.
        ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    }
}

TEST_F(QualityUpPage, AnRPieceAtLevelThirtyShowsItsRisingPropertiesAndTheLevelCapFortyToSixty) {
    auto target = Gain(20001, 30);
    PickAndConfirm({target, Gain(20001, 1), Gain(20001, 1)});
    EqQualityUpSuccessWindow* w = Success();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->oldMaxLevel, 40);
    EXPECT_EQ(w->newMaxLevel, 60);
    int rising = 0;
    // The two lists run in parallel, so index i is the same property before and after.
    for (size_t i = 0; i < w->oldEqPropertyDataList.size(); ++i) rising += w->newEqPropertyDataList[i].value > w->oldEqPropertyDataList[i].value;
    ASSERT_GT(rising, 0);
    // If all of them rose, the rule that unchanged properties get no row would go untested.
    ASSERT_LT(rising, static_cast<int>(w->oldEqPropertyDataList.size())) << "a sword has properties that do not rise";
    // Rising properties take the first rows, the level cap the next, and the rest stay hidden.
    // With two rising, rows 0 and 1 are properties, row 2 is the cap and row 3 is off.
    for (int i = 0; i < 4; ++i) {
        auto* row = w->propertyItemList[i].Get();
        SCOPED_TRACE(i);
        if (i < rising) {
            EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
            EXPECT_NE(row->nameText->text, "等级上限");
            // Compared as numbers, because as text "9" would sort after "10".
            EXPECT_LT(std::stof(row->oldValueText->text), std::stof(row->newValueText->text));
        } else if (i == rising) {
            EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
            EXPECT_EQ(row->nameText->text, "等级上限");
            EXPECT_EQ(row->oldValueText->text, "40");
            EXPECT_EQ(row->newValueText->text, "60");
        } else {
            EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
        }
    }
    EXPECT_EQ(w->skillText->text, "Lv.2");
    EXPECT_EQ(target->level, 30) << "the level is kept";
}

TEST_F(QualityUpPage, TheReturnedMaterialsPageFollowsOnlyEnhancedMaterials) {
    // Level 1 has had no enhancement to give back; level 5 has.
    for (int level : {1, 5}) {
        SCOPED_TRACE(level);
        auto target = Gain(20001, 1);
        auto enhanced = Gain(20001, level);
        // Worked out before the confirm, because the quality-up consumes this piece.
        const auto refund = EqSvr::instance().GetRecastGetRes(*EqSvr::instance().GetEqDataByUserItem(enhanced));
        PickAndConfirm({target, enhanced, Gain(20001, 1)});
        ASSERT_NE(Success(), nullptr);
        EXPECT_EQ(ItemsPage(), nullptr) << "not before the success window closes";
        CloseSuccess();
        CommonGetItemDataPage* items = ItemsPage();
        if (level == 1) {
            EXPECT_EQ(items, nullptr);
        } else {
            ASSERT_NE(items, nullptr);
            EXPECT_EQ(items->titleText->text, "强化材料归还");
            // The size is asserted first, as the loop indexes both lists by the refund's length.
            ASSERT_EQ(items->getItemList.size(), refund.size());
            for (size_t i = 0; i < refund.size(); ++i) {
                EXPECT_EQ(items->getItemList[i].itemId, refund[i].itemId);
                EXPECT_EQ(items->getItemList[i].num, refund[i].num);
            }
            items->OnFullScreenBtnClick();
            // Lets the page go before the bottom bar is pressed.
            host.RunSeconds(0.5);
        }
        ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    }
}

TEST_F(QualityUpPage, AnSrPieceRisesThroughThePageAndTheSaveFilesSayWhatHappened) {
    auto target = Gain(20002, 12);
    auto srMaterial = Gain(20002, 5);
    auto rMaterial = Gain(20001, 1);
    // Taken after the pieces are gained, so the later difference comes from the quality-up alone.
    const int coinBefore = ItemSvr::instance().GetUserOwnItemNumById(ItemIdEnum::Coin);
    const auto refund = EqSvr::instance().GetRecastGetRes(*EqSvr::instance().GetEqDataByUserItem(srMaterial));
    const int soundsBefore = Sounds("Audio/Effect/quality_up");
    PickAndConfirm({target, srMaterial, rMaterial});
    ASSERT_TRUE(ConfirmShown());
    ASSERT_TRUE(host.Click(std::string(kConfirm) + "/body/agreeBtn"));
    host.RunSeconds(0.4);
    ASSERT_NE(Success(), nullptr);
    EXPECT_EQ(Sounds("Audio/Effect/quality_up"), soundsBefore + 1);
    // The board is listed afresh: the materials are gone, the target shows its new quality.
    EXPECT_EQ(CellOf(srMaterial->uuId), nullptr);
    // The shared pointers held by the test keep the consumed records readable, so their uuids can
    // still be looked up.
    EXPECT_EQ(CellOf(rMaterial->uuId), nullptr);
    ASSERT_NE(CellOf(target->uuId), nullptr);
    EXPECT_EQ(CellOf(target->uuId)->eqData->itemId, 20003);
    CloseSuccess();
    ASSERT_NE(ItemsPage(), nullptr);
    int coinBack = 0;
    // Adds up the coin entries however many there are; other materials add 0.
    for (const auto& item : refund) coinBack += item.itemId == ItemIdEnum::Coin ? item.num : 0;
    // The balance moves by exactly the refund, so the quality-up itself charges no coins.
    EXPECT_EQ(ItemSvr::instance().GetUserOwnItemNumById(ItemIdEnum::Coin), coinBefore + coinBack);

    // A fresh load of the saved inventory: the target raised with its level kept, the materials gone.
    ItemSvr::ResetInstance();
    ItemSvr::instance().Init();
    // The uuid is the link between the two: target still points to the record from before the
    // reset, so the checks must read reloaded.
    auto reloaded = ItemSvr::instance().GetEqUserItemByUUidUnSafe(target->uuId);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->itemId, 20003);
    EXPECT_EQ(reloaded->quality, QualityEnum::SSR);
    EXPECT_EQ(reloaded->level, 12);
    EXPECT_FALSE(ItemSvr::instance().GetEqUserItemByUUidUnSafe(srMaterial->uuId));
    EXPECT_FALSE(ItemSvr::instance().GetEqUserItemByUUidUnSafe(rMaterial->uuId));
    EXPECT_EQ(ItemSvr::instance().GetUserOwnItemNumById(ItemIdEnum::Coin), coinBefore + coinBack);
}

TEST_F(QualityUpPage, TheEnhancePanelsWayHerePicksAnRPieceAndNothingForAnN) {
    struct Case {
        int id;
        bool picked;
    };
    for (const Case c : {Case{20001, true}, Case{20000, false}}) {
        SCOPED_TRACE(c.id);
        // Each piece is gained at the level cap of its own quality.
        auto piece = Gain(c.id, EnumExpond::GetEqMaxLevel(static_cast<QualityEnum>(c.id == 20001 ? 2 : 1)));
        // Must be set before the tab opens, since the page reads it on opening.
        EqSvr::instance().SetQualityUpPagePreSelectEqUuid(piece->uuId);
        ASSERT_TRUE(OpenEqTab());
        // No tag is pressed in this test, so the stored uuid alone brings up the quality-up tag,
        // for the N piece as well.
        EXPECT_EQ(Page()->curTagIndex, 1);
        // The request is used up on opening, with -1 for none; left in place, it would steer the
        // next visit too.
        EXPECT_EQ(EqSvr::instance().GetQualityUpPagePreSelectEqUuid(), -1);
        NewEqQualityUpPage* page = QPage();
        if (c.picked) {
            ASSERT_NE(page->curSelectingEq, nullptr);
            EXPECT_EQ(page->curSelectingEq->userItem->uuId, piece->uuId);
        } else {
            EXPECT_EQ(page->curSelectingEq, nullptr);
        }
        ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    }
}

TEST_F(QualityUpPage, PicturesOfThePageAndTheSuccessWindow) {
    auto target = Gain(20002, 20);
    auto srMaterial = Gain(20002, 1);
    // Extra pieces of several kinds, so that the picture shows a filled board with locked cells
    // among them.
    for (int id : {20001, 20001, 20021, 23012, 23011, 20008, 25002}) Gain(id, 3);
    auto rMaterial = Gain(20001, 1);
    ASSERT_TRUE(OpenQualityUp());
    for (auto p : {target, srMaterial, rMaterial}) ASSERT_TRUE(PickOnBoard(p));
    host.RunSeconds(0.5);
    Picture("QUALITYUP_PICTURE", "qualityup");
    ASSERT_TRUE(PressConfirm());
    host.RunSeconds(0.4);
    ASSERT_TRUE(host.Click(std::string(kConfirm) + "/body/agreeBtn"));
    host.RunSeconds(0.6);
    Picture("QUALITYUP_SUCCESS_PICTURE", "qualityup_success");
}

}  // namespace
}  // namespace game::test
