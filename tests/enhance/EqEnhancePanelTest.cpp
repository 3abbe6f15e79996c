// The equipment tab and its enhance panel in the whole game at home, pressed by path: the
// panel's four states, the resource rows and their refusals, enhancing from the panel, the way
// to the quality-up tag, the redraw after a recast and the tab's gates.
#include <cmath>

#include "EnhanceFixture.h"
#include "battle/GameEffectMgr.h"
#include "battle/effect/GameEffectRoleMark.h"
#include "data/model/ModelExpond.h"
#include "foundation/ClassExpond.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/equipment/EqEnhancePage.h"
#include "home/equipment/EqRecastWindow.h"
#include "home/equipment/EqResolveWindow.h"
#include "home/equipment/NewEqQualityUpPage.h"
#include "tutorial/TutorialMgr.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/Camera.h"

namespace game::test {
namespace {

class EqEnhancePanel : public EnhanceFixture {};

TEST_F(EqEnhancePanel, OpensOnTheEnhanceTagWithNothingPickedAndPicksFromTheBoard) {
    auto sword = Gain(20002, 5);
    ASSERT_TRUE(OpenEqTab());
    EXPECT_EQ(Page()->curTagIndex, 0);
    EXPECT_TRUE(Shown(std::string(kPage) + "/tagSelectBtn_0"));
    EXPECT_FALSE(Shown(std::string(kPage) + "/tagUnSelectBtn_0"));
    EXPECT_TRUE(Shown(std::string(kEnhancePage) + "/tips"));
    EXPECT_FALSE(Shown(kPanel));
    ASSERT_EQ(EqEnhancePage::instance, Find(kEnhancePage)->GetComponent<EqEnhancePage>());

    ASSERT_TRUE(Pick(sword));
    EXPECT_FALSE(Shown(std::string(kEnhancePage) + "/tips"));
    ASSERT_TRUE(Shown(kPanel));
    EqEnhanceProperty* panel = Panel();
    ASSERT_TRUE(panel->eqData1);
    EXPECT_EQ(panel->eqData1->userItem, sword);
    EXPECT_EQ(panel->battleValueText->text, ClassExpond::ConvertUnit(ModelExpond::GetBattleValue(*panel->eqData1)));
    // The sword's one enhanceable property fills the first row; the others are hidden.
    EXPECT_TRUE(PanelShows("eqEnhanceBaseProperty_0"));
    EXPECT_NE(TextAt(std::string(kPanel) + "/eqEnhanceBaseProperty_0").find("："), std::string::npos);
    EXPECT_FALSE(PanelShows("eqEnhanceBaseProperty_1"));

    // A press on the panel's own cell puts the pick back.
    ASSERT_TRUE(host.Click(std::string(kPanel) + "/EqUiItem_" + std::to_string(sword->uuId)));
    EXPECT_TRUE(Shown(std::string(kEnhancePage) + "/tips"));
    EXPECT_FALSE(Shown(kPanel));

    // Leaving the tab drops the pick too.
    ASSERT_TRUE(Pick(sword));
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    ASSERT_TRUE(OpenEqTab());
    EXPECT_FALSE(Shown(kPanel));
}

TEST_F(EqEnhancePanel, EachPieceShowsTheStepThatFitsIt) {
    Plenty();
    struct Case {
        int id, level;
        const char* name;
        bool enhance, oneClick, breakThrough, goQuality, tip;
        const char* enhanceLabel;
        int resRows;
    };
    const std::vector<Case> cases{
        {20001, 5, "R below a cap: enhance", true, true, false, false, false, "强 化", 2},
        {20001, 20, "R at 20: break through", false, false, true, false, false, nullptr, 3},
        {20001, 40, "R at its highest level: go to quality-up", false, false, false, true, true, nullptr, 0},
        // An N piece's chain is itself alone: it never rises, so the quality-up page (which does not
        // list N pieces) would be a dead end.
        {20006, 20, "N at 20: the highest it gets", true, false, false, false, false, "已满级", 0},
        {20005, 160, "SSP at 160: the highest of all", true, false, false, false, false, "已满级", 0},
    };
    std::vector<std::shared_ptr<EqUserItem>> pieces;
    for (const Case& c : cases) pieces.push_back(Gain(c.id, c.level));
    ASSERT_TRUE(OpenEqTab());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Pick(pieces[i]));
        EXPECT_EQ(PanelShows("enhanceBtn"), c.enhance);
        EXPECT_EQ(PanelShows("oneClickEnhanceBtn"), c.oneClick);
        EXPECT_EQ(PanelShows("breakThroughBtn"), c.breakThrough);
        EXPECT_EQ(PanelShows("goEqQualityPageBtn"), c.goQuality);
        EXPECT_EQ(PanelShows("goBreakThroughTipText"), c.tip);
        if (c.enhanceLabel) EXPECT_EQ(TextAt(std::string(kPanel) + "/enhanceBtn"), c.enhanceLabel);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(PanelShows("needResItemGameObjList_" + std::to_string(row)), row < c.resRows) << row;
    }
    // With everything owned the break-through button wears the enabled sprite; "已满级" the
    // disabled one.
    ASSERT_TRUE(Pick(pieces[1]));
    EXPECT_EQ(SpriteOf("breakThroughBtn"), TexMgr::instance->enableBtnSprite);
    ASSERT_TRUE(Pick(pieces[4]));
    EXPECT_EQ(SpriteOf("enhanceBtn"), TexMgr::instance->disableBtnSprite);

