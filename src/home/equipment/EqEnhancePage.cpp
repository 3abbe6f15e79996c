/*
 * Joins the equipment board to the enhance panel. A piece raised by the board's eqSelectEvent is
 * stored and handed to the panel; a click on the panel's cell, or disabling the page, hides the
 * panel again and brings the tips back. Init serves the first showing and later ones alike: the
 * first run builds the board and subscribes, later runs rebuild the cells. Recasts and
 * enhancements are passed on to the board so that its cell keeps up with the piece.
 */
#include "home/equipment/EqEnhancePage.h"

#include "foundation/SvrEvent.h"
#include "framework/TimeMgr.h"
#include "home/equipment/EqEnhanceProperty.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {
void SetShown(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
}  // namespace

void EqEnhancePage::Init() {
    EqDisplayBoardForEqEnhancePage* board = eqDisplayBoardForEqEnhancePage.Get();
    // The board and the listeners are set up once; repeating this branch would subscribe the page
    // twice, so later calls take the rebuild below.
    if (!hasInit) {
        hasInit = true;
        if (board) {
            board->GetAllOwnEqDataList();
            board->InsAllEqUiItem();
            board->BindEvent();
            board->eqSelectEvent.AddListener(this, &EqEnhancePage::OnEqSelect);
        }
        SvrEvent::EqRecast.AddListener(this, &EqEnhancePage::OnEqRecast);
    } else if (board) {
        board->ClearAndReBuild();
    }
    SetShown(uiTips.Get(), false);
    TryShowFingerInTutorial();
    if (platform::Button* b = infoBtn.Get()) {
        // Init runs again on later showings, so the old listener goes first; otherwise they would
        // pile up on the button.
        b->onClick.RemoveListenersOf(this);
        b->onClick.AddListener([this] { SetShown(uiTips.Get(), true); }, this);
    }
}

// After a lost battle: a finger on the lowest worn piece, then on the confirm button once the
// piece is picked.
void EqEnhancePage::TryShowFingerInTutorial() {
    if (!TutorialMgr::instance().CheckIsFingerOnLowLevelEqInEqEnhancePage() || !TimeMgr::instance) return;
    // The Ref is resolved again inside the delayed calls, since the page may be gone by then.
    platform::Ref<EqEnhancePage> self(this);
    TimeMgr::instance->NextFrameDo([self] {
        EqEnhancePage* page = self.Get();
        EqDisplayBoardForEqEnhancePage* board = page ? page->eqDisplayBoardForEqEnhancePage.Get() : nullptr;
        EqUiItem* cell = board ? board->GetLowestLevelAndWearingEqUiItem() : nullptr;
        if (!cell) return;
        TutorialMgr::instance().ShowFingerTipsForEqPage(cell->GetTransform());
        // The key lets this listener be replaced when the finger is shown again on the same cell,
        // without touching the cell's other listeners.
        cell->onClick.RemoveListener(page, "finger");
        cell->onClick.AddListener(page, "finger", [self] {
            EqEnhancePage* p = self.Get();
            platform::Button* confirm = p ? p->confirmBtn.Get() : nullptr;
            if (confirm) TutorialMgr::instance().ShowFingerTipsForEqPage(confirm->GetTransform(), confirm);
        });
    });
}

void EqEnhancePage::OnEqSelect(std::shared_ptr<EqData> eqData) {
    curSelectEq = eqData;
    SetShown(tips.Get(), false);
    SetShown(eqUiItem.Get(), true);
    SetShown(confirmBtn.Get(), true);
    SetShown(eqEnhanceProperty.Get(), true);
    if (EqEnhanceProperty* panel = eqEnhanceProperty.Get()) panel->UpdateData(std::move(eqData));
}

void EqEnhancePage::CancelSelectEq() {
    SetShown(tips.Get(), true);
    SetShown(eqUiItem.Get(), false);
    SetShown(confirmBtn.Get(), false);
    SetShown(eqEnhanceProperty.Get(), false);
    if (EqDisplayBoardForEqEnhancePage* board = eqDisplayBoardForEqEnhancePage.Get()) board->UnSelectEqUiitem();
}

void EqEnhancePage::HandleEqUiItemBeClick(std::shared_ptr<EqData>, EqUiItem*) { CancelSelectEq(); }

void EqEnhancePage::OnEqRecast(std::shared_ptr<EqData> eqData) {
    if (EqDisplayBoardForEqEnhancePage* board = eqDisplayBoardForEqEnhancePage.Get()) board->RefreshTargetEqData(eqData);
}

void EqEnhancePage::OnEqEnhance() {
    EqUiItem* cell = eqUiItem.Get();
    if (!cell) return;
    cell->Refresh();
    if (EqDisplayBoardForEqEnhancePage* board = eqDisplayBoardForEqEnhancePage.Get()) board->RefreshTargetEqData(cell->eqData);
}

EqUiItem* EqEnhancePage::GetNewerSwordForTutorial() {
    EqDisplayBoardForEqEnhancePage* board = eqDisplayBoardForEqEnhancePage.Get();
    return board ? board->GetNewerSwordEqUiItemForTutorial() : nullptr;
}

void EqEnhancePage::OnDestroy() {
    SvrEvent::EqRecast.RemoveListener(this, &EqEnhancePage::OnEqRecast);
    if (EqDisplayBoardForEqEnhancePage* board = eqDisplayBoardForEqEnhancePage.Get())
        board->eqSelectEvent.RemoveListener(this, &EqEnhancePage::OnEqSelect);
    if (platform::Button* b = infoBtn.Get()) b->onClick.RemoveListenersOf(this);
    // A page created later has already taken over instance in Awake, and must not be cleared by
    // the older one's end.
    if (instance == this) instance = nullptr;
}

}  // namespace game
