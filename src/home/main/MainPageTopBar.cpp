/*
 * Fills the level and battle value texts once at Start and again whenever their events fire,
 * reading the current numbers from the services and not from the event. It also opens the settings
 * from the head button and tells reward flights where to aim. Awake publishes the bar as
 * `instance`, which the static getters use; while there is none they compute a point from the
 * viewport's height.
 */
#include "home/main/MainPageTopBar.h"

#include "data/svr/HeroPropertySvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/FixScreenUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/SettingWindow.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {
// The top bar's row in world units: canvas units from the screen's top edge, a tall screen's
// bar sitting lower.
platform::Vec3 FallbackPoint(float x, float belowTop) {
    // For a height of 1280, 70 units below the top and no long-screen offset, y is (640 - 70) /
    // 100 = 5.7. `x` is already in world units and isn't divided.
    const float h = WindowMgr::instance ? WindowMgr::instance->GetViewPortHeight() : 0;
    const float d = FixScreenUtil::IsLongIphoneScreen() ? -static_cast<float>(FixScreenUtil::FIX_LONG_SCREEN_TOP_DIFF_HEIGHT) : 0;
    return {x, (h * 0.5f - belowTop + d) / 100.0f, 0};
}
}  // namespace

void MainPageTopBar::Awake() {
    SvrEvent::BattleValueChange.AddListener(this, &MainPageTopBar::OnBattleValueChange);
    SvrEvent::UserLevelUp.AddListener(this, &MainPageTopBar::OnHeroLevelUp);
    if (platform::Button* b = settingBtn.Get()) b->onClick.AddListener([this] { OnSettingBtnClick(); }, this);
    instance = this;
}

void MainPageTopBar::Start() {
    UpdateLevelText();
    UpdateBattleValue();
}

void MainPageTopBar::OnDestroy() {
    SvrEvent::BattleValueChange.RemoveListener(this, &MainPageTopBar::OnBattleValueChange);
    SvrEvent::UserLevelUp.RemoveListener(this, &MainPageTopBar::OnHeroLevelUp);
    // A newer bar may have taken `instance` in its Awake before this one goes, and its entry must
    // survive.
    if (instance == this) instance = nullptr;
}

void MainPageTopBar::UpdateLevelText() {
    if (platform::Text* t = levelText.Get()) t->text = Format("Lv.{0}", {std::to_string(UserSvr::instance().GetCurLevel())});
}

void MainPageTopBar::UpdateBattleValue() {
    if (platform::Text* t = battleValueText.Get())
        t->text = ClassExpond::ConvertUnit(HeroPropertySvr::instance().GetHeroCurBattleValue());
}

void MainPageTopBar::OnSettingBtnClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
    TutorialMgr& tutorials = TutorialMgr::instance();
    // A locked settings entrance answers with the unlock tip and opens no window; the click sound
    // has played by then either way.
    if (!tutorials.CheckIsFunctionUnlock(FunctionEntranceEnum::Setting)) {
        tutorials.ShowUnlockTip(FunctionEntranceEnum::Setting);
        return;
    }
    if (WindowMgr::instance) WindowMgr::instance->Show<SettingWindow>(false);
}

platform::Ref<platform::Transform> MainPageTopBar::HeadTransform() const {
    const platform::Button* b = settingBtn.Get();
    return platform::Ref<platform::Transform>(b ? b->GetTransform() : nullptr);
}

// The position getters fall back to the bar's own position when their node is unset, so a flight
// still ends at the bar.
platform::Vec3 MainPageTopBar::GetHeadPos() const {
    const platform::Button* b = settingBtn.Get();
    return b ? b->GetTransform()->Position() : GetTransform()->Position();
}

platform::Vec3 MainPageTopBar::GetDiamondPos() const {
    const platform::Transform* t = diamondTransform.Get();
    return t ? t->Position() : GetTransform()->Position();
}

platform::Vec3 MainPageTopBar::GetCoinTextPos() const {
    const platform::Transform* t = coinTextTransform.Get();
    return t ? t->Position() : GetTransform()->Position();
}

// Safe to call with or without a bar: the live head button's position wins over the computed
// point.
platform::Vec3 MainPageTopBar::GetHeadIconPos() {
    if (instance) return instance->GetHeadPos();
    return FallbackPoint(-3, 70);
}

platform::Vec3 MainPageTopBar::GetDiamondIconPos() {
    if (instance) return instance->GetDiamondPos();
    return FallbackPoint(2, 20);
}

}  // namespace game
