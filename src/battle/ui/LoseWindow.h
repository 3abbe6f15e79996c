#pragma once
// The lose window of a main stage: restart, strengthen, change equipment or leave, each going
// home with its after-home action.
#include "foundation/SceneEnum.h"
#include "framework/WindowBase.h"
#include "platform/ui/Selectable.h"

namespace game {

class LoseWindow : public WindowBase {
public:
    platform::Ref<platform::Button> restartBtn;
    platform::Ref<platform::Button> goEnhanceBtn;
    platform::Ref<platform::Button> goChangeEqBtn;
    platform::Ref<platform::Button> closeBtn;

    LoseWindow() { SetWantsUpdate(true); }

    void RestartAgain();
    void CloseWindow();
    void GoHomeAndGoEnhancePage();
    void GoHomeAndGoRoleDetailPage();
    // Bound to no button.
    void OnClickGoEnhanceBtn();

    void RemoveEvent() override;
    void TransInCallBack() override;
    void TransOut(Action complete) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void GoHome(AfterGoMainPageHandleType action);
};

}  // namespace game
