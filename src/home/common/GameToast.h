#pragma once
// A short message that fades in over 0.5 s, stays, fades out over 0.5 s and destroys itself.
// Toasts do not queue: each is its own object (WindowMgr::ShowToast).
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class GameToast : public platform::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    GameToast() { SetWantsUpdate(false); }

    platform::Ref<platform::Image> bgImg;
    platform::Ref<platform::Text> contextText;

    void Show(const std::string& context, float showTime);
};

}  // namespace game
