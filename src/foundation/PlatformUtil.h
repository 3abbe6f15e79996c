#pragma once
// Platform checks over the platform layer's device info.

namespace game {

struct Platform {
    // The device model, lower-cased and trimmed, starts with "ipad".
    static bool IsIPad();
    // One of the desktop editors.
    static bool IsEditor();
    static bool IsIOS();
    static bool IsIPhone();
    static bool IsAndroid();
};

}  // namespace game