    // Pressing "已满级" only clicks: the service refuses the highest level without a word.
    platform::Audio::ClearRecords();
    const size_t toasts = Toasts().size();
    ASSERT_TRUE(Press("enhanceBtn"));
    EXPECT_EQ(Level(pieces[4]), 160);
    EXPECT_EQ(Sounds(kClick), 1);
    EXPECT_EQ(Sounds(kFailClip), 0);
    EXPECT_EQ(Toasts().size(), toasts);
}

TEST_F(EqEnhancePanel, TooFewResourcesShowTheCountHeldInRedAndAreRefusedWithAToast) {
    auto sword = Gain(20001, 10);  // level 10 costs 160 coins and 54 ore
    SetOwned(ItemIdEnum::Coin, 1000);
    SetOwned(ItemIdEnum::EnhanceRes, 30);
    ASSERT_TRUE(OpenEqTab());
    ASSERT_TRUE(Pick(sword));
    EXPECT_EQ(ResRow(0), "160/1000");
    EXPECT_EQ(ResRow(1), "54/<color=red>30</color>");
    EXPECT_EQ(SpriteOf("enhanceBtn"), TexMgr::instance->disableBtnSprite);

    platform::Audio::ClearRecords();
    ASSERT_TRUE(Press("enhanceBtn"));
    EXPECT_EQ(Level(sword), 10);
    EXPECT_EQ(ToastCount("强化资源不足"), 1);
    EXPECT_EQ(Sounds(kFailClip), 1);
    EXPECT_EQ(ItemSvr::instance().GetUserOwnItemNumById(ItemIdEnum::Coin), 1000) << "nothing is taken";

    // One-click enhance is refused the same way.
    ASSERT_TRUE(Press("oneClickEnhanceBtn"));
    EXPECT_EQ(Level(sword), 10);
    EXPECT_EQ(Sounds(kFailClip), 2);

    // A due break-through without its stones: the button says so itself.
    SetOwned(ItemIdEnum::BreakThroughRes, 0);
    auto capped = Gain(20002, 20);
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    ASSERT_TRUE(OpenEqTab());
    ASSERT_TRUE(Pick(capped));
    EXPECT_EQ(ResRow(2), "30/<color=red>0</color>");
    EXPECT_EQ(SpriteOf("breakThroughBtn"), TexMgr::instance->disableBtnSprite);
    ASSERT_TRUE(Press("breakThroughBtn"));
    EXPECT_EQ(ToastCount("突破资源不足"), 1);
    EXPECT_EQ(Sounds(kFailClip), 3);
    EXPECT_EQ(Level(capped), 20);
}

