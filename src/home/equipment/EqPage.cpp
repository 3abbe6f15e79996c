/*
 * Runs the equipment tab: Show activates the page and picks a sub-page, and every later switch
 * goes through OnTagSelect as well. curTagIndex is the state that links one switch to the next,
 * naming first the tag being left and then the one entered. Awake attaches the button handlers
 * with the page as owner, and OnDestroy removes them by that owner. Quality-up and recast ask
 * TutorialMgr whether they are unlocked, while resolve opens directly.
 */
#include "home/equipment/EqPage.h"

#include "data/svr/EqSvr.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "home/equipment/EqEnhancePage.h"
#include "home/equipment/NewEqQualityUpPage.h"
#include "home/equipment/EqRecastWindow.h"
#include "home/equipment/EqResolveWindow.h"
#include "platform/scene/Templates.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {
// Accepts null, so a button or sub-page that isn't wired is passed over and callers need no
// checks.
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
// An index outside the list gives null, which SetShown ignores: with two buttons, index 2 changes
// nothing.
platform::Button* At(const std::vector<platform::Ref<platform::Button>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}
}  // namespace

platform::GameObject* EqPage::Build(platform::GameObject* parent) {
    platform::GameObject* page = platform::Templates::Instantiate(kPrefabPath, parent->GetTransform());
    if (page) page->SetActive(false);
    return page;
}

void EqPage::Awake() {
    // i is captured by value, so each button keeps its own tag number after the loop ends.
    for (int i = 0; i < static_cast<int>(tagUnSelectBtn.size()); ++i)
        if (platform::Button* b = tagUnSelectBtn[i].Get())
            b->onClick.AddListener(
                [this, i] {
                    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
                    OnTagSelect(i);
                },
                this);
    if (platform::Button* b = recastBtn.Get()) b->onClick.AddListener([this] { OnRecastEqBtnClick(); }, this);
    if (platform::Button* b = ResovleBtn.Get()) b->onClick.AddListener([this] { OnResolveEqBtnClick(); }, this);
}

// The handlers hold a raw pointer to this page, so they must be gone before it is; a button that
// outlived it would otherwise call into a destroyed object.
void EqPage::OnDestroy() {
    for (const auto& ref : tagUnSelectBtn)
        if (platform::Button* b = ref.Get()) b->onClick.RemoveListenersOf(this);
    for (platform::Button* b : {recastBtn.Get(), ResovleBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
}

// Shown before Init: the sub-pages are created when the tab first shows, and the enhance page
// must exist before it builds its board.
void EqPage::Show() {
    GetGameObject()->SetActive(true);
    Init();
}

void EqPage::Hide() { GetGameObject()->SetActive(false); }

// -1 means no piece was preselected; any other uuid opens tag 1. The value is only read here, not
// cleared.
void EqPage::Init() { OnTagSelect(EqSvr::instance().GetQualityUpPagePreSelectEqUuid() != -1 ? 1 : 0); }

void EqPage::OnTagSelect(int i) {
    TutorialMgr& tutorials = TutorialMgr::instance();
    // Checked before anything changes, so a refused switch leaves the old tag, its buttons and its
    // sub-page as they were.
    if (i == 1 && !tutorials.CheckIsFunctionUnlock(FunctionEntranceEnum::QualityUp)) {
        tutorials.ShowUnlockTip(FunctionEntranceEnum::QualityUp);
        return;
    }
    // The old tag is reset before the index moves. Selecting the current tag again, as the first
    // Show does with 0, switches its buttons off and on and still ends right.
    SetShown(At(tagSelectBtn, curTagIndex), false);
    SetShown(At(tagUnSelectBtn, curTagIndex), true);
    curTagIndex = i;
    SetShown(At(tagSelectBtn, curTagIndex), true);
    SetShown(At(tagUnSelectBtn, curTagIndex), false);
    EqEnhancePage* enhance = eqEnhancePage.Get();
    NewEqQualityUpPage* qualityUp = eqQualityUpPage.Get();
    // Any index but 0 leads to quality-up. The chosen sub-page is activated before its Init, and
    // Init runs on every selection, even of the tag already open.
    if (i == 0) {
        SetShown(enhance, true);
        SetShown(qualityUp, false);
        if (enhance) enhance->Init();
    } else {
        SetShown(enhance, false);
        SetShown(qualityUp, true);
        if (qualityUp) qualityUp->Init();
    }
}

void EqPage::OnRecastEqBtnClick() {
    TutorialMgr& tutorials = TutorialMgr::instance();
    if (!tutorials.CheckIsFunctionUnlock(FunctionEntranceEnum::Recast)) {
        tutorials.ShowUnlockTip(FunctionEntranceEnum::Recast);
        return;
    }
    if (WindowMgr::instance) WindowMgr::instance->Show<EqRecastWindow>(false);
}

void EqPage::OnResolveEqBtnClick() {
    if (WindowMgr::instance) WindowMgr::instance->Show<EqResolveWindow>(false);
}

}  // namespace game
