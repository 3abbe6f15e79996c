/*
 * Shows a won stage's experience gain and rewards, then sends the player home. UpdateData fills
 * the window from the user's current state and the values GameData kept from before the battle
 * ended. Without a level-up the bar runs to its new value and the continue button pops up. With
 * one, the bar fills completely, flashes and opens the level-up window instead. The buttons merely
 * close the window; going home happens in Remove, which may replace the after-home action when a
 * chapter's last stage was won.
 */
#include "battle/ui/WinWindow.h"

#include <string>

#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/level/LevelMgrBase.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/config/LevelConfig.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/EqSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/AudioMgr.h"
#include "framework/MainMgr.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/LevelUpWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
void PlaySound(EffectSoundEnum sound) {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(sound, 1);
}
int LevelExp(int level) {
    // A level without a configuration row counts as needing 0 experience, which Ratio turns into
    // an empty bar instead of a division by zero.
    auto row = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(level);
    return row ? row->exp : 0;
}
float Ratio(int value, int total) { return total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f; }
std::string LevelLabel(int level) { return Format("Lv.{0}", {std::to_string(level)}); }
}  // namespace

void WinWindow::AddEvent() {
    WindowBase::AddEvent();
    if (auto* b = continueBtn.Get()) b->onClick.AddListener([this] { OnCintinueBtnClick(); }, this);
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { OnCloseBtnClick(); }, this);
}

