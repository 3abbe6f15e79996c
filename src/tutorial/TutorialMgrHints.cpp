// The finger hint and the soft hints of the home page.
#include "data/svr/EqSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/MainMgr.h"
#include "framework/TimeMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Selectable.h"
#include "tutorial/TutorialBtnClickTipsLight.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {
// The coin pile's re-choosing listener carries this owner, so a pile gets it once.
int kCoinPileOwner = 0;
// The equipment-page hint's listener on the confirm button.
int kConfirmOwner = 0;

template <class T>
T* Ask(const std::function<T*()>& provider) {
    // An unset provider and one that returns null read the same to callers; calling an empty
    // std::function would throw.
    return provider ? provider() : nullptr;
}
}  // namespace

void TutorialMgr::DestroyCurShowingClickTips() {
    if (platform::GameObject* tips = curShowingBtnClickTips.Get()) platform::Destroy(tips);
    // Reset at once, so a check later in the same call already sees no finger.
    curShowingBtnClickTips.Reset();
}

// Every finger is made here, which keeps at most one on screen: an earlier one is removed first,
// even when the new one then fails for lack of a parent or template.
platform::GameObject* TutorialMgr::NewBtnClickTips(platform::Transform* parent) {
    if (curShowingBtnClickTips) {
        DebugLogUtil::LogWarning("curShowingBtnClickTips != null");
        DestroyCurShowingClickTips();
    }
    if (!parent) return nullptr;
    platform::GameObject* tips = platform::Templates::Instantiate(TutorialBtnClickTipsLight::PREFAB_PATH, parent);
    if (!tips) return nullptr;
    tips->SetActive(true);
    curShowingBtnClickTips = tips;
    return tips;
}

void TutorialMgr::ShowBtnClickTipsLight(platform::Vec3 pos, platform::Vec3 offset) {
    // The template only tells which layer to use; the finger itself is instantiated from the
    // prefab path.
    platform::GameObject* tmpl = btnClickTipsAnim.Get();
    if (!tmpl) {
        DebugLogUtil::LogWarning("ShowBtnClickTipsLight: no finger template in the tutorial overlay");
        return;
    }
    if (platform::GameObject* tips = NewBtnClickTips(tmpl->GetTransform()->Parent()))
        tips->GetTransform()->SetPosition(pos + offset);
}

void TutorialMgr::ShowBtnClickTipsLight(platform::Transform* parent, platform::Vec3 offset) {
    if (!parent) {
        DebugLogUtil::LogWarning("ShowBtnClickTipsLight: no control to point at");
        return;
    }
    // A local offset under the control, so the finger moves with it and is destroyed with it.
    if (platform::GameObject* tips = NewBtnClickTips(parent)) tips->GetTransform()->SetLocalPosition(offset);
}

bool TutorialMgr::CheckIsShowSoftTips() const { return LevelSvr::instance().GetCurChpaterId() < 2; }

// Example: at stage 1-2 with 5 minutes gathered and nothing ever collected this is true; after the
// first collection the same 5 minutes give false, and the pile must reach 360. Below one minute it
// is false in every case.
bool TutorialMgr::CheckIsFingerOnOfflineEarn() const {
    OfflineEarnSvr& offline = OfflineEarnSvr::instance();
    const int minute = offline.GetOfflineMinute();
    if (minute < 1) return false;
    const LevelSvr& level = LevelSvr::instance();
    // Until the first collection the pile is pointed at whatever little lies there.
    if (level.GetCurChpaterId() == 1 && level.GetCurLevelId() >= 2 && offline.GetTotalReceiveOfflineEarnTime() == 0)
        return true;
    return minute >= 360;
}

bool TutorialMgr::CheckIsFingerOnEnhancePageBtn() const {
    // MainMgr is tested first because it may not exist yet. The unlock table has Enhance at 1-3,
    // so the last condition holds from 1-4 on.
    return MainMgr::instance && MainMgr::instance->lastGameResult == LastGameResult::Lose &&
           EqSvr::instance().CheckIsLowestLevelEqCanEnhance() && CheckIsFunctionUnlock(FunctionEntranceEnum::Enhance);
}

// Differs from the tab check in its last condition: it asks for chapter 1 instead of the unlock
// table.
bool TutorialMgr::CheckIsFingerOnLowLevelEqInEqEnhancePage() const {
    return MainMgr::instance && MainMgr::instance->lastGameResult == LastGameResult::Lose &&
           EqSvr::instance().CheckIsLowestLevelEqCanEnhance() && LevelSvr::instance().GetCurChpaterId() < 2;
}

