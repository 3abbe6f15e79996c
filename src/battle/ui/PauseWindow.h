#pragma once
// The battle's pause window: the game runs on during its opening and is paused once it is
// open; continue resumes, restart and exit resume and leave the battle.
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace game {

class PauseWindow : public WindowBase {
public:
    platform::Ref<platform::Button> exitBtn;
    platform::Ref<platform::Button> restartBtn;
    platform::Ref<platform::Button> continueBtn;

    void AddEvent() override;
    void RemoveEvent() override;
    // Pauses the game, unless the window is already closing.
    void TransInCallBack() override;

    void ExitBtnEvent();
    void RestartBtnEvent();
    void ContinueBtnEvent();
};

}  // namespace game
