/*
 * Leads the player from a won battle to an accepted entrust task in eight steps, Step2 to Step9,
 * each leading on to the next. The first two show over the paused battle and wait for a press on
 * the full-screen button; from Step4 on, a copied control is laid over the real one, and its press
 * runs the real action before moving on. The window opened in Step5 is kept in entrustTaskWindow,
 * from which the later steps read their tags and rows, so the order of the steps is fixed. A
 * resumed lesson enters at Step4.
 */
#include "tutorial/TutorialC2L1.h"

#include "battle/hero/HeroMain.h"
#include "data/config/LevelConfig.h"
#include "data/svr/TutorialSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AnalysisMgr.h"
#include "framework/DelayUtil.h"
#include "framework/MainMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/main/ActivityPage.h"
#include "home/main/MainPage.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialLayOver.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/TutorialTemplateKit.h"

namespace game {

namespace {

// The listener left on the prepare page's start button outlives the tutorial.
int kEntrust9Owner = 0;

void SetShown(const platform::Ref<platform::GameObject>& go, bool shown) {
    if (platform::GameObject* g = go.Get()) g->SetActive(shown);
}

void FingerOn(const platform::Component* copy, platform::Vec3 offset = {}) {
    if (copy) TutorialMgr::instance().ShowBtnClickTipsLight(TutorialLayOver::Centre(copy->GetTransform()), offset);
}

// The copy's one listener: the step's own.
void ListenOnly(platform::Button* btn, const void* owner, std::function<void()> fn) {
    if (!btn) return;
    // Takes off every owner's listeners, so use it on copies only: on a real button it would also
    // remove the page's own handler. The owner then keys the new listener.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener(std::move(fn), owner);
}

}  // namespace

void TutorialC2L1::StartTutorial(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    // Kept until a win: a lost attempt is followed by another one to take over.
    OnSceneSwitch([this](SceneEnum scene) {
        if (scene != SceneEnum::Game) return;
        DelayUtil::DelayToDo(this, 0.1f, [this] { TakeOverBattle([this] { OnWin(); }); });
    });
}

void TutorialC2L1::ResumeAfterWonBattle(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    // The next-frame queue belongs to the time manager and is not tied to this object, so the
    // callback holds a Ref and is skipped if the tutorial is gone.
    platform::Ref<TutorialC2L1> self(this);
    // After the home page has been built, as when coming home from the battle.
    if (TimeMgr::instance)
        TimeMgr::instance->NextFrameDoNoPause([self] {
            if (TutorialC2L1* t = self.Get()) t->Step4();
        });
}

// Dropping the battle subscription first matters twice: no further battle is taken over, and Step3
// can later subscribe for the home scene.
void TutorialC2L1::OnWin() {
    StopSceneSwitch();
    DelayUtil::DelayToDo(this, 1, [this] {
        // The pause lasts through Step2 and Step3 and is undone by ResumeGame in Step3's press.
        if (MainMgr::instance) MainMgr::instance->PauseGame();
        Report(&AnalysisMgr::TutorialEntrustEvent1);
        if (HeroMain::instance) HeroMain::instance->StopMoveAndStandForTutorial();
        Step2();
    });
}

void TutorialC2L1::Step2() {
    SetShown(step2, true);
    BindFullScreenBtnClickAndShow([this] {
        SetShown(step2, false);
        Step3();
    });
}

void TutorialC2L1::Step3() {
    Report(&AnalysisMgr::TutorialEntrustEvent2);
    SetShown(step3, true);
    BindFullScreenBtnClickAndShow([this] {
        HideMask();
        if (MainMgr::instance) {
            MainMgr::instance->ResumeGame();
            MainMgr::instance->GoHome(nullptr);
        }
        // step3 stays over the cover until home is reached.
        OnSceneSwitch([this](SceneEnum scene) {
            if (scene != SceneEnum::Home) return;
            StopSceneSwitch();
            SetShown(step3, false);
            platform::Ref<TutorialC2L1> self(this);
            if (TimeMgr::instance)
                TimeMgr::instance->NextFrameDoNoPause([self] {
                    if (TutorialC2L1* t = self.Get()) t->Step4();
                });
        });
    });
}

void TutorialC2L1::Step4() {
    ShowMask(0.7f);
    Report(&AnalysisMgr::TutorialEntrustEvent3);
    SetShown(step4, true);
    platform::Button* copy = step4ActivityBtn.Get();
    if (!copy) return;
    if (MainPage* main = MainPage::instance)
        TutorialLayOver::Over(copy->GetGameObject(), main->bottomBtnList[MainPageBottomPageIndex::ACTIVITY_PAGE].Get());
    FingerOn(copy, {0, 0.5f, 0});
    ListenOnly(copy, this, [this] {
        // The page is switched first because Step5 asks for ActivityPage::instance 0.1 s later.
        if (MainPage::instance) MainPage::instance->ShowPage(MainPageBottomPageIndex::ACTIVITY_PAGE);
        TutorialMgr::instance().HideBtnClickTipsLight();
        HideMask();
        SetShown(step4, false);
        Step5();
    });
}

void TutorialC2L1::Step5() {
    // Step4's press has just hidden the mask, so it is raised again. The listener is bound before
    // the panel appears 0.1 s later, so the copy works as soon as it can be seen.
    ShowMask(0.7f);
    ListenOnly(step5EntrustBtn.Get(), this, [this] {
        // Opened here rather than through the activity page's button: no unlock check.
        entrustTaskWindow = WindowMgr::instance ? WindowMgr::instance->Show<EntrustTaskWindow>(false) : nullptr;
        SetShown(step5, false);
        Step6();
        Report(&AnalysisMgr::TutorialEntrustEvent4);
    });
    DelayUtil::DelayToDo(this, 0.1f, [this] {
        if (platform::Button* copy = step5EntrustBtn.Get(); copy && ActivityPage::instance)
            TutorialLayOver::Over(copy->GetGameObject(), ActivityPage::instance->entrustTaskBtn.Get());
        SetShown(step5, true);
    });
}

void TutorialC2L1::Step6() {
    // Waits 0.3 s rather than the 0.1 s of Step5, as the window has only just been shown when this
    // runs.
    DelayUtil::DelayToDo(this, 0.3f, [this] {
        SetShown(step6, true);
        platform::Button* copy = step6UnReceiveBtn.Get();
        if (!copy) return;
        // Over the window's offered tag wherever the screen's shape has put it.
        if (EntrustTaskWindow* w = entrustTaskWindow.Get()) TutorialLayOver::Over(copy->GetGameObject(), w->unSelectTagList[1].Get());
        FingerOn(copy);
        ListenOnly(copy, this, [this] {
            TutorialMgr::instance().HideBtnClickTipsLight();
            SetShown(step6, false);
            // The real tag is clicked before Step7, which looks in that list for a row to copy.
            if (EntrustTaskWindow* w = entrustTaskWindow.Get()) w->ClickEntrustUnReceiveTagForTutorial();
            Step7();
            Report(&AnalysisMgr::TutorialEntrustEvent5);
        });
    });
}

// Builds the copy from the window's own template, for either row type that has entrustTaskData and
// UpdateData. The real row's parent is laid out at once, because the copy takes its place from the
// real row and a pending layout would give an old position. Returns null when anything needed is
// missing, which the callers treat as having no task to show.
template <class Row>
Row* TutorialC2L1::CopyRow(const EntrustTaskWindow::TemplatePtr& prefab, Row* real, platform::GameObject* panel) {
    if (!prefab || !real || !panel) return nullptr;
    // Laid out where the window's list has put the row, even when its tab has just been shown.
    if (auto* list = real->GetTransform()->Parent(); list && list->AsRect())
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(list->AsRect());
    platform::GameObject* go = prefab->Instantiate(panel->GetTransform());
    Row* copy = go ? go->GetComponent<Row>() : nullptr;
    if (!copy) {
        // A template without the Row component would leave a stray object in the panel, so the
        // instance is destroyed.
        if (go) platform::Destroy(go);
        return nullptr;
    }
    go->SetName(real->GetGameObject()->Name());
    go->SetActive(true);
    copy->UpdateData(real->entrustTaskData, nullptr);
    // Pressing the copy must never run its own row logic.
    for (platform::Button* b : go->template GetComponentsInChildren<platform::Button>(true)) b->onClick.RemoveAllListeners();
    TutorialLayOver::Over(go, real);
    return copy;
}

void TutorialC2L1::Step7() {
    SetShown(step7, true);
    EntrustTaskWindow* w = entrustTaskWindow.Get();
    // Held as a Ref because the press comes later and the list may have destroyed the row by then;
    // the press then skips the row's own action.
    platform::Ref<EntrustWindowNotReceivedTaskItem> real = w ? w->GetFirstUnReceiveTaskItemForTutorial() : nullptr;
    auto* copy = w ? CopyRow(w->notReceivedTaskItemPrefab, real.Get(), step7.Get()) : nullptr;
    platform::Button* accept = copy ? copy->ReceiveBtn.Get() : nullptr;
    // One test covers every failure above: no window, no offered row, a failed copy or a row
    // without its button. The pass is recorded in this case too.
    if (!accept) {
        DebugLogUtil::LogError("TutorialC2L1: no offered entrust task to accept; the tutorial ends");
        EndTutorial();
        TutorialSvr::instance().RecordTutorialHasPass(chapterId, stageId);
        return;
    }
    FingerOn(accept);
    ListenOnly(accept, this, [this, real] {
        TutorialMgr::instance().HideBtnClickTipsLight();
        // Accepted on the real row before Step8, so the task can be in the received list when
        // Step9 takes its first row.
        if (EntrustWindowNotReceivedTaskItem* row = real.Get()) row->OnReceiveBtnClick();
        SetShown(step7, false);
        Step8();
        Report(&AnalysisMgr::TutorialEntrustEvent6);
    });
}

void TutorialC2L1::Step8() {
    SetShown(step8, true);
    platform::Button* copy = step8ReceivedBtn.Get();
    if (!copy) return;
    // Index 0 is the tag of accepted tasks; Step6 covers index 1, the tag of offered ones.
    if (EntrustTaskWindow* w = entrustTaskWindow.Get()) TutorialLayOver::Over(copy->GetGameObject(), w->unSelectTagList[0].Get());
    FingerOn(copy);
    ListenOnly(copy, this, [this] {
        TutorialMgr::instance().HideBtnClickTipsLight();
        if (EntrustTaskWindow* w = entrustTaskWindow.Get()) w->ClickEntrustReceivedTagForTutorial();
        SetShown(step8, false);
        Step9();
        Report(&AnalysisMgr::TutorialEntrustEvent7);
    });
}

void TutorialC2L1::Step9() {
    SetShown(step9, true);
    EntrustTaskWindow* w = entrustTaskWindow.Get();
    platform::Ref<EntrustWindowHasReceivedTaskItem> real = w ? w->GetFirstReceivedTaskItemForTutorial() : nullptr;
    auto* copy = w ? CopyRow(w->hasReceivedTaskItemPrefab, real.Get(), step9.Get()) : nullptr;
    platform::Button* go = copy ? copy->goBtn.Get() : nullptr;
    if (!go) {
        DebugLogUtil::LogError("TutorialC2L1: no accepted entrust task to go to; the tutorial ends");
        EndTutorial();
        TutorialSvr::instance().RecordTutorialHasPass(chapterId, stageId);
        return;
    }
    FingerOn(go);
    ListenOnly(go, this, [this, real] {
        // The real row acts first, since OnGoCopy waits one frame and then looks for the prepare
        // page.
        if (EntrustWindowHasReceivedTaskItem* row = real.Get()) row->OnGoBtnClick();
        OnGoCopy();
    });
}

void TutorialC2L1::OnGoCopy() {
    SetShown(step9, false);
    EndTutorial();
    TutorialSvr::instance().RecordTutorialHasPass(chapterId, stageId);
    Report(&AnalysisMgr::TutorialEntrustEvent8);
    // The tutorial is gone by then: the wait is the time manager's.
    if (!TimeMgr::instance) return;
    TimeMgr::instance->NextFrameDo([] {
        BattlePreparePageMain* page = BattlePreparePageMain::instance;
        // No page, no level yet or a main stage leaves the start button alone. Only a prepare page
        // opened for another kind of stage gets the extra report.
        if (!page || !page->levelConfig || page->levelConfig->isMainStage()) return;
        platform::Button* start = page->startBtn.Get();
        if (!start) return;
        // The key's address outlives the tutorial, and clearing it first keeps a repeated lesson
        // from reporting one press twice.
        start->onClick.RemoveListenersOf(&kEntrust9Owner);
        start->onClick.AddListener([] { Report(&AnalysisMgr::TutorialEntrustEvent9); }, &kEntrust9Owner);
    });
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::GameObject;
using platform::UiFactory;

GameObject* Panel(GameObject& root, const char* name, const char* caption, platform::Vec2 at, bool guideOnLeft = true) {
    GameObject* panel = TutorialKit::StepPanel(root, name);
    TutorialKit::Caption(panel, caption, at, guideOnLeft);
    return panel;
}

platform::Button* TabCopy(GameObject* panel, const std::string& name, const char* label) {
    platform::Button* b = TutorialKit::CopyButton(panel, name, {300, 88}, "", "Texture/entrust/tab_off");
    platform::Text* t = UiFactory::AddText(UiFactory::Node(b->GetGameObject(), "text", {0, 6}, {280, 60}), label, 32,
                                           {1, 0.96f, 0.84f, 1});
    t->raycastTarget = false;
    return b;
}

void BuildTutorialC2L1(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* t = root.AddComponent<TutorialC2L1>();
    // The panels of steps 2 and 3 hold only a caption, since the full-screen button moves them on.
    t->step2 = Panel(root, "step2", "恭喜通关！\n委托任务功能开放了", {0, -150});
    t->step3 = Panel(root, "step3", "完成委托能拿到丰厚奖励，\n回主页看看吧", {0, -150}, false);

    GameObject* s4 = Panel(root, "step4", "委托任务在活动页里", {0, -300});
    platform::Button* activity = TutorialKit::CopyButton(s4, "step4ActivityBtn", {150, 130}, "", "Texture/home/tab_bg_off");
    UiFactory::AddImage(UiFactory::Node(activity->GetGameObject(), "icon", {0, 14}, {80, 80}), "Texture/home/tab_activity_off")
        ->raycastTarget = false;
    UiFactory::AddText(UiFactory::Node(activity->GetGameObject(), "label", {0, -42}, {140, 40}), "活动", 28,
                       {0.93f, 0.63f, 0.40f, 1})
        ->raycastTarget = false;
    t->step4ActivityBtn = activity;
    t->step4 = s4;

    GameObject* s5 = Panel(root, "step5", "点击打开委托任务", {0, -60});
    t->step5EntrustBtn = TutorialKit::CopyButton(s5, "step5EntrustBtn", {520, 140}, "委托任务");
    t->step5 = s5;

    GameObject* s6 = Panel(root, "step6", "这里是可以接受的委托", {0, -330});
    t->step6UnReceiveBtn = TabCopy(s6, "step6UnReceiveBtn", "可接受");
    // A starting place for when the window cannot be read. With the other tag at -160 the centres
    // are 320 apart, which leaves 20 between two tags 300 wide.
    t->step6UnReceiveBtn->GetTransform()->AsRect()->SetAnchoredPosition({160, 422});
    t->step6 = s6;

    // Step7 and Step9 get no button here: CopyRow adds the row to the panel at run time.
    t->step7 = Panel(root, "step7", "接受第一个委托", {0, -330}, false);

    GameObject* s8 = Panel(root, "step8", "接受的委托在这里", {0, -330});
    t->step8ReceivedBtn = TabCopy(s8, "step8ReceivedBtn", "已接受");
    t->step8ReceivedBtn->GetTransform()->AsRect()->SetAnchoredPosition({-160, 422});
    t->step8 = s8;

    t->step9 = Panel(root, "step9", "点击前往，\n去完成这个委托吧", {0, -330}, false);
}

REGISTER_TEMPLATE(TutorialC2L1::kTemplatePath, true, BuildTutorialC2L1);

}  // namespace

}  // namespace game