void TutorialMgr::ShowFingerTipsForEqPage(platform::Transform* parent, platform::Button* onConfirmBtnClickEvent1) {
    // The finger is shown even without a confirm button; nothing is then subscribed here to take
    // it away.
    ShowBtnClickTipsLight(parent, {0, 0, 0});
    if (!onConfirmBtnClickEvent1) return;
    // A second call moves the subscription; it never doubles it.
    UnsubscribeEqPageHint();
    onConfirmBtnClickEvent = onConfirmBtnClickEvent1;
    onConfirmBtnClickEvent1->onClick.AddListener([this] { OnEnhancePageHideLight(); }, &kConfirmOwner);
    // The home page may offer no such event; then only the confirm click ends the hint.
    if (Event<>* tabSwitch = Ask(homeHintTargets.bottomBtnSwitchEvent))
        tabSwitch->AddListener(this, &TutorialMgr::OnEnhancePageHideLight);
}

// Harmless when nothing is subscribed: a missing button or event is skipped, so it can run before
// each new subscription.
void TutorialMgr::UnsubscribeEqPageHint() {
    if (platform::Button* confirm = onConfirmBtnClickEvent.Get()) confirm->onClick.RemoveListenersOf(&kConfirmOwner);
    onConfirmBtnClickEvent.Reset();
    if (Event<>* tabSwitch = Ask(homeHintTargets.bottomBtnSwitchEvent))
        tabSwitch->RemoveListener(this, &TutorialMgr::OnEnhancePageHideLight);
}

void TutorialMgr::OnEnhancePageHideLight() {
    // Unsubscribing makes the hint one-shot: whichever of the click and the tab switch comes first
    // also drops the other's listener. The finger removed is whichever one is showing.
    UnsubscribeEqPageHint();
    DestroyCurShowingClickTips();
}

void TutorialMgr::OnSwitchScene(SceneEnum scene) {
    if (scene == SceneEnum::Home) OnGoHome();
}

void TutorialMgr::OnGoHome() {
    // A finger already on screen is kept, so a caller that wants a new choice must destroy the old
    // one first.
    if (curShowingBtnClickTips || !CheckIsShowSoftTips()) return;
    if (!TimeMgr::instance) return;
    // The home page is up only after this frame's creation hooks.
    TimeMgr::instance->NextFrameDo([] { instance().PlaceSoftTips(); });
}

void TutorialMgr::PlaceSoftTips() {
    // Asked again here because a tutorial may have started since the frame in which this was
    // scheduled.
    if (curRunningTutorial) return;
    // A choice whose control is missing gives way to the next one.
    if (CheckIsFingerOnOfflineEarn()) {
        if (platform::Transform* pile = Ask(homeHintTargets.coinPile)) {
            ShowBtnClickTipsLight(pile, {0, 0, 0});
            if (platform::Button* btn = Ask(homeHintTargets.coinPileBtn)) {
                // One listener per pile for the whole visit: every press chooses the hint afresh.
                btn->onClick.RemoveListenersOf(&kCoinPileOwner);
                btn->onClick.AddListener(
                    [] {
                        // A tutorial's own finger is not the soft hints' to take.
                        if (instance().curRunningTutorial) return;
                        // The finger has to go before OnGoHome, which returns at once while one is
                        // showing. The new choice is then made on the next frame.
                        instance().DestroyCurShowingClickTips();
                        instance().OnGoHome();
                    },
                    &kCoinPileOwner);
            }
            // The pile ends the choice even when it has no button; its finger then simply has no
            // re-choosing listener.
            return;
        }
        DebugLogUtil::LogWarning("soft hint: no coin pile on the home page");
    }
    if (CheckIsFingerOnEnhancePageBtn()) {
        if (platform::Transform* tab = Ask(homeHintTargets.enhancePageBtn)) {
            // Raised by 50 units from the tab's origin, unlike the other two hints, which sit
            // right on their control.
            ShowBtnClickTipsLight(tab, {0, 50, 0});
            return;
        }
        DebugLogUtil::LogWarning("soft hint: no equipment tab button on the home page");
    }
    // The fallback needs no condition, so a chapter 1 player with nothing to collect or enhance is
    // pointed to the next battle.
    if (platform::Transform* start = Ask(homeHintTargets.startBtn)) {
        ShowBtnClickTipsLight(start, {0, 0, 0});
        return;
    }
    DebugLogUtil::LogWarning("soft hint: no start button on the home page");
}

}  // namespace game
