/*
 * Runs the home screen: switching tabs, opening windows from its buttons and carrying out the
 * action a battle left behind in MainMgr. Awake wires the buttons and resolves the tab pages, and
 * must come before any tab switch, since ShowPage finds its pages in that list. Init then reads
 * the pending action and may move straight to the battle-prepare page or another tab. Tab changes
 * go through ShowPage, which applies the gates, while ShowPrepareBattlePage picks the level and
 * either starts the game or trades this page for the prepare page.
 */
#include "home/main/MainPage.h"

#include "battle/ui/ChapterChangeWindow.h"
#include "data/config/LevelConfigMgr.h"
#include "data/model/ItemData.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AudioMgr.h"
#include "framework/MainMgr.h"
#include "framework/WindowMgr.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/main/EntrustTaskWindow.h"
#include "home/main/MainTaskWindow.h"
#include "home/main/QuickOfflineEarnWindow.h"
#include "home/main/PresentWindow.h"
#include "home/main/PackageWindow.h"
#include "home/battle/MainPageBattleMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {

const platform::Color kTabLabelOff{0.93f, 0.63f, 0.40f, 1};
const platform::Color kTabLabelOn{0.64f, 0.41f, 0.23f, 1};

// The entrance behind each bottom tab; the activity and main tabs are always open.
bool TabGate(int index, FunctionEntranceEnum& entrance) {
    switch (index) {
        case MainPageBottomPageIndex::ROLE_PAGE: entrance = FunctionEntranceEnum::RoleDetail; return true;
        case MainPageBottomPageIndex::EQ_PAGE: entrance = FunctionEntranceEnum::Enhance; return true;
        case MainPageBottomPageIndex::SHOP_PAGE: entrance = FunctionEntranceEnum::ShopPage; return true;
        default: return false;
    }
}

// Without a MainMgr this reads as None, so callers behave as if nothing were pending.
AfterGoMainPageHandleType AfterHomeAction() {
    return MainMgr::instance ? MainMgr::instance->afterGoMainPageHandleType : AfterGoMainPageHandleType::None;
}

void SetAfterHomeAction(AfterGoMainPageHandleType type) {
    if (MainMgr::instance) MainMgr::instance->afterGoMainPageHandleType = type;
}

void PlayClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
}

// Opens a home window through the window table (a logged miss until its screen exists).
template <class T>
T* ShowWindow() {
    return WindowMgr::instance ? WindowMgr::instance->Show<T>(false) : nullptr;
}

// Asks the gate; a locked one shows its toast.
bool Unlocked(FunctionEntranceEnum entrance) {
    TutorialMgr& tutorials = TutorialMgr::instance();
    if (tutorials.CheckIsFunctionUnlock(entrance)) return true;
    tutorials.ShowUnlockTip(entrance);
    return false;
}

void SetButtonActive(const platform::Ref<platform::Button>& btn, bool active) {
    if (platform::Button* b = btn.Get()) b->GetGameObject()->SetActive(active);
}

// A missing button gives a default Vec3 rather than a failure.
platform::Vec3 PositionOf(const platform::Ref<platform::Button>& btn) {
    const platform::Button* b = btn.Get();
    return b ? b->GetTransform()->Position() : platform::Vec3{};
}

}  // namespace

void MainPage::Awake() {
    instance = this;
    BindEvent();
    btnInterfaceList.clear();
    for (const auto& page : bottomBtnPageGameObj) {
        platform::GameObject* go = page.Get();
        // Tabs without a page still get a null entry, which keeps the list in step with the tab
        // indices: slot 3 stays EQ_PAGE even if slot 0 is empty. The pointers are raw and taken
        // once, so replacing a page object later means rebuilding the list.
        btnInterfaceList.push_back(go ? go->GetComponent<IShowAndHide>() : nullptr);
    }
}

void MainPage::OnDestroy() {
    // Clears the pointer just when it is this page's own, so a newer page that has already
    // registered itself is not wiped out.
    if (instance == this) instance = nullptr;
}

void MainPage::BindEvent() {
    if (auto* b = startBtn.Get()) b->onClick.AddListener([this] { OnStartBtnClick(); }, this);
    if (auto* b = mainTaskBtn.Get()) b->onClick.AddListener([this] { OnMainTaskBtnClick(); }, this);
    if (auto* b = entrustTaskBtn.Get()) b->onClick.AddListener([this] { OnEntrustTaskBtnClick(); }, this);
    if (auto* b = packageWindowBtn.Get()) b->onClick.AddListener([this] { OnPackageWindowBtnClick(); }, this);
    if (auto* b = quickOfflineEarnBtn.Get()) b->onClick.AddListener([this] { OnQuickOfflineEarnBtnClick(); }, this);
    if (auto* b = addResBtn.Get()) b->onClick.AddListener([this] { OnAddResBtnClick(); }, this);
    for (int i = 0; i < kTabCount; ++i) {
        if (auto* b = bottomBtnList[i].Get()) {
            b->onClick.AddListener(
                [this, i] {
                    if (AudioMgr::instance) AudioMgr::instance->PlayCommonClickSound();
                    ShowPage(i);
                },
                this);
        }
    }
}

