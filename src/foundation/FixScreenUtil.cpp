/*
 * Sorts the screen into phone or pad, and recognises very tall screens by the main camera's
 * aspect. The phone or pad answer is cached in a static, while the tall-screen test is worked out
 * again on each call.
 */
#include "foundation/FixScreenUtil.h"

#include <string>

#include "foundation/DebugLogUtil.h"
#include "foundation/PlatformUtil.h"
#include "foundation/StringFormat.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace game {

FixScreenEnum FixScreenUtil::fixScreenEnum = FixScreenEnum::Unknown;

bool FixScreenUtil::IsLongIphoneScreen() {
    // No engine means no scene and so no camera.
    if (!platform::Engine::TryCurrent()) return false;
    platform::Camera* cam = platform::Camera::Main();
    if (!cam) return false;
    // A 1080 x 2400 view gives 0.45 and passes; 1080 x 1920 gives 0.5625 and does not.
    return cam->Aspect() <= 0.51f;
}

FixScreenEnum FixScreenUtil::GetFixScreenEnum() {
    // Detect never returns Unknown, so one call settles the answer and a later resize does not
    // change it.
    if (fixScreenEnum == FixScreenEnum::Unknown) fixScreenEnum = Detect();
    return fixScreenEnum;
}

FixScreenEnum FixScreenUtil::Detect() {
    int width = 0;
    int height = 0;
    if (platform::Engine::TryCurrent()) {
        width = platform::Screen::Width();
        height = platform::Screen::Height();
    }
    DebugLogUtil::Log(Format("screen:{0},{1}", {std::to_string(width), std::to_string(height)}));
    if (Platform::IsIPad()) return FixScreenEnum::Pad;
    // In the editor a wide game window stands for a pad.
    if (Platform::IsEditor() && height > 0 && static_cast<float>(width) / static_cast<float>(height) > 0.7f)
        return FixScreenEnum::Pad;
    return FixScreenEnum::Phone;
}

}  // namespace game
