#pragma once
// The stand-in advertisement page: a 3-second countdown on real time (it runs while the game is
// paused), then a 0.5 s fade, then the page goes and the completion runs.
#include <functional>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class MockAd : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Window/MockAd";
    static constexpr float kFadeSeconds = 0.5f;

    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Image> ringImg;
    platform::Ref<platform::Text> remainTimeText;
    float remainSec = 3;
    float totalSec = 3;
    bool isRunning = false;
    std::function<void()> callBack;

    void UpdateData(std::function<void()> callBack1);

protected:
    void Update() override;

private:
    void Redraw();
};

}  // namespace game
