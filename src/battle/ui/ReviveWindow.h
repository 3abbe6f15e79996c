#pragma once
// The revive offer: five seconds on real time to revive the hero by watching an advert; the
// ring running out, or the close button after an advert that failed, loses the stage.
#include <functional>

#include "framework/WindowBase.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class ReviveWindow : public WindowBase {
public:
    static constexpr float kCountDownSeconds = 5;

    platform::Ref<platform::Image> countDownRate;
    platform::Ref<platform::Text> countDownText;
    platform::Ref<platform::Button> confirmBtn;
    platform::Ref<platform::Button> closeBtn;
    // Its template text holds "{0}" for the revives left today.
    platform::Ref<platform::Text> remainTimeText;
    Action comfirmRevive;
    Action refuseRevive;
    platform::TweenHandle cycleTweener;
    float remainSec = kCountDownSeconds;
    bool isCountingDown = false;

    ReviveWindow() { SetWantsUpdate(true); }

    void UpdateData(Action comfirmRevive1, Action refuseRevive1);
    void ClickConfirmBtn();
    void OnCloseBtnClick();

    void RemoveEvent() override;

protected:
    void Start() override;
    void Update() override;

private:
    void LoseGame();
    void UpdateCountDownText();
};

}  // namespace game
