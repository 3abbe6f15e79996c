/*
 * Connects a page's three buttons: the first opens the entrust window if its function is unlocked,
 * the other two only raise a "not open yet" toast. Awake binds the buttons and publishes the page
 * through the static instance, and OnDestroy withdraws it again.
 */
#include "home/main/ActivityPage.h"

#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/GameToast.h"
#include "home/main/EntrustTaskWindow.h"
#include "tutorial/TutorialMgr.h"

namespace game {

void ActivityPage::Awake() {
    BindEvent();
    instance = this;
}

void ActivityPage::OnDestroy() {
    // A second page may have woken and taken over the pointer before this one is destroyed; the
    // check keeps that newer page reachable.
    if (instance == this) instance = nullptr;
}

void ActivityPage::BindEvent() {
    if (auto* b = entrustTaskBtn.Get()) b->onClick.AddListener([this] { EntrustTaskBtnClick(); }, this);
    if (auto* b = secondActivityBtn.Get()) b->onClick.AddListener([this] { SecondActivityBtnClick(); }, this);
    if (auto* b = thirdActivityBtn.Get()) b->onClick.AddListener([this] { ThirdActivityBtnClick(); }, this);
}

void ActivityPage::EntrustTaskBtnClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
    TutorialMgr& tutorials = TutorialMgr::instance();
    // A locked entrance answers with the unlock tip and stops here, so the window is not opened.
    if (!tutorials.CheckIsFunctionUnlock(FunctionEntranceEnum::Entrust)) {
        tutorials.ShowUnlockTip(FunctionEntranceEnum::Entrust);
        return;
    }
    if (WindowMgr::instance) WindowMgr::instance->Show<EntrustTaskWindow>(false);
}

void ActivityPage::ShowNotOpen() {
    if (WindowMgr::instance && gameToast) {
        if (platform::GameObject* go = WindowMgr::instance->ShowPage(gameToast, false))
            if (auto* toast = go->GetComponent<GameToast>()) toast->Show("暂未开放，敬请期待", kNotOpenToastSeconds);
    }
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
}

}  // namespace game