void WinWindow::RemoveEvent() {
    if (auto* b = continueBtn.Get()) b->onClick.RemoveListenersOf(this);
    if (auto* b = closeBtn.Get()) b->onClick.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

void WinWindow::TransInCallBack() {
    WindowBase::TransInCallBack();
    PlaySound(EffectSoundEnum::Win);
}

void WinWindow::Start() {
    Game::PauseGame();
    // A whole turn ends at the angle it began with, so at a linear pace the 25-second loops join
    // without a visible jump.
    if (auto* light = bgLightTs.Get()) platform::Tweens::RotateZBy(light, -360, 25).SetEase(platform::Ease::Linear).SetLoops(-1);
}

// GameData must exist by now, as the steps below read it unchecked. The level-up data is stored
// first because the level-up window, opened much later, is given it.
void WinWindow::UpdateData(std::shared_ptr<UserLevelUpData> userLevelUpData) {
    userLevelUpData1 = std::move(userLevelUpData);
    UpdateExpDisplay();
    UpdateRewardCells();
    UpdateHeroWearEqAppear();
}

void WinWindow::UpdateHeroWearEqAppear() {
    HeroAnimationCtrl* figure = animationCtrl.Get();
    // The figure is optional; without one the window shows only experience and rewards.
    if (!figure) return;
    EqSvr& eq = EqSvr::instance();
    figure->SetWeaponAppear(eq.GetCurWearWeaponData().get());
    figure->SetArmorAppear(eq.GetCurWearArmorData().get());
    figure->SetSubWeaponAppear(eq.GetCurWearSubWeaponData().get());
}

// Moves the bar from its current fill to the target, then runs the follow-up step. Callers pass
// lambdas that capture a bare this, so the Ref check in done is what keeps them from running on a
// destroyed window.
void WinWindow::TweenExpFill(float to, platform::Ease ease, Action complete) {
    Ref<platform::Image> bar = expProgressBar;
    Ref<WinWindow> self(this);
    auto done = [self, complete = std::move(complete)] {
        if (self && complete) complete();
    };
    // Without a bar the follow-up runs at once, because the continue button or the level-up window
    // depends on it.
    if (!bar) {
        done();
        return;
    }
    platform::Tweens::To([bar] { return bar ? bar->fillAmount : 0.0f; },
                         [bar](float v) {
                             if (bar) bar->fillAmount = v;
                         },
                         to, kExpTweenSeconds)
        .SetTarget(this)
        .SetEase(ease)
        .OnComplete(done);
}

// Compares the level now with the level before the battle ended to choose between two sequences.
// The bar's starting fill must be set before TweenExpFill, which begins from whatever the bar
// shows.
void WinWindow::UpdateExpDisplay() {
    UserSvr& user = UserSvr::instance();
    const int level = user.GetCurLevel();
    const int levelBefore = GameData::instance->levelBeforeGameEnd;
    const int expBefore = GameData::instance->expBeforeGameEnd;
    if (level == levelBefore) {
        const int need = LevelExp(level);
        const int exp = user.GetCurExp();
        // Going from 30 to 80 of 200, the bar starts at 0.15 and runs to 0.4, while the text reads
        // "80 / 200" from the start.
        if (auto* bar = expProgressBar.Get()) bar->fillAmount = Ratio(expBefore, need);
        if (auto* t = expText.Get()) t->text = Format("{0} / {1}", {std::to_string(exp), std::to_string(need)});
        if (auto* t = levelText.Get()) t->text = LevelLabel(level);
        TweenExpFill(Ratio(exp, need), platform::Ease::OutQuad, [this] { ShowContinueBtn(); });
        return;
    }
    // A level-up: the old level's bar fills up first, then the new level shows.
    if (auto* b = closeBtn.Get()) b->GetGameObject()->SetActive(false);
    // The bar is measured against the old level's need, since the earlier experience belongs to
    // that level. The text shows that need as reached, for example "100 / 100", to match a bar
    // about to fill up.
    const int needBefore = LevelExp(levelBefore);
    if (auto* t = expText.Get()) t->text = Format("{0} / {1}", {std::to_string(needBefore), std::to_string(needBefore)});
    if (auto* bar = expProgressBar.Get()) bar->fillAmount = Ratio(expBefore, needBefore);
    if (auto* t = levelText.Get()) t->text = LevelLabel(level - 1);
    // The new level's label waits until the bar is full. This path leads on to the flash and the
    // level-up window, and does not show the continue button.
    TweenExpFill(1, platform::Ease::Linear, [this, level] {
        if (auto* t = levelText.Get()) t->text = LevelLabel(level);
        PlayMaxExpFlash();
    });
}

void WinWindow::ShowContinueBtn() {
    platform::Button* b = continueBtn.Get();
    if (!b) return;
    platform::Transform* t = b->GetTransform();
    b->GetGameObject()->SetActive(true);
    // Set to zero before the tween so the button grows from nothing; OutBack carries it slightly
    // past full size before it settles.
    t->SetLocalScale({0, 0, 0});
    platform::Tweens::Scale(t, 1.0f, 0.25f).SetEase(platform::Ease::OutBack);
}

void WinWindow::PlayMaxExpFlash() {
    platform::Image* flash = expProgressBarMaxExp.Get();
    // Without a flash image the sequence goes straight on, so the level-up window still opens.
    if (!flash) {
        ShowLevelUpWindow();
        return;
    }
    flash->GetGameObject()->SetActive(true);
    platform::Tweens::Scale(flash->GetTransform(), platform::Vec3{1.3f, 2, 1.3f}, 1.2f);
    Ref<WinWindow> self(this);
    // The fade waits 0.4 s and lasts 1 s, so the level-up window opens after 1.4 s, when the 1.2 s
    // scaling has already ended.
    platform::Tweens::Fade(flash, flash, 0, 1).SetDelay(0.4f).OnComplete([self] {
        if (self) self->ShowLevelUpWindow();
    });
}

void WinWindow::ShowLevelUpWindow() {
    // The flash can end after the player has begun to leave, and a closing window must not open
    // another on top.
    if (IsClosing() || !WindowMgr::instance) return;
    if (auto* w = WindowMgr::instance->Show<LevelUpWindow>(true)) w->UpdateData(userLevelUpData1, this);
}

// Adds one cell per reward to the container without clearing it, so a second call would show the
// rewards twice.
void WinWindow::UpdateRewardCells() {
    platform::GameObject* container = rewardItemContainer.Get();
    if (!container || !rewardItemprefab) return;
    for (const ItemData& item : GameData::instance->levelWinGetItem) {
        // Experience is already shown by the bar and gets no cell.
        if (item.itemId == ItemIdEnum::Exp) continue;
        platform::GameObject* cell = rewardItemprefab->Instantiate(container->GetTransform());
        if (!cell) continue;
        cell->SetActive(true);
        // Images are told apart by node name, so "Icon" and "bg" have to match the names in
        // BuildRewardItem.
        for (platform::Image* img : cell->GetComponentsInChildren<platform::Image>(true)) {
            if (!TexMgr::instance) break;
            if (img->GetGameObject()->Name() == "Icon") img->sprite = TexMgr::instance->GetItemIconById(item.itemId);
            // The item sits on its quality's bottom; an item of no quality keeps the plain tile.
            if (img->GetGameObject()->Name() == "bg" && item.quality() != QualityEnum::None) {
                // When no bottom is found for the quality, the cell keeps its plain tile and tint.
                if (auto bottom = TexMgr::instance->GetEqUiItemBottomByQuality(item.quality())) {
                    img->sprite = std::move(bottom);
                    // White replaces the plain tile's tan tint, which would otherwise colour the
                    // quality sprite.
                    img->color = platform::Color::White();
                }
            }
        }
        auto texts = cell->GetComponentsInChildren<platform::Text>(true);
        // The first text in the cell takes the count; the reward template has just one, so a text
        // added before it would receive the number instead.
        if (!texts.empty()) texts.front()->text = Format("×{0}", {std::to_string(item.num)});
    }
}

void WinWindow::OnCintinueBtnClick() {
    // Has to be set before Close, since Remove goes home with whatever action is stored by then.
    if (MainMgr::instance) MainMgr::instance->afterGoMainPageHandleType = AfterGoMainPageHandleType::WinAndContinue;
    PlaySound(EffectSoundEnum::Click);
    Close();
}

void WinWindow::OnCloseBtnClick() { CloseWindow(); }

// Leaves the after-home action as it was, which is the only difference from the continue button.
void WinWindow::CloseWindow() {
    PlaySound(EffectSoundEnum::Click);
    Close();
}

// The base class removes the window before the trip home begins. Without an application manager
// there is nowhere to go, so the method only logs.
void WinWindow::Remove() {
    WindowBase::Remove();
    MainMgr* main = MainMgr::instance;
    if (!main) {
        DebugLogUtil::LogWarning("WinWindow: no application manager to go home");
        return;
    }
    // Both the level manager and its configuration may be absent; the stored action is then kept.
    const LevelMgrBase* level = LevelMgrBase::instance;
    const LevelConfig* stage = level ? level->levelConfig.get() : nullptr;
    // An entrust stage (chapter 0) has no chapter: its action stays as it is.
    if (stage && stage->chapterId > 0) {
        // A stage whose id equals the chapter's level count is its last. In a chapter 2 of 10
        // stages, winning stage 10 sets NewChapter, while stage 9 keeps the action already stored.
        // The same win in chapter 3 sets GiftForWarrior. Either one overrides the WinAndContinue
        // that the continue button stored.
        if (auto chapter = LevelConfigMgr::instance().GetChapterConfigById(stage->chapterId); chapter && stage->levelId == chapter->levelCount) {
            main->afterGoMainPageHandleType =
                stage->chapterId == 3 ? AfterGoMainPageHandleType::GiftForWarrior : AfterGoMainPageHandleType::NewChapter;
        }
    }
    main->GoHome(goHomeComplete);
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kPanel{0.98f, 0.95f, 0.88f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};

// One reward: a tile (the item's quality bottom once filled), the item's icon and its count below.
void BuildRewardItem(GameObject& root) {
    // The cell is taller than its tile: tile and icon are centred 15 above the middle, which
    // leaves the strip below for the count.
    root.GetRectTransform()->SetSizeDelta({130, 160});
    UiFactory::AddImage(UiFactory::Node(&root, "bg", {0, 15}, {120, 120}), "", {0.85f, 0.78f, 0.62f, 1})->raycastTarget = false;
    UiFactory::AddImage(UiFactory::Node(&root, "Icon", {0, 15}, {100, 100}), "", {1, 1, 1, 1})->raycastTarget = false;
    UiFactory::AddText(UiFactory::Node(&root, "numText", {0, -62}, {130, 36}), "×0", 26, kInk)->raycastTarget = false;
}

}  // namespace

// Defined outside the unnamed namespaces, so unlike the builders around it this helper has
// external linkage. The node's height follows the font: size 64 gives a box 96 high.
platform::Text* AddResultTitle(GameObject* body, const std::string& title, platform::Vec2 pos, int fontSize) {
    GameObject* node = UiFactory::Node(body, "title", pos, {420, fontSize * 1.5f});
    platform::Text* text = UiFactory::AddText(node, title, fontSize, {0.8f, 0.25f, 0.08f, 1});
    text->raycastTarget = false;
    auto* rim = node->AddComponent<platform::Outline>();
    rim->effectColor = {1, 0.96f, 0.85f, 1};
    rim->effectDistance = {2, -2};
    return text;
}

namespace {

REGISTER_WINDOW_TYPE(WinWindow, WindowPathConfig::WIN);
void BuildWinWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.7f});
    GameObject* body = UiFactory::Node(&root, "body", {0, 40}, {660, 940});
    auto* w = root.AddComponent<WinWindow>();
    w->body = body->GetTransform();

    GameObject* light = UiFactory::Node(body, "bgLight", {0, 350}, {600, 600});
    UiFactory::AddImage(light, "Texture/widgets/reward_light")->raycastTarget = false;
    w->bgLightTs = light->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, -40}, {660, 800}), kPanel);
    AddResultTitle(body, "胜利", {0, 320}, 64);

    w->levelText = UiFactory::AddText(UiFactory::Node(body, "levelText", {-230, 200}, {140, 50}), "Lv.1", 34, kInk);
    GameObject* barBg = UiFactory::Node(body, "expProgressBarBg", {60, 200}, {400, 36});
    UiFactory::AddImage(barBg, "", {0.3f, 0.25f, 0.2f, 1});
    GameObject* bar = UiFactory::Node(barBg, "expProgressBar", {0, 0}, {392, 28});
    w->expProgressBar = UiFactory::AddImage(bar, "", {0.35f, 0.8f, 0.35f, 1});
    // Filled horizontally from the left, the bar shows its amount as length: 0.5 covers 196 of its
    // 392 units. The tweens rely on this setup.
    w->expProgressBar->type = platform::Image::Type::Filled;
    w->expProgressBar->fillMethod = platform::Image::FillMethod::Horizontal;
    w->expProgressBar->fillOrigin = platform::Image::Left;
    w->expProgressBar->fillAmount = 0;
    GameObject* flash = UiFactory::Node(barBg, "expProgressBarMaxExp", {0, 0}, {400, 36});
    w->expProgressBarMaxExp = UiFactory::AddImage(flash, "", {1, 1, 0.8f, 0.9f});
    w->expProgressBarMaxExp->raycastTarget = false;
    // Hidden until PlayMaxExpFlash activates it; otherwise its pale colour would cover the bar
    // from the start.
    flash->SetActive(false);
    w->expText = UiFactory::AddText(UiFactory::Node(body, "expText", {60, 150}, {400, 44}), "0 / 0", 28, kInk);

    UiFactory::AddText(UiFactory::Node(body, "rewardTitle", {0, 70}, {400, 50}), "获得奖励", 32, kInk);
    GameObject* container = UiFactory::Node(body, "rewardItemContainer", {0, -80}, {600, 200});
    // A centred row: a stage gives a few items.
    auto* row = container->AddComponent<platform::HorizontalLayoutGroup>();
    row->spacing = 16;
    row->childAlignment = platform::TextAnchor::MiddleCenter;
    // Forced expansion is off, so a few cells stay together in the centre instead of spreading
    // over the container's width.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    w->rewardItemContainer = container;
    // Loaded with the same key under which BuildRewardItem is registered below; if nothing is
    // found, UpdateRewardCells adds no cells.
    w->rewardItemprefab = platform::Resources::LoadTemplate(WinWindow::kRewardItemTemplate);

    // Shown when the experience bar has run without a level-up.
    w->continueBtn = UiFactory::MakeButton(body->GetTransform(), "continueBtn", "继续", {0, -340}, {280, 90});
    w->continueBtn->GetGameObject()->SetActive(false);
    // Visible from the start, so the player can leave while the bar runs; UpdateExpDisplay hides
    // it for a level-up.
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "X", {290, 330}, {64, 64}, "", {0.8f, 0.3f, 0.25f, 1});
}

REGISTER_TEMPLATE(WinWindow::kRewardItemTemplate, true, BuildRewardItem);
REGISTER_TEMPLATE(WindowPathConfig::WIN, true, BuildWinWindow);

}  // namespace
}  // namespace game
