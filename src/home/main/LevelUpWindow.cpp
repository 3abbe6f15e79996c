/*
 * Builds the level-up popup, fills it from one level-up record and pays out its diamonds. The
 * template builder at the end creates the nodes and stores them in the window's fields, which
 * Start and UpdateData then read. UpdateData decides which exits are offered, and both exits grant
 * the reward through UserSvr and close this window and the win window. The diamond flight is
 * handed to the win window as a callback, because its target, the home top bar, is looked up when
 * that callback runs.
 */
#include "home/main/LevelUpWindow.h"

#include <string>

#include "battle/GameEffectMgr.h"
#include "battle/ui/WinWindow.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "framework/AdMgr.h"
#include "framework/AnalysisMgr.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/MainPageTopBar.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
void SetNumber(const Ref<platform::Text>& text, int value) {
    if (auto* t = text.Get()) t->text = std::to_string(value);
}
// An "after" number in green only when it rose; the same number reads in the row's ink.
void SetAfter(const Ref<platform::Text>& text, int before, int after) {
    SetNumber(text, after);
    // The colour is set in both cases, so a reused text never keeps an earlier tint: 100 to 120
    // turns green, while 100 to 100 or 120 to 100 gets the ink colour.
    if (auto* t = text.Get()) t->color = after > before ? platform::Color{0.2f, 0.6f, 0.25f, 1} : platform::Color{0.35f, 0.22f, 0.1f, 1};
}
// Switches the whole node rather than the component, so whatever else sits on that node goes with
// it.
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
// The flights aim at the home top bar; a home without one still has the diamonds.
bool HomeTopBarReady() {
    // A true result is what lets the flight callbacks use GameEffectMgr::instance without their
    // own null check.
    if (!GameEffectMgr::instance) return false;
    if (!MainPageTopBar::instance) {
        DebugLogUtil::LogWarning("level-up diamonds: no top bar to fly to");
        return false;
    }
    return true;
}
}  // namespace

// The backdrop button is left out here, since UpdateData wires it when an advert is offered.
// Passing this as the owner is what lets RemoveEvent find the listeners again.
void LevelUpWindow::Start() {
    if (auto* b = adBtn.Get()) b->onClick.AddListener([this] { ClickAdBtn(); }, this);
    if (auto* b = confirmBtn.Get()) b->onClick.AddListener([this] { ClickContinueBtn(); }, this);
}

