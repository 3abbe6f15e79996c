/*
 * Runs the stage 1-12 lesson as a chain of callbacks, where a step hands the next one to a
 * full-screen tap, a delay or a press on a copied control. The chain starts when the
 * battle-prepare page announces itself, crosses into the battle once the start copy is pressed,
 * and ends with a tap after the chest. Copies laid over the page's own controls take the presses,
 * and the code passes each press on to the real control. Step 3 leaves the restraint window for
 * step 4 to close, and step 6 leaves the real sword cell for step 7 to press.
 */
#include "tutorial/TutorialC1L12.h"

#include "data/svr/EqSvr.h"
#include "data/svr/TutorialSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AnalysisMgr.h"
#include "framework/DelayUtil.h"
#include "framework/MainMgr.h"
#include "framework/WindowMgr.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/equipment/PrepareBattleMonsterDisplay.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialLayOver.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/TutorialTemplateKit.h"

namespace game {

namespace {

// An unset or vanished panel is skipped, so the chain of steps goes on without it.
void SetShown(const platform::Ref<platform::GameObject>& go, bool shown) {
    if (platform::GameObject* g = go.Get()) g->SetActive(shown);
}

BattlePreparePageMain* Page() { return BattlePreparePageMain::instance; }

// Does nothing if the page or its first monster display is missing, so step 2 can call it without
// checks of its own.
void SetMonsterLayer(const char* layer) {
    if (BattlePreparePageMain* page = Page())
        if (PrepareBattleMonsterDisplay* display = page->GetFirstMonsterDisplayForTutorial())
            display->SetSortingLayer(layer);
}

}  // namespace

void TutorialC1L12::StartTutorial(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    // Given at once, on the home page; an owner of one keeps the one it has.
    EqSvr::instance().TryGetLightWeaponInTutorialC1L12();
    BattlePreparePageMain::showBattlePreparePageEvent.AddListener(this, "step1", [this] { Step1(); });
}

// The event is static and outlives this object, and its listener holds a bare this, so it has to
// go before the object does.
void TutorialC1L12::OnDestroy() {
    BattlePreparePageMain::showBattlePreparePageEvent.RemoveListenersOf(this);
    TutorialBase::OnDestroy();
}

void TutorialC1L12::Step1() {
    Report(&AnalysisMgr::TutorialSuppressEvent1);
    // One showing of the page is enough: without this, showing it again would start the lesson
    // over from step 1.
    BattlePreparePageMain::showBattlePreparePageEvent.RemoveListenersOf(this);
    SetShown(step1, true);
    // The mask stays on from here until the start copy is pressed.
    BindFullScreenBtnClickAndShow([this] {
        SetShown(step1, false);
        Step2();
    });
}

void TutorialC1L12::Step2() {
    Report(&AnalysisMgr::TutorialSuppressEvent2);
    SetShown(step2, true);
    // The preview is lifted for this step only; the tap below puts it back on "Game" before step 3
    // opens its window.
    SetMonsterLayer("WindowEffect");
    BindFullScreenBtnClickAndShow([this] {
        SetShown(step2, false);
        SetMonsterLayer("Game");
        Step3();
    });
}

void TutorialC1L12::Step3() {
    // Kept in a member because the window stays open through steps 3 and 4. Without a window
    // manager it is null and the captions still run.
    restrainWindow = WindowMgr::instance ? WindowMgr::instance->Show<RestraintWindow>(false) : nullptr;
    // The caption and its tap come 0.7 s after the window is asked for, so step 4 cannot be
    // reached before then.
    DelayUtil::DelayToDo(this, 0.7f, [this] {
        Report(&AnalysisMgr::TutorialSuppressEvent3);
        SetShown(step3, true);
        BindFullScreenBtnClickAndShow([this] {
            SetShown(step3, false);
            Step4();
        });
    });
}

void TutorialC1L12::Step4() {
    Report(&AnalysisMgr::TutorialSuppressEvent4);
    SetShown(step4, true);
    BindFullScreenBtnClickAndShow([this] {
        // Asked for again at the tap, since the window may never have opened or may already be
        // gone.
        if (RestraintWindow* w = restrainWindow.Get()) w->Remove();
        SetShown(step4, false);
        Step5();
    });
}

void TutorialC1L12::Step5() {
    Report(&AnalysisMgr::TutorialSuppressEvent5);
    SetShown(step5, true);
    // The callouts get their places here, from the page's real buttons; the template gives them
    // only a size and a label.
    if (BattlePreparePageMain* page = Page()) {
        TutorialLayOver::Over(step5LeftBtn.Get(), page->suppressLeftBtn.Get());
        TutorialLayOver::Over(step5RightBtn.Get(), page->suppressRightBtn.Get());
    }
    BindFullScreenBtnClickAndShow([this] {
        SetShown(step5, false);
        Step6();
    });
}

// Finds the real sword cell, dresses the copy with the same data and lays it over the real one. A
// press on the copy comes back through HandleEqUiItemBeClick.
void TutorialC1L12::Step6() {
    BattlePreparePageMain* page = Page();
    EqUiItem* real = page ? page->GetFirstQuickWeaponForTutorial() : nullptr;
    firstLightWeaponEqUiItem = real;
    if (!real) {
        // Nothing to point at: the start copy still takes the player on.
        DebugLogUtil::LogError("TutorialC1L12: no light weapon on the prepare page's board");
        // This path skips the press on the copy, so event 6 is not reported, and step 7 finds no
        // cell to click.
        DoStep7();
        return;
    }
    if (EqUiItem* copy = step6EqUiItem.Get()) {
        copy->UpdateData(real->eqData, this);
        copy->GetGameObject()->SetName("step6EqUiItem");
    }
    // The board has just moved the sword to its front; its place is read after the layout.
    DelayUtil::DelayToDo(this, 0.1f, [this] {
        SetShown(step6, true);
        EqUiItem* copy = step6EqUiItem.Get();
        if (!copy) return;
        // The copy is laid in place first, because the tip on the next line is put at the copy's
        // centre.
        TutorialLayOver::Over(copy->GetGameObject(), firstLightWeaponEqUiItem.Get());
        TutorialMgr::instance().ShowBtnClickTipsLight(TutorialLayOver::Centre(copy->GetTransform()), {});
    });
}

// The arguments are not needed: step 7 presses the real cell that step 6 remembered.
void TutorialC1L12::HandleEqUiItemBeClick(std::shared_ptr<EqData>, EqUiItem*) {
    Report(&AnalysisMgr::TutorialSuppressEvent6);
    DoStep7();
}

// Reached from the press on the sword copy, or straight from step 6 when there is no sword to
// point at.
void TutorialC1L12::DoStep7() {
    SetShown(step6, false);
    // Passes the press on to the real cell, which is what puts the sword on; the copy only shows
    // it.
    if (EqUiItem* real = firstLightWeaponEqUiItem.Get()) real->OnClick();
    SetShown(step7, true);
    platform::Button* copy = step7Btn.Get();
    if (!copy) return;
    if (BattlePreparePageMain* page = Page()) TutorialLayOver::Over(copy->GetGameObject(), page->startBtn.Get());
    TutorialMgr::instance().ShowBtnClickTipsLight(TutorialLayOver::Centre(copy->GetTransform()), {});
    // Clearing first keeps a single listener even if this step is entered twice, so one press
    // starts one battle.
    copy->onClick.RemoveListenersOf(this);
    copy->onClick.AddListener([this] { OnStartCopy(); }, this);
}

void TutorialC1L12::OnStartCopy() {
    if (platform::Button* copy = step7Btn.Get()) copy->onClick.RemoveListenersOf(this);
    TutorialMgr::instance().HideBtnClickTipsLight();
    // Registered before the real start button is pressed below, so the switch to the battle scene
    // cannot be missed.
    OnSceneSwitch([this](SceneEnum scene) {
        if (scene == SceneEnum::Game) OnBattle();
    });
    if (BattlePreparePageMain* page = Page()) page->OnStartBtnClick();
    SetShown(step7, false);
    HideMask();
    Report(&AnalysisMgr::TutorialSuppressEvent7);
}

void TutorialC1L12::OnBattle() {
    // From here a later scene change no longer leads back into this method.
    StopSceneSwitch();
    // Taken once: coming home before the win ends the tutorial unpassed, and it starts again.
    EndAtHomeUnlessWon();
    DebugLogUtil::Log("跳过胜利页面");
    DelayUtil::DelayToDo(this, 0.1f, [this] { TakeOverBattle([this] { Step8(); }); });
}

void TutorialC1L12::Step8() {
    // Two waits of 0.1 s in a row: the chest drops about 0.2 s after the win is handed over.
    DelayUtil::DelayToDo(this, 0.1f, [this] {
        DelayUtil::DelayToDo(this, 0.1f, [this] {
            Report(&AnalysisMgr::TutorialSuppressEvent8);
            DropChestThen([this] { Step9(); });
        });
    });
}

// The pass is recorded only on this last tap, so a run that stops anywhere earlier leaves the
// stage unpassed.
void TutorialC1L12::Step9() {
    SetShown(step9, true);
    BindFullScreenBtnClickAndShow([this] {
        if (MainMgr::instance) MainMgr::instance->GoHome(nullptr);
        EndTutorial();
        TutorialSvr::instance().RecordTutorialHasPass(chapterId, stageId);
    });
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::GameObject;

GameObject* Panel(GameObject& root, const char* name, const char* caption, platform::Vec2 at, bool guideOnLeft = true) {
    GameObject* panel = TutorialKit::StepPanel(root, name);
    TutorialKit::Caption(panel, caption, at, guideOnLeft);
    return panel;
}

// Builds the panels and fills the fields the steps read. There is no step 8 panel, since that step
// only waits and drops the chest.
void BuildTutorialC1L12(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* t = root.AddComponent<TutorialC1L12>();
    t->step1 = Panel(root, "step1", "武器和护甲之间有克制关系，\n用对装备，战斗更轻松！", {0, -150});
    t->step2 = Panel(root, "step2", "这里是本关的怪物，\n看看它们穿的护甲", {0, -300}, false);
    t->step3 = Panel(root, "step3", "这里写着哪种武器\n克制哪种护甲", {0, 560});
    t->step4 = Panel(root, "step4", "克制对方时伤害提高，\n被克制时伤害降低", {0, 560}, false);
    GameObject* s5 = Panel(root, "step5", "左边亮起是我方克制，\n右边亮起是被克制", {0, 220});
    t->step5LeftBtn = TutorialKit::Callout(s5, "step5LeftBtn", {190, 64}, "我方克制");
    t->step5RightBtn = TutorialKit::Callout(s5, "step5RightBtn", {190, 64}, "被克制");
    t->step5 = s5;
    GameObject* s6 = Panel(root, "step6", "送你一把疾风剑，\n换上它试试", {0, -160});
    if (GameObject* cell = platform::Templates::Instantiate(EqUiItem::kPrefabPath, s6->GetTransform())) {
        cell->SetName("step6EqUiItem");
        t->step6EqUiItem = cell->GetComponent<EqUiItem>();
    }
    t->step6 = s6;
    GameObject* s7 = Panel(root, "step7", "装备好了，\n开始战斗吧！", {0, 300});
    // This button does nothing by itself; step 7 gives it its listener and lays it over the page's
    // start button.
    t->step7Btn = TutorialKit::CopyButton(s7, "step7Btn", {320, 110}, "开始战斗", "Texture/home/start_btn");
    t->step7 = s7;
    t->step9 = Panel(root, "step9", "干得漂亮！\n记得按克制关系挑选装备", {0, -150});
}

REGISTER_TEMPLATE(TutorialC1L12::kTemplatePath, true, BuildTutorialC1L12);

}  // namespace

}  // namespace game
