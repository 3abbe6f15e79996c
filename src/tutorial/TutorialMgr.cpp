#include "tutorial/TutorialMgr.h"

#include <optional>
#include <string>

#include "data/config/LevelConfigMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/TutorialSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumNames.h"
#include "foundation/GameEvent.h"
#include "foundation/StringFormat.h"
#include "framework/WindowMgr.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialCanvas.h"

namespace game {

namespace {

// The stages that come with a scripted tutorial.
bool HasTutorial(int chapterId, int stageId) {
    if (chapterId == 2) return stageId == 1;
    if (chapterId != 1) return false;
    for (int stage : {1, 2, 3, 4, 7, 11, 12})
        if (stage == stageId) return true;
    return false;
}

// What a tutorial that takes over its stage's battle still owes after that battle was won and
// the game was killed before its pass. The battle cannot be entered again, so the parts shown
// over it (chest finales, captions) are let go; a lesson that goes on at home resumes there.
enum class AfterWonBattle { RecordPass, Resume };
std::optional<AfterWonBattle> WhatIsOwed(int chapterId, int stageId) {
    struct Entry {
        int chapter, stage;
        AfterWonBattle owed;
    };
    static constexpr Entry kOwed[] = {
        {1, 1, AfterWonBattle::RecordPass},   // the chest drop and its panel
        {1, 3, AfterWonBattle::RecordPass},   // the chest drop and the sub-weapon card
        {1, 7, AfterWonBattle::Resume},       // the enhance lesson at home
        {1, 11, AfterWonBattle::RecordPass},  // nothing: the pass is taken at the win
        {1, 12, AfterWonBattle::RecordPass},  // the chest drop and its panel
        {2, 1, AfterWonBattle::Resume},       // the entrust lesson at home
    };
    for (const Entry& e : kOwed)
        if (e.chapter == chapterId && e.stage == stageId) return e.owed;
    return std::nullopt;
}

// The catcher's listeners carry this owner, so that they are found again.
int kTapOwner = 0;

}  // namespace

TutorialMgr& TutorialMgr::instance() {
    static TutorialMgr mgr;
    return mgr;
}

TutorialMgr::TutorialMgr() {
    using E = FunctionEntranceEnum;
    dict = {
        {E::Setting, {1, 2}},    {E::Enhance, {1, 3}}, {E::Resolve, {1, 7}},      {E::RoleDetail, {1, 4}},
        {E::ShopPage, {1, 12}},  {E::Package, {1, 8}}, {E::Recast, {1, 8}},       {E::MainTask, {1, 10}},
        {E::QualityUp, {1, 10}}, {E::Entrust, {2, 1}}, {E::QuickOffline, {1, 7}},
    };
}

bool TutorialMgr::CheckIsFunctionUnlock(FunctionEntranceEnum entrance) const {
    auto it = dict.find(entrance);
    if (it == dict.end()) {
        DebugLogUtil::LogWarning("unhandle entrance: " + std::string(EnumName(entrance)));
        return true;
    }
    const LevelSvr& level = LevelSvr::instance();
    const int chapter = level.GetCurChpaterId();
    if (chapter < it->second.chapter) return false;
    if (chapter > it->second.chapter) return true;
    return level.GetCurLevelId() > it->second.stage;
}

FunctionEntranceUnlockConfig TutorialMgr::GetFunctionEntranceUnlockConfig(FunctionEntranceEnum entrance) const {
    auto it = dict.find(entrance);
    return it == dict.end() ? FunctionEntranceUnlockConfig(1, 1) : it->second;
}

void TutorialMgr::ShowUnlockTip(FunctionEntranceEnum entrance) const {
    const FunctionEntranceUnlockConfig config = GetFunctionEntranceUnlockConfig(entrance);
    const std::string text = Format("通关{0}-{1}解锁", {std::to_string(config.chapter), std::to_string(config.stage)});
    if (!WindowMgr::instance) {
        DebugLogUtil::LogWarning("ShowUnlockTip: no window canvas for the toast \"" + text + "\"");
        return;
    }
    WindowMgr::instance->ShowToast(text, 1);
}

void TutorialMgr::SetIsIntutorial(bool running) {
    curRunningTutorial = running;
    DestroyCurShowingClickTips();
}

void TutorialMgr::SetRunning(TutorialBase* tutorial) {
    running_ = tutorial;
    SetIsIntutorial(tutorial != nullptr);
}

void TutorialMgr::TryStartTutorial(int chapterId, int stageId) {
    if (TutorialBase* stale = running_.Get(); stale && stale->EndsAtHomeEntry()) {
        DebugLogUtil::Log(Format("tutorial{0}_{1} left its battle without the win; it ends unpassed",
                                 {std::to_string(stale->chapterId), std::to_string(stale->stageId)}));
        stale->EndTutorial();
    }
    // The pass record comes first: a passed stage says so even while another tutorial runs.
    if (TutorialSvr::instance().CheckHasTutorialPass(chapterId, stageId)) {
        DebugLogUtil::Log(Format("tutorial{0}_{1} has pass", {std::to_string(chapterId), std::to_string(stageId)}));
        return;
    }
    if (curRunningTutorial) {
        DebugLogUtil::LogWarning("is in tutorial now");
        return;
    }
    if (!HasTutorial(chapterId, stageId)) return;
    platform::GameObject* go = LoadTutorialPrefab(chapterId, stageId);
    if (!go) return;
    auto* tutorial = go->GetComponent<TutorialBase>();
    if (!tutorial) {
        // Left alone the copy would sit in the overlay with nothing to end it.
        DebugLogUtil::LogError(Format("tutorial template TutorialC{0}L{1} has no TutorialBase; nothing starts",
                                      {std::to_string(chapterId), std::to_string(stageId)}));
        platform::Destroy(go);
        return;
    }
    tutorial->StartTutorial(chapterId, stageId);
}

void TutorialMgr::FinishTutorialWonBefore(int chapterId, int stageId) {
    if (running_.Get()) return;  // the won tutorial goes on by itself (no kill came between)
    if (stageId > 1) FinishWonTutorial(chapterId, stageId - 1);
    else if (chapterId > 1) {
        auto previous = LevelConfigMgr::instance().GetChapterConfigById(chapterId - 1);
        if (previous && previous->chapterId == chapterId - 1) FinishWonTutorial(chapterId - 1, previous->levelCount);
    }
}

void TutorialMgr::FinishWonTutorial(int chapterId, int stageId) {
    auto owed = WhatIsOwed(chapterId, stageId);
    if (!owed || TutorialSvr::instance().CheckHasTutorialPass(chapterId, stageId)) return;
    const std::string stage = std::to_string(chapterId) + "_" + std::to_string(stageId);
    if (*owed == AfterWonBattle::Resume) {
        platform::GameObject* go = LoadTutorialPrefab(chapterId, stageId);
        if (auto* tutorial = go ? go->GetComponent<TutorialBase>() : nullptr) {
            DebugLogUtil::LogWarning("tutorial" + stage + " was won without its pass; its part at home resumes");
            tutorial->ResumeAfterWonBattle(chapterId, stageId);
            return;
        }
        if (go) platform::Destroy(go);
    }
    DebugLogUtil::LogWarning("tutorial" + stage + " was won without its pass; the pass is recorded");
    TutorialSvr::instance().RecordTutorialHasPass(chapterId, stageId);
}

platform::GameObject* TutorialMgr::LoadTutorialPrefab(int chapterId, int stageId) {
    const std::string path = PrefabPathConfig::TUTORIAL_PREFAB_PATH +
                             Format("TutorialC{0}L{1}", {std::to_string(chapterId), std::to_string(stageId)});
    auto tmpl = platform::Resources::LoadTemplate(path);
    if (!tmpl) {
        DebugLogUtil::LogWarning("tutorial template missing: " + path);
        return nullptr;
    }
    platform::Transform* parent = container.Get();
    if (!parent) {
        DebugLogUtil::LogError("tutorial " + path + ": no tutorial overlay to hold it");
        return nullptr;
    }
    return tmpl->Instantiate(parent);
}

void TutorialMgr::ShowMask(float a) {
    platform::Image* image = mask.Get();
    if (!image) return;
    image->GetGameObject()->SetActive(true);
    image->color.a = a;
}

void TutorialMgr::HideMask() {
    if (platform::Image* image = mask.Get()) image->GetGameObject()->SetActive(false);
}

void TutorialMgr::BindFullScreenBtnClickAndShow(TutorialBase* owner, std::function<void()> action) {
    ShowMask(0.7f);
    platform::Button* btn = fullScreenBtn.Get();
    if (!btn) {
        DebugLogUtil::LogError("BindFullScreenBtnClickAndShow: no tutorial overlay; the step waits for nothing");
        return;
    }
    // Every earlier step's listener goes: only the latest tap-to-continue is answered.
    btn->onClick.RemoveAllListeners();
    tapOwner_ = owner;
    platform::Ref<TutorialBase> waiting(owner);
    btn->onClick.AddListener(
        [this, waiting, action = std::move(action)] {
            ResetFullScreenBtn();
            // The tutorial may have gone without answering; its step has nobody to run for.
            if (waiting && action) action();
        },
        &kTapOwner);
    if (platform::Text* caption = clickEveryWhereToContinueText.Get()) caption->GetGameObject()->SetActive(true);
    btn->GetGameObject()->SetActive(true);
}

void TutorialMgr::ResetFullScreenBtn() {
    tapOwner_.Reset();
    if (platform::Text* caption = clickEveryWhereToContinueText.Get()) caption->GetGameObject()->SetActive(false);
    if (platform::Button* btn = fullScreenBtn.Get()) {
        // Removed after the raise that is running, if any: the snapshot still calls this one.
        btn->onClick.RemoveListenersOf(&kTapOwner);
        // Off, it takes no press: the full-screen catcher must never block the game while idle.
        btn->GetGameObject()->SetActive(false);
    }
}

void TutorialMgr::Attach(TutorialCanvas* canvas) {
    canvas_ = canvas;
    // A new launch: nothing runs, nothing is shown.
    curRunningTutorial = false;
    running_.Reset();
    curShowingBtnClickTips.Reset();
    onConfirmBtnClickEvent.Reset();
    tapOwner_.Reset();
    GameEvent::SceneSwitch.RemoveListener(this, &TutorialMgr::OnSwitchScene);
    GameEvent::SceneSwitch.AddListener(this, &TutorialMgr::OnSwitchScene);
}

void TutorialMgr::Detach(TutorialCanvas* canvas) {
    if (canvas_.Get() != canvas && canvas_) return;
    canvas_.Reset();
    // The run is over: whatever it had running goes with its overlay.
    curRunningTutorial = false;
    running_.Reset();
    tapOwner_.Reset();
    GameEvent::SceneSwitch.RemoveListener(this, &TutorialMgr::OnSwitchScene);
}

}  // namespace game
