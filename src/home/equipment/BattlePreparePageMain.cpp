/*
 * Drives the page shown before a battle. Awake wires the buttons and the board and leaves the page
 * hidden; Show activates it, and OnEnable then schedules Init for a little later. Init caches the
 * worn weapon and armour, the current level and its display monsters, and the restraint checks
 * work from those caches. A click on a piece of equipment changes what is worn, refreshes the
 * caches and redraws the hints, while the start button enters the battle only if RefuseBrokenStage
 * lets the stage through.
 */
#include "home/equipment/BattlePreparePageMain.h"

#include <type_traits>

#include "battle/ui/RestraintWindow.h"
#include "data/config/GameConfig.h"
#include "data/config/LevelConfigMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/LevelSvr.h"
#include "foundation/EnumExpond.h"
#include "foundation/StringFormat.h"
#include "framework/AudioMgr.h"
#include "framework/MainMgr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/EqUiItem.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/equipment/HeroDisplayInPreparePage.h"
#include "home/equipment/PrepareBattleMonsterDisplay.h"
#include "home/main/EntrustTaskWindow.h"
#include "home/main/MainPage.h"
#include "platform/core/Log.h"
#include "platform/host/HostHooks.h"
#include "platform/host/HostLoop.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {

// Seconds to wait before Init when there is no TimeMgr to defer it by a frame.
constexpr float kInitDelay = 0.1f;

// Accepts a reference to a GameObject or to a component. For a component the whole object it sits
// on is switched, not the component alone, and an empty reference is ignored.
template <class T>
void SetShown(const platform::Ref<T>& ref, bool shown) {
    if (T* c = ref.Get()) {
        if constexpr (std::is_same_v<T, platform::GameObject>) c->SetActive(shown);
        else c->GetGameObject()->SetActive(shown);
    }
}

// The type tells whether subType is a weapon type or an armour type. The image keeps its present
// sprite when there is no texture manager.
void SetIcon(const platform::Ref<platform::Image>& img, EqType type, int subType) {
    platform::Image* i = img.Get();
    if (!i || !TexMgr::instance) return;
    i->sprite = TexMgr::instance->GetEqSubTypeIcon(static_cast<int>(type), subType);
}

void PlayClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
}

// The button's click listeners become exactly this one.
void SetOnlyListener(const platform::Ref<platform::Button>& btn, BattlePreparePageMain* page, void (BattlePreparePageMain::*op)()) {
    platform::Button* b = btn.Get();
    if (!b) return;
    // The restraint hints are refreshed at each initialisation and each change of equipment;
    // without this clearing, handlers would pile up and one press would run several.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([page, op] { (page->*op)(); }, page);
}

}  // namespace

void BattlePreparePageMain::Awake() {
    SetShown(gameScene, true);
    if (EqDisplayBoardForBattlePrepare* board = eqDisplayBoard.Get())
        board->eqSelectEvent.AddListener(this, &BattlePreparePageMain::HandleEqUiItemBeClick);
    if (auto* b = startBtn.Get()) b->onClick.AddListener([this] { OnStartBtnClick(); }, this);
    if (auto* b = backBtn.Get()) b->onClick.AddListener([this] { OnBackBtnClick(); }, this);
    if (auto* b = infoBtn.Get()) b->onClick.AddListener([this] { OnInfoBtnClick(); }, this);
    if (auto* b = clickToCloseBtn.Get()) b->onClick.AddListener([this] { OnClickCloseRestraintDetail(); }, this);
    // Published before the page deactivates itself, so that other code can reach the page while it
    // is hidden.
    instance = this;
    // Created with the home scene, shown only when the main page asks for it.
    SetShown(gameScene, false);
    GetGameObject()->SetActive(false);
}

void BattlePreparePageMain::OnDestroy() {
    if (EqDisplayBoardForBattlePrepare* board = eqDisplayBoard.Get()) board->eqSelectEvent.RemoveListenersOf(this);
    // The display scene is a root of its own: it goes with the page.
    if (platform::GameObject* scene = gameScene.Get(); scene && !scene->IsDestroying()) platform::Destroy(scene);
    // Another page may have taken the slot since, so only the page's own pointer is cleared.
    if (instance == this) instance = nullptr;
}

