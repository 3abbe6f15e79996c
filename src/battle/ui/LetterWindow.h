#pragma once
// Opens an entrust letter: the closed letter shakes; the first tap opens it and the first reward
// jumps out; once it has landed the light turns and the second tap runs the completion and
// closes the window.
#include <functional>
#include <vector>

#include "data/model/ItemData.h"
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class LetterWindow : public WindowBase {
public:
    static constexpr float kRewardShowSeconds = 1;
    static constexpr float kLightTurnSeconds = 10;
    static inline const platform::Vec3 kRewardLandPos{0, 328, 0};

    platform::Ref<platform::Image> letterImg;
    platform::Ref<platform::Image> letterOpenImg;
    platform::Ref<platform::Image> lightBgImg;
    platform::Ref<platform::Image> lightImg;
    platform::Ref<platform::Image> letterRewardBgImg;
    platform::Ref<platform::Image> letterRewardItemImg;
    platform::Ref<platform::Text> letterRewardItemNumText;
    platform::Ref<platform::Button> clickToContinueBtn;
    std::vector<ItemData> rewardItem;
    Action complete;
    platform::Ref<platform::GameObject> continueText;

    void UpdateData(std::vector<ItemData> rewardItems, Action complete1);
    void OnCloseToOpenClick();

    void AddEvent() override;
    void RemoveEvent() override;

private:
    void OnRewardShown();
    void OnSecondClick();
};

}  // namespace game