void MainPage::Init() {
    if (AfterHomeAction() == AfterGoMainPageHandleType::LoseAndContinue) {
        ShowPrepareBattlePage(nullptr, false);
        // Back at None, the action falls to the default branch of HandleAfterGoMainPageAction
        // below and is not handled twice.
        SetAfterHomeAction(AfterGoMainPageHandleType::None);
    }
    InitLeftSideBtn();
    HandleAfterGoMainPageAction();
    LevelSvr& levels = LevelSvr::instance();
    chapterConfig = LevelConfigMgr::instance().GetChapterConfigById(levels.GetCurChpaterId());
    if (platform::Text* t = chapterNameText.Get()) t->text = chapterConfig ? chapterConfig->chapterName : "";
}

// The gates are read when this runs, so a function unlocked later shows its button at the next
// call.
void MainPage::InitLeftSideBtn() {
    TutorialMgr& tutorials = TutorialMgr::instance();
    SetButtonActive(mainTaskBtn, tutorials.CheckIsFunctionUnlock(FunctionEntranceEnum::MainTask));
    SetButtonActive(packageWindowBtn, tutorials.CheckIsFunctionUnlock(FunctionEntranceEnum::Package));
    SetButtonActive(quickOfflineEarnBtn, tutorials.CheckIsFunctionUnlock(FunctionEntranceEnum::QuickOffline));
    SetButtonActive(entrustTaskBtn, true);
}

void MainPage::HandleAfterGoMainPageAction() {
    switch (AfterHomeAction()) {
        case AfterGoMainPageHandleType::PauseWindowRestart:
            SetAfterHomeAction(AfterGoMainPageHandleType::None);
            ShowPrepareBattlePage(nullptr, false);
            break;
        case AfterGoMainPageHandleType::GoEnhancePage:
            // Cleared before the switch, so the jump is tried once: if the tab's gate refuses it,
            // the action is not left to fire again.
            SetAfterHomeAction(AfterGoMainPageHandleType::None);
            ShowPage(MainPageBottomPageIndex::EQ_PAGE);
            break;
        case AfterGoMainPageHandleType::GoRoleDetailPage:
            SetAfterHomeAction(AfterGoMainPageHandleType::None);
            ShowPage(MainPageBottomPageIndex::ROLE_PAGE);
            break;
        case AfterGoMainPageHandleType::NewChapter:
            if (auto* w = ShowWindow<ChapterChangeWindow>()) w->UpdateData();
            break;
        case AfterGoMainPageHandleType::GiftForWarrior: ShowWindow<PresentWindow>(); break;
        // WinAndContinue lands here untouched and waits for TryOpenPrepareBattlePage.
        default: break;
    }
}

void MainPage::ShowPage(int index) {
    if (index < 0 || index >= kTabCount) {
        DebugLogUtil::LogError("MainPage.ShowPage: no tab " + std::to_string(index));
        return;
    }
    FunctionEntranceEnum entrance{};
    // Ungated tabs skip the unlock check through the short circuit. For a locked one, Unlocked has
    // already shown the toast, so nothing else changes.
    if (TabGate(index, entrance) && !Unlocked(entrance)) {
        platform::Log::Info("home: tab " + std::to_string(index) + " locked");
        return;
    }
    if (index == bottomBtnCurIndex) return;
    // Fires after all refusals but before the index moves, so a listener reading bottomBtnCurIndex
    // still sees the tab being left.
    bottomBtnSwitchEvent.Invoke();

    const int old = bottomBtnCurIndex;
    if (platform::Image* icon = bottomIconImgList[old].Get()) icon->sprite = bottomIconUnSelectStateSpriteList[old];
    if (platform::Text* label = bottomIconTextList[old].Get()) label->color = kTabLabelOff;
    if (platform::Button* b = bottomBtnList[old].Get())
        if (auto* bg = b->GetGameObject()->GetComponent<platform::Image>()) bg->sprite = bottomBtnBtnUnSelectBgsprite;

    if (platform::Button* b = bottomBtnList[index].Get())
        if (auto* bg = b->GetGameObject()->GetComponent<platform::Image>()) bg->sprite = bottomBtnBtnSelectBgsprite;
    if (platform::Image* icon = bottomIconImgList[index].Get()) icon->sprite = bottomIconSelectStateSpriteList[index];
    if (platform::Text* label = bottomIconTextList[index].Get()) label->color = kTabLabelOn;

    // The size checks cover a call made before Awake has filled the list. Going from tab 2 to tab
    // 3 hides entry 2, shows entry 3 and then stores 3 as current.
    if (IShowAndHide* page = btnInterfaceList.size() > static_cast<size_t>(old) ? btnInterfaceList[old] : nullptr) page->Hide();
    if (IShowAndHide* page = btnInterfaceList.size() > static_cast<size_t>(index) ? btnInterfaceList[index] : nullptr) page->Show();
    bottomBtnCurIndex = index;
    platform::Log::Info("home: tab " + std::to_string(index) + " shown");
}

