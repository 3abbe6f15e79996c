#pragma once
// The page that announces a new chapter at home: it fades in over a darkening mask, shows the
// chapter of the player's current progress and fades away on a tap.
#include <memory>

#include "data/config/LevelConfig.h"
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class ChapterChangeWindow : public PageBase {
public:
    static constexpr float kFadeInSeconds = 2;
    static constexpr float kBodyFadeOutSeconds = 1;
    static constexpr float kMaskFadeOutSeconds = 2;
    static constexpr float kMaskAlpha = 0.7f;

    platform::Ref<platform::Text> chapterNumText;
    platform::Ref<platform::Text> chapterNameText;
    platform::Ref<platform::Button> maskBtn;
    std::shared_ptr<ChapterConfig> chapterConfig;
    platform::Ref<platform::CanvasGroup> bodyCanvasGroup;

    ChapterChangeWindow() { SetWantsUpdate(true); }

    // Fills the texts from the current chapter; leaves them as they are without its configuration.
    void UpdateData();
    void OnCloseBtnClick();

protected:
    // The page's first frame.
    void Start() override;
    void RemoveEvent() override;

private:
    void FadeBody(float alpha, float duration);
    bool closing_ = false;
};

}  // namespace game