// Runs at each activation, so every showing reads equipment and level afresh. Init is deferred,
// and the page may be destroyed in the meantime, hence the Ref that is checked before the call.
void BattlePreparePageMain::OnEnable() {
    platform::Ref<BattlePreparePageMain> self(this);
    auto init = [self] {
        if (BattlePreparePageMain* page = self.Get()) page->Init();
    };
    if (TimeMgr::instance) TimeMgr::instance->NextFrameDo(init);
    else StartWait(platform::Wait::ForSeconds(kInitDelay), init);
}

void BattlePreparePageMain::Show() {
    // In front of the home page's bars, which it covers.
    GetTransform()->SetAsLastSibling();
    GetGameObject()->SetActive(true);
    SetShown(gameScene, true);
    // Goes out before the deferred Init has run, so a listener that reads the page's data here
    // still finds what the previous showing left.
    showBattlePreparePageEvent.Invoke();
}

void BattlePreparePageMain::Hide() {
    GetGameObject()->SetActive(false);
    SetShown(gameScene, false);
}

void BattlePreparePageMain::Init() {
    EqSvr& eq = EqSvr::instance();
    heroWeaponData = eq.GetCurWearWeaponData();
    heroArmorData = eq.GetCurWearArmorData();
    // Has to come before hasInit is set below, because InitBoard takes its first-time path only
    // while that flag is false.
    InitBoard();
    levelConfig = LevelSvr::instance().curLevelConfig;
    if (!levelConfig) {
        platform::Log::Warning("BattlePreparePageMain: no level to prepare");
        return;
    }
    // Must be filled before ShowTopBarRestraintImg, whose checks compare against the first entry
    // of this list.
    monsterDataList = levelConfig->GetDisplayMonsterDataList();
    hasInit = true;
    if (HeroDisplayInPreparePage* hero = heroDisplayInPreparePage.Get()) hero->UpdateEq();
    UpdateMonsterDisplays();
    UpdateTitleAndGoal();
    ShowTopBarRestraintImg();
}

// The first time, the board collects the owned equipment, creates its items and binds its events.
// Once hasInit is set, a showing only clears and rebuilds the board, without binding again.
void BattlePreparePageMain::InitBoard() {
    EqDisplayBoardForBattlePrepare* board = eqDisplayBoard.Get();
    if (hasInit) {
        platform::Log::Info("已经初始化");
        if (board) board->ClearAndReBuild();
        return;
    }
    platform::Log::Info("未初始化");
    if (!board) return;
    board->GetAllOwnEqDataList();
    board->InsAllEqUiItem();
    board->BindEvent();
}

// Fills the slots in order and hides the rest. With 2 monsters and 3 slots, slots 0 and 1 are
// filled and slot 2 is hidden; with 4 monsters and 3 slots, the fourth monster is left out and the
// second loop does not run.
void BattlePreparePageMain::UpdateMonsterDisplays() {
    const auto monsters = levelConfig->GetDisplayMonsterDataList();
    const size_t slots = monsterDisplayList.size();
    // More announced monsters than slots: the slots there are show the first ones.
    for (size_t i = 0; i < monsters.size() && i < slots; ++i) {
        PrepareBattleMonsterDisplay* slot = monsterDisplayList[i].Get();
        if (!slot) continue;
        // The slot may have been hidden by an earlier level with fewer monsters.
        slot->GetGameObject()->SetActive(true);
        slot->UpdateData(monsters[i], static_cast<int>(i), levelConfig);
    }
    for (size_t i = monsters.size(); i < slots; ++i)
        if (PrepareBattleMonsterDisplay* slot = monsterDisplayList[i].Get()) slot->GetGameObject()->SetActive(false);
}