TEST_F(EqEnhancePanel, AnEnhanceRedrawsThePanelAndBurstsJustBelowTheCell) {
    auto sword = Gain(20001, 3);
    SetOwned(ItemIdEnum::Coin, 1000);
    SetOwned(ItemIdEnum::EnhanceRes, 200);
    ASSERT_TRUE(OpenEqTab());
    ASSERT_TRUE(Pick(sword));
    const std::string valueBefore = Panel()->battleValueText->text;
    platform::Audio::ClearRecords();
    ASSERT_TRUE(Press("enhanceBtn"));
    EXPECT_EQ(Level(sword), 4);
    EXPECT_EQ(Panel()->eqData1->level, 4);
    EXPECT_NE(Panel()->battleValueText->text, valueBefore);
    EXPECT_EQ(ItemSvr::instance().GetUserOwnItemNumById(ItemIdEnum::Coin), 1000 - 45);
    EXPECT_EQ(ResRow(0), "59/955") << "the next level's price against what is left";
    EXPECT_EQ(Sounds(kEnhanceClip), 1);

    // The burst sits under the panel's cell, where the cell is on screen.
    ASSERT_TRUE(GameEffectMgr::instance);
    std::vector<GameEffectEnhanceEq*> bursts;
    for (auto* b : GameEffectMgr::instance->GetGameObject()->GetComponentsInChildren<GameEffectEnhanceEq>())
        if (b->GetGameObject()->ActiveInHierarchy()) bursts.push_back(b);
    ASSERT_EQ(bursts.size(), 1u);
    platform::GameObject* cell = Find(std::string(kPanel) + "/EqUiItem_" + std::to_string(sword->uuId));
    ASSERT_TRUE(cell);
    const platform::Vec3 cellPos = cell->GetTransform()->Position();
    const platform::Vec3 at = bursts[0]->GetTransform()->Position();
    EXPECT_NEAR(at.x, cellPos.x, 1e-4);
    EXPECT_NEAR(at.y, cellPos.y - (cell->GetTransform()->LocalScale().y * 0.5f + 0.1f), 1e-4);
    platform::Vec2 cellOnScreen;
    ASSERT_TRUE(platform::PointerDriver::ScreenPointOf(cell, cellOnScreen));
    const platform::Vec2 burstOnScreen = platform::Camera::Main()->WorldToScreenPoint(at);
    EXPECT_NEAR(burstOnScreen.x, cellOnScreen.x, 2);
    EXPECT_LT(std::fabs(burstOnScreen.y - cellOnScreen.y), 120) << "on the cell, not somewhere else in the world";

    // One-click enhance goes as far as the resources reach before the next cap.
    Plenty();
    ASSERT_TRUE(Press("oneClickEnhanceBtn"));
    EXPECT_EQ(Level(sword), 20);
    EXPECT_TRUE(PanelShows("breakThroughBtn"));
}

TEST_F(EqEnhancePanel, GoingToQualityUpLandsOnTagOneAndLaterOpeningsOnTagZero) {
    auto sword = Gain(20001, 40);
    ASSERT_TRUE(OpenEqTab());
    ASSERT_TRUE(Pick(sword));
    ASSERT_TRUE(Press("goEqQualityPageBtn"));
    EXPECT_EQ(MainPage::instance->bottomBtnCurIndex, 3);
    EXPECT_EQ(Page()->curTagIndex, 1);
    EXPECT_TRUE(Shown(std::string(kPage) + "/NewEqQualityUpPage"));
    EXPECT_FALSE(Shown(kEnhancePage));
    EXPECT_TRUE(Shown(std::string(kPage) + "/tagSelectBtn_1"));
    EXPECT_EQ(EqSvr::instance().GetQualityUpPagePreSelectEqUuid(), -1) << "taken up by the quality-up page";

    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    ASSERT_TRUE(OpenEqTab());
    EXPECT_EQ(Page()->curTagIndex, 0);
    EXPECT_TRUE(Shown(kEnhancePage));
    // And the tags switch by hand.
    ASSERT_TRUE(host.Click(std::string(kPage) + "/tagUnSelectBtn_1"));
    EXPECT_EQ(Page()->curTagIndex, 1);
    ASSERT_TRUE(host.Click(std::string(kPage) + "/tagUnSelectBtn_0"));
    EXPECT_EQ(Page()->curTagIndex, 0);
}

TEST_F(EqEnhancePanel, WhileQualityUpIsLockedAPendingPreselectionToastsAtEveryOpening) {
    GoHomeAt(1, 9);  // 1-8 cleared: recast open, quality-up not yet
    auto sword = Gain(20001, 40);
    ASSERT_TRUE(OpenEqTab());
    ASSERT_TRUE(Pick(sword));
    ASSERT_TRUE(Press("goEqQualityPageBtn"));
    EXPECT_EQ(ToastCount("通关1-10解锁"), 1);
    EXPECT_EQ(Page()->curTagIndex, 0);
    EXPECT_TRUE(Shown(kEnhancePage));
    EXPECT_EQ(EqSvr::instance().GetQualityUpPagePreSelectEqUuid(), sword->uuId) << "still pending";
    for (int opening = 2; opening <= 3; ++opening) {
        ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
        ASSERT_TRUE(OpenEqTab());
        EXPECT_EQ(ToastCount("通关1-10解锁"), opening);
        EXPECT_EQ(Page()->curTagIndex, 0);
    }
    // The tag itself is behind the same gate.
    ASSERT_TRUE(host.Click(std::string(kPage) + "/tagUnSelectBtn_1"));
    EXPECT_EQ(ToastCount("通关1-10解锁"), 4);
    EXPECT_EQ(Page()->curTagIndex, 0);
}

