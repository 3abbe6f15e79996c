#pragma once
// The lose window of an entrust stage: continue goes home with the entrust board open, abandon
// just goes home. The task stays accepted either way; the game is not paused.
#include <memory>

#include "data/svr/EntrustTaskData.h"
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class EntrustLoseWindow : public WindowBase {
public:
    static constexpr float kGoHomeDelay = 0.5f;

    platform::Ref<platform::Image> monsterHeadImg;
    platform::Ref<platform::Text> decsText;
    platform::Ref<platform::Text> bubbleText;
    platform::Ref<platform::Image> rewardIconImg;
    platform::Ref<platform::Text> rewardNumText;
    platform::Ref<platform::Button> continueBtn;
    platform::Ref<platform::Button> abandonBtn;
    std::shared_ptr<EntrustTaskData> entrustTaskData;

    // Fills the window from the task and binds both buttons.
    void UpdateData(std::shared_ptr<EntrustTaskData> task);
    void OnContinueBtnClick();
    void OnAbandonBtn();

protected:
    void RemoveEvent() override;

private:
    bool left_ = false;
};

}  // namespace game