void LevelUpWindow::RemoveEvent() {
    // The backdrop is in the list whether or not UpdateData wired it, so both layouts are covered
    // by the same loop.
    for (auto* b : {adBtn.Get(), confirmBtn.Get(), clickToCloseBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

void LevelUpWindow::UpdateData(std::shared_ptr<UserLevelUpData> data, WinWindow* window) {
    userLevelUpData = std::move(data);
    winWindow = Ref<WinWindow>(window);
    // Works on a copy, so null data shows the defaults of UserLevelUpData instead of being
    // dereferenced.
    const UserLevelUpData shown = userLevelUpData ? *userLevelUpData : UserLevelUpData{};
    SetNumber(levelText, shown.curLevel);
    SetNumber(battleValueBeforeText, shown.battleValueBefore);
    SetAfter(battleValueAfterText, shown.battleValueBefore, shown.battleValueAfter);
    SetNumber(eachMinGetCoinBeforeText, shown.eachMinGetCoinBefore);
    SetAfter(eachMinGetCoinAfterText, shown.eachMinGetCoinBefore, shown.eachMinGetCoinAfter);
    SetNumber(eachMinGetOreBeforeText, shown.eachMinGetOreBefore);
    SetAfter(eachMinGetOreAfterText, shown.eachMinGetOreBefore, shown.eachMinGetOreAfter);
    SetNumber(getDiamondNumText, shown.getDiamondNum);
    // A full 360 turn at linear speed ends at the angle where it began, so the endless repeats
    // join without a jump or a change of pace.
    if (auto* light = levelUpBgLightImg.Get())
        platform::Tweens::RotateZBy(light->GetTransform(), 360, 10).SetEase(platform::Ease::Linear).SetLoops(-1);
    // The match is exact: an acceptMultiple of 5 gives the advert layout, while 1 or 10 gives the
    // plain confirm button.
    const bool offersAd = shown.acceptMultiple == kAdMultiple;
    SetShown(adBtn.Get(), offersAd);
    SetShown(confirmBtn.Get(), !offersAd);
    SetShown(clickContinueText.Get(), offersAd);
    if (offersAd) {
        // Wired just for the advert layout, where the confirm button is hidden and a click on the
        // backdrop is the way to decline. Without an advert the backdrop does nothing and confirm
        // is the exit.
        if (auto* b = clickToCloseBtn.Get()) b->onClick.AddListener([this] { ClickContinueBtn(); }, this);
        if (AnalysisMgr::instance) AnalysisMgr::instance->ShowLevelUpMultiDiamondAdBtn();
    }
}

// With no win window the callback is dropped and no diamonds fly. The reward does not depend on
// this, as the click handlers grant it themselves.
void LevelUpWindow::CloseWinWindow(Action goHomeComplete) {
    WinWindow* window = winWindow.Get();
    if (!window) return;
    window->CloseWindow();
    window->SetGoHomeComplete(std::move(goHomeComplete));
}

void LevelUpWindow::ClickContinueBtn() {
    UserSvr::instance().ReceiveUserLevelUpDiamondReward(userLevelUpData.get(), false);
    Close();
    // The callback captures nothing, so it can run after this window is gone. It asks for the
    // managers at that moment, not at the click.
    CloseWinWindow([] {
        if (!HomeTopBarReady()) return;
        GameEffectMgr::instance->PlayFlyCoinEffect(MainPageTopBar::GetDiamondIconPos(),
                                                   TexMgr::instance ? TexMgr::instance->GetItemIconById(ItemIdEnum::Diamond) : nullptr,
                                                   kDiamondFlightIcons, {0, 0, 0}, nullptr, nullptr);
    });
}

void LevelUpWindow::ClickAdBtn() {
    if (AnalysisMgr::instance) AnalysisMgr::instance->ClickLevelUpMultiDiamondAdBtn();
    // Returning here leaves the window open, and the backdrop still lets the player take the plain
    // reward.
    if (!AdMgr::instance) {
        DebugLogUtil::LogWarning("LevelUpWindow: no advert manager");
        return;
    }
    // The advert finishes later, so its callback holds a Ref and not a bare this. If the Ref then
    // yields null, the callback returns before closing or granting anything.
    Ref<LevelUpWindow> self(this);
    AdMgr::instance->WatchRewardAd(
        [self] {
            LevelUpWindow* w = self.Get();
            if (!w) return;
            w->Close();
            // This shared copy keeps the record alive until the grant below, whatever becomes of
            // the window meanwhile.
            std::shared_ptr<UserLevelUpData> data = w->userLevelUpData;
            w->CloseWinWindow([] {
                if (!HomeTopBarReady()) return;
                GameEffectMgr::instance->PlayFlyManyResEffect(MainPageTopBar::GetDiamondIconPos(), nullptr, nullptr);
            });
            // True marks the reward as earned through the advert; ClickContinueBtn passes false
            // for the same record.
            UserSvr::instance().ReceiveUserLevelUpDiamondReward(data.get(), true);
        },
        [] {
            // No diamonds. The window stays: on the level-up path the win window behind has no
            // button of its own, so closing this one would leave the player without a way out.
            DebugLogUtil::Log("观看广告失败");
        });
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kPanel{0.98f, 0.95f, 0.88f, 1};
// kInk and kGain hold the same values as the two colours in SetAfter. Change them together, or the
// numbers will shift tint on the first UpdateData.
const Color kInk{0.35f, 0.22f, 0.1f, 1};
const Color kGain{0.2f, 0.6f, 0.25f, 1};

// A row "label  before → after".
void CompareRow(GameObject* body, LevelUpWindow* w, float y, const char* label, Ref<platform::Text> LevelUpWindow::*before,
                Ref<platform::Text> LevelUpWindow::*after, const std::string& name) {
    UiFactory::AddText(UiFactory::Node(body, name + "Label", {-190, y}, {220, 50}), label, 30, kInk, platform::TextAnchor::MiddleLeft);
    // The member pointers say which window fields receive the two texts, so one function serves
    // all three rows. The name is a prefix: "battleValue" gives the node "battleValueBeforeText".
    w->*before = UiFactory::AddText(UiFactory::Node(body, name + "BeforeText", {30, y}, {160, 50}), "0", 30, kInk);
    UiFactory::AddText(UiFactory::Node(body, name + "Arrow", {120, y}, {60, 50}), "→", 30, kInk);
    w->*after = UiFactory::AddText(UiFactory::Node(body, name + "AfterText", {210, y}, {160, 50}), "0", 30, kGain);
}

REGISTER_WINDOW_TYPE(LevelUpWindow, WindowPathConfig::LEVEL_UP_WINDOW);
void BuildLevelUpWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    GameObject* bg = UiFactory::FullScreen(&root, "clickToCloseBtn");
    UiFactory::AddImage(bg, "", {0, 0, 0, 0.6f});
    auto* w = root.AddComponent<LevelUpWindow>();
    // The dimmed full-screen background doubles as the close button, and stays inert until
    // UpdateData gives it a listener.
    w->clickToCloseBtn = bg->AddComponent<platform::Button>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {640, 820});
    w->body = body->GetTransform();

    GameObject* light = UiFactory::Node(body, "levelUpBgLightImg", {0, 360}, {560, 560});
    w->levelUpBgLightImg = UiFactory::AddImage(light, "Texture/widgets/reward_light");
    // The light is decoration 560 units wide, so it is kept out of hit testing and cannot swallow
    // clicks meant for the backdrop.
    w->levelUpBgLightImg->raycastTarget = false;
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, -50}, {640, 720}), kPanel);
    AddResultTitle(body, "等级提升", {0, 350}, 48);
    UiFactory::AddText(UiFactory::Node(body, "levelLabel", {-40, 260}, {120, 70}), "Lv.", 44, kInk);
    w->levelText = UiFactory::AddText(UiFactory::Node(body, "levelText", {50, 260}, {120, 70}), "1", 52, kInk);

    CompareRow(body, w, 160, "战斗力", &LevelUpWindow::battleValueBeforeText, &LevelUpWindow::battleValueAfterText, "battleValue");
    CompareRow(body, w, 90, "每分钟金币", &LevelUpWindow::eachMinGetCoinBeforeText, &LevelUpWindow::eachMinGetCoinAfterText,
               "eachMinGetCoin");
    CompareRow(body, w, 20, "每分钟矿石", &LevelUpWindow::eachMinGetOreBeforeText, &LevelUpWindow::eachMinGetOreAfterText,
               "eachMinGetOre");

    UiFactory::AddText(UiFactory::Node(body, "diamondLabel", {-90, -80}, {200, 56}), "钻石奖励", 32, kInk);
    UiFactory::AddImage(UiFactory::Node(body, "diamondIcon", {40, -80}, {50, 50}), "Texture/item_icon/diamond")->raycastTarget = false;
    w->getDiamondNumText = UiFactory::AddText(UiFactory::Node(body, "getDiamondNumText", {130, -80}, {140, 56}), "0", 36, kInk);

    // Both buttons share the position (0, -220) because UpdateData shows one and hides the other.
    // The label spells out the multiple 5, so it has to change along with kAdMultiple.
    w->adBtn = UiFactory::MakeButton(body->GetTransform(), "adBtn", "看广告 5倍领取", {0, -220}, {360, 90}, "", {0.3f, 0.65f, 0.95f, 1});
    w->confirmBtn = UiFactory::MakeButton(body->GetTransform(), "confirmBtn", "确定", {0, -220}, {280, 90});
    GameObject* hint = UiFactory::Node(body, "clickContinueText", {0, -330}, {500, 50});
    w->clickContinueText = UiFactory::AddText(hint, "点击空白处继续", 28, {0.5f, 0.45f, 0.4f, 1});
    w->clickContinueText->raycastTarget = false;
}

REGISTER_TEMPLATE(WindowPathConfig::LEVEL_UP_WINDOW, true, BuildLevelUpWindow);

}  // namespace
}  // namespace game
