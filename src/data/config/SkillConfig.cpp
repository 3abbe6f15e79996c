/*
 * Reads a skill's tagged parameters with a bounds check, so a record with too few values logs an
 * error and yields a fallback text.
 */
#include "data/config/SkillConfig.h"

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

std::string SkillConfig::GetValue(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < valueList.size()) return valueList[static_cast<size_t>(index)];
    DebugLogUtil::LogError(Format("Get value fail, skillid is {0} , index is {1}, list count is {2}",
                                  {std::to_string(skillId), std::to_string(index), std::to_string(valueList.size())}));
    return "F1";
}

}  // namespace game