void BattlePreparePageMain::UpdateTitleAndGoal() {
    if (platform::Text* title = levelText.Get()) {
        // An entrusted stage has its title hidden. For other stages the chapter and level numbers
        // come from LevelSvr's progress, not from levelConfig.
        const bool entrust = levelConfig->levelType == LevelType::Entrust;
        title->GetGameObject()->SetActive(!entrust);
        if (!entrust) {
            LevelSvr& levels = LevelSvr::instance();
            title->text = Format("关卡{0}-{1}", {std::to_string(levels.GetCurChpaterId()), std::to_string(levels.GetCurLevelId())});
        }
    }
    // This one win rule shows a monster count, such as "X12" for 12 monsters; the other rules show
    // the level's time. The count is taken from GetMonsterDataList, not from the display list that
    // fills the slots.
    const bool byMonsters = levelConfig->winRule == WinRule::AppointTimeAndAppointMonster;
    SetShown(goalTimeImg, !byMonsters);
    SetShown(goalMonsterImg, byMonsters);
    if (platform::Text* goal = goalText.Get())
        goal->text = byMonsters ? "X" + std::to_string(levelConfig->GetMonsterDataList().size()) : std::to_string(levelConfig->time);
}

// ---- restraint ----------------------------------------------------------------------------

int BattlePreparePageMain::ClassifySuppressValue(float value) {
    // With a suppress value of 0.25, a factor of 0.75 gives Restrained, 1.25 gives Restrains and 1
    // gives None, while 0.9 is logged and gives Invalid. Because the comparison is exact, a factor
    // has to be the very same float as 1 - s or 1 + s to be recognised.
    const float s = GameConfig::suppressValue;
    const float weak = 1 - s;
    const float strong = 1 + s;
    if (value == 1.0f) return RestraintCheck::None;
    if (value == weak) return RestraintCheck::Restrained;
    if (value == strong) return RestraintCheck::Restrains;
    platform::Log::Info("GetSuppressValue return an invalid float");
    return RestraintCheck::Invalid;
}

// Only the first display monster counts for the restraint hints. The pointer is borrowed from
// monsterDataList, so it must not be kept past the next Init, which replaces the list.
const MonsterRoleData* BattlePreparePageMain::FirstMonster() const {
    return monsterDataList.empty() ? nullptr : monsterDataList.front().get();
}

int BattlePreparePageMain::CheckHeroWeaponRestraint() const {
    const MonsterRoleData* monster = FirstMonster();
    // Nothing announced, nothing to restrain.
    if (!monster || !heroWeaponData) return RestraintCheck::None;
    // The attacker's weapon goes first and the defender's armour second; the monster's check below
    // swaps the sides.
    return ClassifySuppressValue(EnumExpond::GetSuppressValue(heroWeaponData->weaponType, monster->armorType));
}

// The result is seen from the monster's side: Restrains here is bad for the hero, and Restrained
// is good.
int BattlePreparePageMain::CheckMonsterWeaponRestraint() const {
    const MonsterRoleData* monster = FirstMonster();
    if (!monster || !heroArmorData) return RestraintCheck::None;
    return ClassifySuppressValue(EnumExpond::GetSuppressValue(monster->weaponType, heroArmorData->armorType));
}

// Left stands for the hero's advantage and right for the monster's. A strong hero weapon against a
// weakened monster weapon lights only the left, but if both weapons are strong, both sides light
// up. None and Invalid light neither.
void BattlePreparePageMain::ShowTopBarRestraintImg() {
    const int h = CheckHeroWeaponRestraint(), m = CheckMonsterWeaponRestraint();
    const bool left = h == RestraintCheck::Restrains || m == RestraintCheck::Restrained;
    const bool right = m == RestraintCheck::Restrains || h == RestraintCheck::Restrained;
    SetShown(suppressLeftBtn, left);
    SetShown(suppressLeftBottomBtn, !left);
    if (left) SetOnlyListener(suppressLeftBtn, this, &BattlePreparePageMain::OnClickLeftSuppressBtnHasRestraint);
    SetShown(suppressRightBtn, right);
    SetShown(suppressRightBottomBtn, !right);
    if (right) SetOnlyListener(suppressRightBtn, this, &BattlePreparePageMain::OnClickRightSuppressBtnHasRestraint);
}

