/*
 * The bounds-checked read of one entry of a buff's parameter list; the sign test comes before the
 * cast, so a negative index takes the logged, empty path too.
 */
#include "data/config/BuffConfig.h"

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

std::optional<std::string> BuffConfig::GetValue(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < valueList.size()) return valueList[static_cast<size_t>(index)];
    // The buff log shares the skill's wording.
    DebugLogUtil::LogError(Format("Get value fail, skillid is {0} , index is {1}, list count is {2}",
                                  {std::to_string(id), std::to_string(index), std::to_string(valueList.size())}));
    return std::nullopt;
}

}  // namespace game
