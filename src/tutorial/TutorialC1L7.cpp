/*
 * Takes over battles until one is won, then goes home and walks the player through three panels
 * that hold copies of real controls laid over the originals. A press on a copy runs the action of
 * the real control and moves the lesson on, so the real page must be shown before the next step
 * looks up its parts. Short waits between steps give the pages time to lay themselves out. A
 * resumed lesson skips the battle and enters at the first panel. The last press ends the lesson
 * and leaves one listener behind on the real enhance button.
 */
#include "tutorial/TutorialC1L7.h"

#include "battle/hero/HeroMain.h"
#include "data/svr/TutorialSvr.h"
#include "framework/AnalysisMgr.h"
#include "framework/DelayUtil.h"
#include "framework/MainMgr.h"
#include "home/equipment/EqEnhancePage.h"
#include "home/equipment/EqEnhanceProperty.h"
#include "home/main/MainPage.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialLayOver.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/TutorialTemplateKit.h"

namespace game {

namespace {

// The listener the tutorial leaves on the real enhance button outlives the tutorial.
int kEnhance4Owner = 0;

// An empty or dead Ref is passed over, so a panel missing from the template does not stop the
// step.
void SetShown(const platform::Ref<platform::GameObject>& go, bool shown) {
    if (platform::GameObject* g = go.Get()) g->SetActive(shown);
}

void FingerOn(const platform::Component* copy, platform::Vec3 offset = {}) {
    if (copy) TutorialMgr::instance().ShowBtnClickTipsLight(TutorialLayOver::Centre(copy->GetTransform()), offset);
}

// Looked up again at each use, since the panel belongs to a page that may not exist yet; callers
// must accept null.
EqEnhanceProperty* Panel() {
    return EqEnhancePage::instance ? EqEnhancePage::instance->eqEnhanceProperty.Get() : nullptr;
}

}  // namespace

void TutorialC1L7::StartTutorial(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    // Kept until a win: a lost attempt is followed by another one to take over.
    OnSceneSwitch([this](SceneEnum scene) {
        // Switches to other scenes, such as home after a loss, leave the subscription in place.
        if (scene != SceneEnum::Game) return;
        DelayUtil::DelayToDo(this, 0.1f, [this] { TakeOverBattle([this] { OnWin(); }); });
    });
}

// No scene subscription is made here, so no later battle is taken over.
void TutorialC1L7::ResumeAfterWonBattle(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    Step1();
}

void TutorialC1L7::OnWin() {
    DelayUtil::DelayToDo(this, 0.1f, [] {
        // The battle may already be behind the cover's scene load.
        if (HeroMain::instance) HeroMain::instance->StopMoveAndStandForTutorial();
    });
    // Dropped before going home: the battle is won, and a later game scene must not be taken over
    // again.
    StopSceneSwitch();
    // The callback is handed to the main manager and is not tied to this object, so it carries a
    // Ref and does nothing if the tutorial has been destroyed by then.
    platform::Ref<TutorialC1L7> self(this);
    if (MainMgr::instance)
        MainMgr::instance->GoHome([self] {
            if (TutorialC1L7* t = self.Get()) t->Step1();
        });
}

void TutorialC1L7::Step1() {
    Report(&AnalysisMgr::TutorialEnhanceEvent0);
    ShowMask(0.7f);
    SetShown(step1, true);
    DelayUtil::DelayToDo(this, 0.1f, [this] {
        platform::Button* copy = step1EqPageBtn.Get();
        platform::Button* tab = MainPage::instance ? MainPage::instance->GetEnhancePageBtn() : nullptr;
        if (!copy || !tab) return;
        TutorialLayOver::Over(copy->GetGameObject(), tab);
        FingerOn(copy, {0, 0.5f, 0});
        copy->onClick.RemoveListenersOf(this);
        copy->onClick.AddListener(
            [this] {
                TutorialMgr::instance().HideBtnClickTipsLight();
                SetShown(step1, false);
                // The page is shown before Step2, which asks EqEnhancePage::instance for the sword
                // 0.1 s later.
                if (MainPage::instance) MainPage::instance->ShowPage(MainPageBottomPageIndex::EQ_PAGE);
                Step2();
                Report(&AnalysisMgr::TutorialEnhanceEvent1);
            },
            this);
    });
}

// Two waits of 0.1 s are nested: the sword is fetched after the first, and its position is read
// after the second.
void TutorialC1L7::Step2() {
    DelayUtil::DelayToDo(this, 0.1f, [this] {
        newerSwordEqUiItem = EqEnhancePage::instance ? EqEnhancePage::instance->GetNewerSwordForTutorial() : nullptr;
        // The board has moved the sword to its front: its place is known after the next layout.
        DelayUtil::DelayToDo(this, 0.1f, [this] {
            EqUiItem* real = newerSwordEqUiItem.Get();
            EqUiItem* copy = step2EqUiItem.Get();
            if (!real || !copy) {
                platform::Log::Error("TutorialC1L7: no newcomer sword on the enhance page; the tutorial ends");
                EndTutorial();
                return;
            }
            SetShown(step2, true);
            // Passing this as the handler brings the copy's press to HandleEqUiItemBeClick.
            // UpdateData comes before SetName because it renames the object after its data.
            copy->UpdateData(real->eqData, this);
            copy->GetGameObject()->SetName("step2EqUiItem");
            TutorialLayOver::Over(copy->GetGameObject(), real);
            FingerOn(copy);
        });
    });
}

void TutorialC1L7::HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem*) {
    Report(&AnalysisMgr::TutorialEnhanceEvent2);
    TutorialMgr::instance().HideBtnClickTipsLight();
    SetShown(step2, false);
    SetShown(step3, true);
    // The real cell is pressed first, so the page can react to the sword before its panel's cell
    // and button are covered by the copies.
    if (EqUiItem* real = newerSwordEqUiItem.Get()) real->OnClick();
    EqEnhanceProperty* panel = Panel();
    if (EqUiItem* copy = step3EqUiItem.Get()) {
        // No handler this time: a press on this copy must not start the step again.
        copy->UpdateData(eqData, nullptr);
        copy->GetGameObject()->SetName("step3EqUiItem");
        if (panel) TutorialLayOver::Over(copy->GetGameObject(), panel->eqUiItem.Get());
    }
    platform::Button* copy = step3OnClickEnhanceBtn.Get();
    if (!copy) return;
    if (panel) TutorialLayOver::Over(copy->GetGameObject(), panel->oneClickEnhanceBtn.Get());
    FingerOn(copy);
    copy->onClick.RemoveListenersOf(this);
    copy->onClick.AddListener([this] { OnOneClickCopy(); }, this);
}