// Refreshes the rows of the hero's advantages: the weapon row when the hero's weapon beats the
// monster's armour, the armour row when the hero's armour weakens the monster's weapon. It can
// close the panel but never opens it, so it may run while the panel is closed.
void BattlePreparePageMain::UpdateLeftSuppressBtnHasRestraint() {
    const MonsterRoleData* monster = FirstMonster();
    const int h = CheckHeroWeaponRestraint(), m = CheckMonsterWeaponRestraint();
    const bool weaponRow = h == RestraintCheck::Restrains, armorRow = m == RestraintCheck::Restrained;
    SetShown(leftWeaponRestraint, weaponRow);
    if (weaponRow && monster) {
        // heroWeaponData cannot be null here, since the check returns None without it; the same
        // holds for heroArmorData in the armour row.
        SetIcon(leftDetailHeroWeaponSubTypeImg, EqType::Weapon, static_cast<int>(heroWeaponData->weaponType));
        SetIcon(leftDetailMonsterArmorSubTypeImg, EqType::Armor, static_cast<int>(monster->armorType));
    }
    SetShown(leftArmorRestraint, armorRow);
    if (armorRow && monster) {
        SetIcon(leftDetailHeroArmorSubTypeImg, EqType::Armor, static_cast<int>(heroArmorData->armorType));
        SetIcon(leftDetailMonsterWeaponSubTypeImg, EqType::Weapon, static_cast<int>(monster->weaponType));
    }
    // A change of equipment can remove the last advantage while the panel is open, which would
    // leave it empty.
    if (!weaponRow && !armorRow) SetShown(leftDetail, false);
}

// The mirror of the left side, with rows named after the monster's piece: the armour row shows the
// hero's weapon weakened by the monster's armour, the weapon row the monster's weapon beating the
// hero's armour.
void BattlePreparePageMain::UpdateRightSuppressBtnHasRestraint() {
    const MonsterRoleData* monster = FirstMonster();
    const int h = CheckHeroWeaponRestraint(), m = CheckMonsterWeaponRestraint();
    const bool armorRow = h == RestraintCheck::Restrained, weaponRow = m == RestraintCheck::Restrains;
    SetShown(rightArmorRestraint, armorRow);
    if (armorRow && monster) {
        SetIcon(rightDetailHeroWeaponSubTypeImg, EqType::Weapon, static_cast<int>(heroWeaponData->weaponType));
        SetIcon(rightDetailMonsterArmorSubTypeImg, EqType::Armor, static_cast<int>(monster->armorType));
    }
    SetShown(rightWeaponRestraint, weaponRow);
    if (weaponRow && monster) {
        SetIcon(rightDetailHeroArmorSubTypeImg, EqType::Armor, static_cast<int>(heroArmorData->armorType));
        SetIcon(rightDetailMonsterWeaponSubTypeImg, EqType::Weapon, static_cast<int>(monster->weaponType));
    }
    if (!armorRow && !weaponRow) SetShown(rightDetail, false);
}

void BattlePreparePageMain::OnClickLeftSuppressBtnHasRestraint() {
    SetShown(leftDetail, true);
    // Called after the panel is opened, so that it can close it again if no row applies any more.
    UpdateLeftSuppressBtnHasRestraint();
}

void BattlePreparePageMain::OnClickRightSuppressBtnHasRestraint() {
    SetShown(rightDetail, true);
    UpdateRightSuppressBtnHasRestraint();
}

void BattlePreparePageMain::OnClickCloseRestraintDetail() {
    SetShown(leftDetail, false);
    SetShown(rightDetail, false);
}

// ---- wearing, start, back ---------------------------------------------------------------------

void BattlePreparePageMain::HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData) {
    EqSvr& eq = EqSvr::instance();
    eq.ChangeWearingEq(eqData);
    if (HeroDisplayInPreparePage* hero = heroDisplayInPreparePage.Get()) hero->UpdateEq();
    // The cached pieces must be read again after the change and before the three refreshes below,
    // or the hints would still describe the equipment worn before.
    heroWeaponData = eq.GetCurWearWeaponData();
    heroArmorData = eq.GetCurWearArmorData();
    ShowTopBarRestraintImg();
    UpdateLeftSuppressBtnHasRestraint();
    UpdateRightSuppressBtnHasRestraint();
}

