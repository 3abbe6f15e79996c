#pragma once
// The activity tab: the entrust board's entrance and two activities that are not open yet.
#include "home/main/IShowAndHide.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Selectable.h"

namespace game {

class ActivityPage : public ActivePage {
public:
    static inline ActivityPage* instance = nullptr;
    static constexpr float kNotOpenToastSeconds = 2;

    platform::Ref<platform::Button> entrustTaskBtn;
    platform::Ref<platform::Button> secondActivityBtn;
    platform::Ref<platform::Button> thirdActivityBtn;
    // The toast template of its own toasts, which stay longer than the window manager's.
    std::shared_ptr<const platform::TemplateAsset> gameToast;

    void EntrustTaskBtnClick();
    void SecondActivityBtnClick() { ShowNotOpen(); }
    void ThirdActivityBtnClick() { ShowNotOpen(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindEvent();
    void ShowNotOpen();
};

}  // namespace game