void MainPage::ShowPrepareBattlePage(std::shared_ptr<LevelConfig> appointLevelConfig, bool isGoGameImmediately) {
    if (WindowMgr::instance) WindowMgr::instance->ResetCamera(platform::Camera::Main());
    LevelSvr& levels = LevelSvr::instance();
    // A null level means the player's current one. The choice is stored in LevelSvr, where the
    // stage check below reads it.
    levels.curLevelConfig = appointLevelConfig ? std::move(appointLevelConfig) : levels.GetCurLevelConfig();
    if (isGoGameImmediately) {
        // A refused stage returns early, with no game started and the pending action left as it
        // was.
        if (BattlePreparePageMain::RefuseBrokenStage(levels.curLevelConfig.get())) return;
        if (MainMgr::instance) MainMgr::instance->GoGame(nullptr);
    } else {
        if (BattlePreparePageMain* page = BattlePreparePageMain::instance) page->Show();
        else DebugLogUtil::LogError("ShowPrepareBattlePage: no battle-prepare page");
        if (platform::GameObject* bar = topBarGameObj.Get()) bar->SetActive(false);
        ShowPage(MainPageBottomPageIndex::MAIN_PAGE);
        // Has to follow ShowPage: coming from another tab, that call shows the main tab's page,
        // which is this one, and would undo an earlier Hide.
        Hide();
    }
    SetAfterHomeAction(AfterGoMainPageHandleType::None);
}

// On any tab but the main one the pending action is discarded, whatever it was. On the main tab,
// actions other than WinAndContinue are left in place.
void MainPage::TryOpenPrepareBattlePage() {
    if (bottomBtnCurIndex != MainPageBottomPageIndex::MAIN_PAGE) {
        SetAfterHomeAction(AfterGoMainPageHandleType::None);
        return;
    }
    if (AfterHomeAction() != AfterGoMainPageHandleType::WinAndContinue) return;
    ShowPrepareBattlePage(nullptr, false);
    SetAfterHomeAction(AfterGoMainPageHandleType::None);
}

// Undoes what ShowPrepareBattlePage hid: this page, its battle display and the top bar.
void MainPage::OnPrepareBattlePageBackBtnClick() {
    Show();
    if (platform::GameObject* bar = topBarGameObj.Get()) bar->SetActive(true);
}

void MainPage::Show() {
    GetGameObject()->SetActive(true);
    // The battle manager is reached by its own reference and switched explicitly, so Show and Hide
    // must stay paired to keep the two in step.
    if (MainPageBattleMgr* battle = mainPageBattleMgr.Get()) battle->Show();
}

void MainPage::Hide() {
    GetGameObject()->SetActive(false);
    if (MainPageBattleMgr* battle = mainPageBattleMgr.Get()) battle->Hide();
}

void MainPage::OnStartBtnClick() {
    ShowPrepareBattlePage(nullptr, false);
    PlayClick();
}

platform::Vec3 MainPage::GetPackagePosition() const { return PositionOf(packageWindowBtn); }
platform::Vec3 MainPage::GetStartBtnPos() const { return PositionOf(startBtn); }

void MainPage::OnMainTaskBtnClick() {
    PlayClick();
    // Asked again at the click because the button's visibility is just as fresh as the last
    // InitLeftSideBtn.
    if (!Unlocked(FunctionEntranceEnum::MainTask)) return;
    ShowWindow<MainTaskWindow>();
}

void MainPage::OnEntrustTaskBtnClick() { ShowWindow<EntrustTaskWindow>(); }

void MainPage::OnPackageWindowBtnClick() {
    PlayClick();
    if (!Unlocked(FunctionEntranceEnum::Package)) return;
    ShowWindow<PackageWindow>();
}

void MainPage::OnQuickOfflineEarnBtnClick() {
    PlayClick();
    // No gate is asked here; InitLeftSideBtn hides this button until the function is unlocked.
    if (auto* w = ShowWindow<QuickOfflineEarnWindow>()) w->UpdateData();
}

void MainPage::OnAddResBtnClick() {
    ItemSvr& items = ItemSvr::instance();
    items.GainItem(ItemData::InsCoinItemData(100000));
    items.GainItem(ItemData::InsDiamondItemData(100000));
    items.GainItem(ItemData::InsEnhanceResItemData(100000));
    items.GainItem(ItemData::InsBreawkThroughResItemData(100000));
}

}  // namespace game