void TutorialC1L7::OnOneClickCopy() {
    EqEnhanceProperty* panel = Panel();
    const int chapter = chapterId, stage = stageId;
    // The pass goes into the enhance's own save: a kill between two saves would otherwise keep
    // one without the other. The second save finds nothing more to write.
    TutorialSvr::instance().NoteTutorialPass(chapter, stage);
    if (panel) panel->OneClickEnhanceBtnClick();
    EndTutorial();
    TutorialSvr::instance().RecordTutorialHasPass(chapter, stage);
    Report(&AnalysisMgr::TutorialEnhanceEvent3);
    if (platform::Button* enhance = panel ? panel->enhanceBtn.Get() : nullptr) {
        // Only the address of kEnhance4Owner matters, as a key that stays valid after the tutorial
        // is destroyed. Removing under it first means that a lesson finished twice still reports
        // each press once.
        enhance->onClick.RemoveListenersOf(&kEnhance4Owner);
        enhance->onClick.AddListener([] { Report(&AnalysisMgr::TutorialEnhanceEvent4); }, &kEnhance4Owner);
    }
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::GameObject;
using platform::UiFactory;

// A copy of a home tab button: its background, icon and label.
platform::Button* TabCopy(GameObject* panel, const std::string& name, const char* icon, const char* label) {
    platform::Button* b = TutorialKit::CopyButton(panel, name, {150, 130}, "", "Texture/home/tab_bg_off");
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(b->GetGameObject(), "icon", {0, 14}, {80, 80}), icon);
    img->raycastTarget = false;
    platform::Text* t = UiFactory::AddText(UiFactory::Node(b->GetGameObject(), "label", {0, -42}, {140, 40}), label, 28,
                                           {0.93f, 0.63f, 0.40f, 1});
    t->raycastTarget = false;
    return b;
}

EqUiItem* CellCopy(GameObject* panel, const std::string& name) {
    GameObject* go = platform::Templates::Instantiate(EqUiItem::kPrefabPath, panel->GetTransform());
    // A null here leaves the field empty: Step2 then ends the lesson, while step 3 goes on without
    // its cell.
    if (!go) return nullptr;
    go->SetName(name);
    return go->GetComponent<EqUiItem>();
}

void BuildTutorialC1L7(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* t = root.AddComponent<TutorialC1L7>();

    GameObject* s1 = TutorialKit::StepPanel(root, "step1");
    TutorialKit::Caption(s1, "强化功能开放了！\n先到装备页看看吧", {0, -300});
    t->step1EqPageBtn = TabCopy(s1, "step1EqPageBtn", "Texture/home/tab_eq_off", "装备");
    t->step1 = s1;

    GameObject* s2 = TutorialKit::StepPanel(root, "step2");
    TutorialKit::Caption(s2, "选中新手剑，\n准备强化它", {0, 420}, false);
    t->step2EqUiItem = CellCopy(s2, "step2EqUiItem");
    t->step2 = s2;

    GameObject* s3 = TutorialKit::StepPanel(root, "step3");
    TutorialKit::Caption(s3, "一键强化：资源够用时\n连续强化到最高", {0, -330});
    t->step3EqUiItem = CellCopy(s3, "step3EqUiItem");
    t->step3OnClickEnhanceBtn = TutorialKit::CopyButton(s3, "step3OnClickEnhanceBtn", {250, 86}, "一键强化", "Texture/common/btn_enable");
    t->step3 = s3;
}

REGISTER_TEMPLATE(TutorialC1L7::kTemplatePath, true, BuildTutorialC1L7);

}  // namespace

}  // namespace game