bool BattlePreparePageMain::RefuseBrokenStage(const LevelConfig* level) {
    const LevelSvr& progress = LevelSvr::instance();
    // Without a level, the stage is named by the player's progress, and a single hand-made fault
    // stands for the missing record, so both cases share the report below.
    const int chapter = level ? level->chapterId : progress.GetCurChpaterId();
    const int stage = level ? level->levelId : progress.GetCurLevelId();
    std::vector<TableFault> faults;
    if (level) faults = LevelConfigMgr::instance().BattleFaults(*level);
    else faults.push_back({"level_config", std::to_string(chapter) + "_" + std::to_string(stage), "(file)", "does not exist or does not decode"});
    if (faults.empty()) return false;
    // Logs the total number of faults but spells out only the first.
    platform::Log::Error(Format("stage {0}-{1} is not entered: {2} broken table rule(s), the first: {3}",
                                {std::to_string(chapter), std::to_string(stage),
                                 std::to_string(faults.size()), faults.front().Text()}));
    if (WindowMgr::instance) WindowMgr::instance->ShowToast("关卡数据有误，暂时无法进入", 1);
    // A headless run has no one to read the toast, so it ends with an exit code that tells the
    // failure.
    if (platform::HostHooks::IsHeadless()) platform::HostHooks::RequestExit(platform::kAssetsFailedExit);
    return true;
}

void BattlePreparePageMain::OnStartBtnClick() {
    if (startBtnHasClick) return;
    if (RefuseBrokenStage(LevelSvr::instance().curLevelConfig.get())) return;
    // Set only after the stage has been accepted: a refused press can be repeated, while a second
    // press after a start is ignored.
    startBtnHasClick = true;
    if (MainMgr::instance) MainMgr::instance->GoGame(nullptr);
    else platform::Log::Warning("BattlePreparePageMain: no application manager, no battle");
    PlayClick();
}

void BattlePreparePageMain::OnBackBtnClick() {
    // An entrusted stage goes back to the activity page with the entrust window open again,
    // instead of just handing control back to the main page.
    if (levelConfig && levelConfig->levelType == LevelType::Entrust) {
        platform::Log::Info("点击委托备战返回按钮");
        Hide();
        if (MainPage* main = MainPage::instance) {
            main->OnPrepareBattlePageBackBtnClick();
            main->ShowPage(MainPageBottomPageIndex::ACTIVITY_PAGE);
        }
        if (WindowMgr::instance) WindowMgr::instance->Show<EntrustTaskWindow>(false);
        return;
    }
    platform::Log::Info("on back btn click");
    Hide();
    if (MainPage* main = MainPage::instance) main->OnPrepareBattlePageBackBtnClick();
    PlayClick();
    SetShown(leftDetail, false);
    SetShown(rightDetail, false);
}

void BattlePreparePageMain::OnInfoBtnClick() {
    platform::Log::Info("-------------打开一次");
    if (WindowMgr::instance) WindowMgr::instance->Show<RestraintWindow>(false);
}

// ---- tutorial look-ups --------------------------------------------------------------------------

EqUiItem* BattlePreparePageMain::GetNewerArmorEqUiItemForTutorial() {
    EqDisplayBoardForBattlePrepare* board = eqDisplayBoard.Get();
    return board ? board->GetNewerArmorEqUiItem() : nullptr;
}

EqUiItem* BattlePreparePageMain::GetNewerSubWeaponEqUiItemForTutorial() {
    EqDisplayBoardForBattlePrepare* board = eqDisplayBoard.Get();
    return board ? board->GetNewerSubWeaponEqUiItem() : nullptr;
}

EqUiItem* BattlePreparePageMain::GetFirstQuickWeaponForTutorial() {
    EqDisplayBoardForBattlePrepare* board = eqDisplayBoard.Get();
    return board ? board->GetFirstQuickWeaponEqUiItem() : nullptr;
}

PrepareBattleMonsterDisplay* BattlePreparePageMain::GetFirstMonsterDisplayForTutorial() {
    // Can be null even with slots in the list, if the first reference is empty.
    return monsterDisplayList.empty() ? nullptr : monsterDisplayList.front().Get();
}

void BattlePreparePageMain::ClickEqUiItemForTutorial(EqUiItem* eqUiItem) {
    // Goes through the item's own OnClick instead of changing the equipment here. Null is
    // accepted, so a look-up's result can be passed straight in.
    if (eqUiItem) eqUiItem->OnClick();
}

// Neither Show nor Init turns the button on again.
void BattlePreparePageMain::HideBackBtnForTutorial() { SetShown(backBtn, false); }

}  // namespace game