TEST_F(EqEnhancePanel, ARecastOfThePieceShownRedrawsThePanelATenthOfASecondLater) {
    Plenty();
    auto sword = Gain(20001, 12);
    ASSERT_TRUE(OpenEqTab());
    ASSERT_TRUE(Pick(sword));
    ASSERT_EQ(Panel()->eqData1->level, 12);
    const std::string costAt12 = ResRow(0);
    auto view = EqSvr::instance().GetEqDataByUserItem(sword);
    ASSERT_TRUE(EqSvr::instance().RecastEq(view));
    host.StepWith(0.05f);
    EXPECT_EQ(Panel()->eqData1->level, 12) << "not yet";
    EXPECT_EQ(ResRow(0), costAt12);
    host.StepWith(0.06f);
    EXPECT_EQ(Panel()->eqData1->level, 1);
    EXPECT_EQ(ResRow(0), "20/" + ClassExpond::ConvertUnit(ItemSvr::instance().GetUserOwnItemNumById(ItemIdEnum::Coin)));
}

TEST_F(EqEnhancePanel, RecastAndResolveButtonsAndTheirGate) {
    struct Case {
        int stage;
        const char* button;
        const char* toast;  // the unlock hint, or null when the window opens
    };
    const std::vector<Case> cases{
        {8, "recastBtn", "通关1-8解锁"},
        {9, "recastBtn", nullptr},
        {8, "ResovleBtn", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at 1-" + std::to_string(c.stage));
        GoHomeAt(1, c.stage);
        ASSERT_TRUE(OpenEqTab());
        const int toasts = c.toast ? ToastCount(c.toast) : 0;
        ASSERT_TRUE(host.Click(std::string(kPage) + "/" + c.button));
        host.Step();
        platform::GameObject* layer = WindowMgr::instance->layer1->GetGameObject();
        WindowBase* opened = std::string(c.button) == "recastBtn" ? static_cast<WindowBase*>(layer->GetComponentInChildren<EqRecastWindow>())
                                                                 : static_cast<WindowBase*>(layer->GetComponentInChildren<EqResolveWindow>());
        if (c.toast) {
            EXPECT_EQ(ToastCount(c.toast), toasts + 1);
            EXPECT_EQ(opened, nullptr);
        } else {
            ASSERT_NE(opened, nullptr);
            opened->Close();  // the window layer outlives the scene
            host.RunSeconds(0.5);
        }
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// After a lost battle in chapter 1: a finger on the lowest worn piece, then on the confirm button
// once that piece is picked.
TEST_F(EqEnhancePanel, AfterALostBattleTheFingerLeadsToTheLowestWornPieceAndItsConfirm) {
    auto sword = Gain(20002, 5);
    EqSvr::instance().ChangeWearingEqByUserItem(sword);
    Plenty();
    GoHomeAt(1, 5);
    MainMgr::instance->lastGameResult = LastGameResult::Lose;
    ASSERT_TRUE(OpenEqTab());
    host.RunSeconds(0.2);  // the next frame of the time manager
    TutorialMgr& tutorials = TutorialMgr::instance();
    ASSERT_TRUE(tutorials.curShowingBtnClickTips.Get());
    EXPECT_EQ(tutorials.curShowingBtnClickTips->GetTransform()->Parent()->GetGameObject()->Name(), "EqUiItem_" + std::to_string(sword->uuId));
    ASSERT_TRUE(Pick(sword));
    ASSERT_TRUE(tutorials.curShowingBtnClickTips.Get());
    EXPECT_EQ(tutorials.curShowingBtnClickTips->GetTransform()->Parent(), EqEnhancePage::instance->confirmBtn->GetTransform());
}

}  // namespace
}  // namespace game::test
