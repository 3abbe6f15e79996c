#pragma once
// The win window of a main stage: the experience gained (and the level-up, which opens the
// level-up window above it), the items won, and the way home with the after-home action.
#include <memory>

#include "battle/hero/HeroAnimationCtrl.h"
#include "data/svr/UserLevelUpData.h"
#include "framework/WindowBase.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class WinWindow : public WindowBase {
public:
    static constexpr const char* kRewardItemTemplate = "Prefab/Window/WinRewardItem";
    static constexpr float kExpTweenSeconds = 0.7f;

    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> expText;
    platform::Ref<platform::Image> expProgressBar;
    platform::Ref<platform::Image> expProgressBarMaxExp;
    platform::Ref<HeroAnimationCtrl> animationCtrl;
    platform::Ref<platform::Transform> bgLightTs;
    platform::Ref<platform::Button> continueBtn;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::GameObject> rewardItemContainer;
    std::shared_ptr<const platform::TemplateAsset> rewardItemprefab;
    // None when the hero did not level up in this battle.
    std::shared_ptr<UserLevelUpData> userLevelUpData1;
    Action goHomeComplete;

    WinWindow() { SetWantsUpdate(true); }

    void UpdateData(std::shared_ptr<UserLevelUpData> userLevelUpData);
    // The level-up window leaves through these: Click, then the close and the way home.
    void CloseWindow();
    void SetGoHomeComplete(Action action) { goHomeComplete = std::move(action); }
    void UpdateHeroWearEqAppear();

    void AddEvent() override;
    void RemoveEvent() override;
    void Remove() override;
    void TransInCallBack() override;

protected:
    void Start() override;

private:
    void OnCintinueBtnClick();
    void OnCloseBtnClick();
    void UpdateExpDisplay();
    void UpdateRewardCells();
    void ShowContinueBtn();
    void PlayMaxExpFlash();
    void ShowLevelUpWindow();
    void TweenExpFill(float to, platform::Ease ease, Action complete);
};

// The title of a result window (win, level-up): a warm red with a cream rim, read on the cream
// panel and over the turning light behind it.
platform::Text* AddResultTitle(platform::GameObject* body, const std::string& title, platform::Vec2 pos, int fontSize);

}  // namespace game
