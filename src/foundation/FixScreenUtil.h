#pragma once
// Screen shape: tall phones move their top bar down, pads get the wide layouts.

namespace game {

enum class FixScreenEnum { Phone = 0, Pad = 1, Unknown = 2 };

struct FixScreenUtil {
    // Unknown until the first GetFixScreenEnum, then fixed for the process.
    static FixScreenEnum fixScreenEnum;
    // Canvas units.
    static constexpr int FIX_LONG_SCREEN_TOP_DIFF_HEIGHT = 50;
    static constexpr int FIX_LONG_SCREEN_BOTTOM_DIFF_HEIGHT = 80;

    // True when the main camera's aspect (width / height) is at most 0.51; false without a camera.
    static bool IsLongIphoneScreen();
    static FixScreenEnum GetFixScreenEnum();
    // Logs the screen size and classifies it.
    static FixScreenEnum Detect();
};

}  // namespace game
