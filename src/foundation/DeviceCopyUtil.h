#pragma once
#include <string_view>

namespace game {

struct DeviceCopyUtil {
    // True only when the text really reached the device clipboard.
    static bool CopyToDeviceCopyBoard(std::string_view text);
};

}  // namespace game
