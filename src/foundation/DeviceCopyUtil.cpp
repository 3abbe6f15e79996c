/*
 * Hands the text to the platform clipboard and returns its answer.
 */
#include "foundation/DeviceCopyUtil.h"

#include "platform/core/Clipboard.h"

namespace game {

bool DeviceCopyUtil::CopyToDeviceCopyBoard(std::string_view text) { return platform::Clipboard::SetText(text); }

}  // namespace game
