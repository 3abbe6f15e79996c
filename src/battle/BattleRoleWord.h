#pragma once
// The speech bubble over a role, pooled by type and placed under the role. It hides by itself
// after its duration (then its completion runs) or when stopped (then it does not). The pending
// hide waits on the time manager, which outlives the role: it holds the bubble by Ref and the
// play it belongs to, so once the bubble went with its role, or shows another speech, it does
// nothing. While shown it sizes itself to its text (wrapped to at most kMaxTextWidth), and
// every frame the showing bubbles are placed together: each inside the camera's view, each
// later one raised clear of the earlier ones, its tail still under its speaker.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Text.h"

namespace game {

class BattleRoleWord : public platform::Component {
public:
    using Action = std::function<void()>;

    static constexpr float kMaxTextWidth = 420;
    static constexpr float kPadX = 24, kPadY = 16;
    // The bubble picture's scale: canvas units to world units.
    static constexpr float kUnit = 0.01f;


    platform::Ref<platform::Text> text;
    std::string content;
    Action complete;
    // The pending hide on the time manager; empty when none.
    platform::WaitHandle hideRoutine;

    void Show(const std::string& content1, platform::Vec3 localPos, float duration, Action complete1);
    void Hide();
    void Stop();
    // Places every showing bubble for this frame (once a frame, whichever bubble asks first).
    static void PlaceAll();
    // The bubble's body in world units, as drawn this frame.
    platform::Rect WorldRect() const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void OnShowEnd();
    void FitText();
    static platform::Vec2 TextSize(const platform::Text& t);
    uint64_t play_ = 0;
    uint64_t hidePlay_ = 0;  // the play the pending hide belongs to
    uint64_t shownAt_ = 0;  // show order, oldest first
    platform::Vec3 anchor_;  // the local position under the speaker
};

}  // namespace game
