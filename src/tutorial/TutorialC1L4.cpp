/*
 * Waits for the home start button, then lays a copy of an equipment cell over the real one on the
 * battle-prepare page and passes the player's press on to it. Control runs from the start button's
 * click through a short wait to the tips, and from the copy's click to the end of the lesson and
 * its record. The real button and cell are held as Refs, since they belong to other pages and can
 * go away first. Listeners on the button and the copy are taken off in OnDestroy at the latest.
 */
#include "tutorial/TutorialC1L4.h"

#include "data/svr/TutorialSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AnalysisMgr.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/main/MainPage.h"
#include "platform/scene/Templates.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/TutorialStepUtil.h"
#include "tutorial/TutorialTemplateKit.h"

namespace game {

void TutorialC1L4::StartTutorial(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    platform::Button* start = MainPage::instance ? MainPage::instance->startBtn.Get() : nullptr;
    if (!start) {
        DebugLogUtil::LogError("TutorialC1L4: no home start button to wait for");
        return;
    }
    homeStartBtn_ = start;
    // Added after the button's own handler, which opens the battle-prepare page first.
    start->onClick.AddListener([this] { OnHomeStartBtnClick(); }, this);
}

void TutorialC1L4::OnHomeStartBtnClick() {
    Report(&AnalysisMgr::TutorialNewerEvent14);
    ShowMask(0.7f);
    // Removed by owner, which leaves the button's own handler in place; a second press then starts
    // nothing here.
    if (platform::Button* start = homeStartBtn_.Get()) start->onClick.RemoveListenersOf(this);
    homeStartBtn_.Reset();
    // The page fills its board 0.1 s after it is shown.
    TutorialStep::Later(this, 0.1f, [this] { TutorialStep::Later(this, 0.1f, [this] { ShowWearTips(); }); });
}

void TutorialC1L4::ShowWearTips() {
    BattlePreparePageMain* page = BattlePreparePageMain::instance;
    EqUiItem* real = page ? page->GetNewerSubWeaponEqUiItemForTutorial() : nullptr;
    if (!real) {
        DebugLogUtil::LogError("TutorialC1L4: no newcomer sub-weapon on the battle-prepare page");
        return;
    }
    realSubWeaponCell_ = real;
    TutorialStep::Show(wearArmorTips, true);
    EqUiItem* copy = wearArmorTipsEqUiItem.Get();
    if (!copy) return;
    TutorialStep::MoveTo(copy->GetTransform(), real);
    TutorialMgr::instance().ShowBtnClickTipsLight(copy->GetTransform()->Position(), {0, 0, 0});
    copy->UpdateData(real->eqData, this);
    // Named after its field again, not after the piece, so a press finds it by path.
    copy->GetGameObject()->SetName("wearArmorTipsEqUiItem");
    copy->onClick.AddListener(this, &TutorialC1L4::OnCopyClick);
}

void TutorialC1L4::OnCopyClick() {
    if (EqUiItem* copy = wearArmorTipsEqUiItem.Get()) copy->onClick.RemoveListener(this, &TutorialC1L4::OnCopyClick);
    HideMask();
    TutorialStep::Show(wearArmorTips, false);
    if (BattlePreparePageMain* page = BattlePreparePageMain::instance) {
        EqUiItem* real = realSubWeaponCell_.Get();
        // The cell noted in ShowWearTips may have been destroyed since, for example if the board
        // was rebuilt; then the page is asked again.
        if (!real) real = page->GetNewerSubWeaponEqUiItemForTutorial();
        page->ClickEqUiItemForTutorial(real);
    }
    // The real cell is pressed before the lesson ends; the ids are copied because EndTutorial
    // comes before the record.
    const int chapter = chapterId, stage = stageId;
    EndTutorial();
    TutorialSvr::instance().RecordTutorialHasPass(chapter, stage);
    Report(&AnalysisMgr::TutorialNewerEvent15);
}

// Either Ref may be empty: the start button's is reset after its first press, and the copy's stays
// unset when its template could not be instantiated.
void TutorialC1L4::DropOwnListeners() {
    if (platform::Button* start = homeStartBtn_.Get()) start->onClick.RemoveListenersOf(this);
    if (EqUiItem* copy = wearArmorTipsEqUiItem.Get()) copy->onClick.RemoveListener(this, &TutorialC1L4::OnCopyClick);
}

void TutorialC1L4::OnDestroy() {
    DropOwnListeners();
    TutorialBase::OnDestroy();
}

// ---- template --------------------------------------------------------------------------------

namespace {

using platform::GameObject;
namespace Kit = TutorialKit;

void BuildTutorialC1L4(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* t = root.AddComponent<TutorialC1L4>();
    GameObject* tips = Kit::StepPanel(root, "wearArmorTips");
    Kit::Caption(tips, "上一关得到的副武器在这里。\n点击它装备上吧！", {0, 330});
    if (GameObject* cell = platform::Templates::Instantiate(EqUiItem::kPrefabPath, tips->GetTransform())) {
        cell->SetName("wearArmorTipsEqUiItem");
        Kit::Callout(cell, "light", {152, 152});
        t->wearArmorTipsEqUiItem = cell->GetComponent<EqUiItem>();
    }
    t->wearArmorTips = tips;
}

REGISTER_TEMPLATE(TutorialC1L4::kPrefabPath, true, BuildTutorialC1L4);

}  // namespace
}  // namespace game
