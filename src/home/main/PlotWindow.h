#pragma once
// The prologue a new game opens on at 1-1: the story's lines and pictures fade in one after
// another; from 8.5 s a tap fades the whole window out, and only then does its completion run
// (the first tutorial starts there).
#include <functional>
#include <vector>

#include "framework/WindowBase.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class PlotWindow : public WindowBase {
public:
    // When the tap starts to count, and how long the closing fade lasts.
    static constexpr float kTapFromSeconds = 8.5f;
    static constexpr float kFadeOutSeconds = 1.0f;

    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Text> first1Line;
    platform::Ref<platform::Text> first2Line;
    platform::Ref<platform::Text> first3Line;
    platform::Ref<platform::Text> secondLine;
    platform::Ref<platform::Text> thirdLine;
    platform::Ref<platform::Text> fourthLine;
    platform::Ref<platform::Text> fifthLine;
    platform::Ref<platform::Text> sixth1Line;
    platform::Ref<platform::Text> sixth2Line;
    platform::Ref<platform::Text> sixth3Line;
    platform::Ref<platform::Image> dragonImg;
    platform::Ref<platform::Image> dragonTextImg;
    platform::Ref<platform::Image> foxImg;
    platform::Ref<platform::Button> clickToContinueBtn;
    platform::Ref<platform::Text> clickToContinueText;
    std::function<void()> plotCompleteAction;

    // Hides the story, starts its timeline and reports the prologue to analytics.
    void Init(std::function<void()> plotCompleteAction);
    // Fades the whole window out, then removes it and runs plotCompleteAction.
    void TransOut(Action complete) override;
    void RemoveEvent() override;

private:
    std::vector<platform::Text*> Lines() const;
    platform::Sequence timeline_;
};

}  // namespace game
