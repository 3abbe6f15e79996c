/*
 * Turns one entry of a buff's parameter list into a number or an enum value. Each reader fetches
 * the entry with GetValue, which logs an index beyond the list, and passes it to
 * ConfigUtil::ReadTagged with the tag it expects, its fallback and its warning. The text after the
 * tag is parsed only when the first character matches; otherwise the warning quotes the entry.
 */
#include "data/config/BuffConfigExpond.h"

#include <string>

#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"

namespace game {

namespace {

// The buff warnings quote the entry but not the index.
auto Warn(const char* before, const char* after) {
    // The lambda keeps the bare pointers, so both texts must outlive it; the callers here pass
    // string literals.
    return [before, after](const std::string& entry) { DebugLogUtil::LogWarning(before + entry + after); };
}

}  // namespace

float BuffConfigExpond::GetFloatInValueList(const BuffConfig& buffConfig, int index) {
    return ConfigUtil::ReadTagged(buffConfig.GetValue(index), 'F', 0.0f, ConfigUtil::ParseFloat,
                                  Warn("Get float error,", " is not float"));
}

// The number comes back unscaled: "P20" gives 20, not 0.2.
float BuffConfigExpond::GetPercentFloatInValueList(const BuffConfig& buffConfig, int index) {
    return ConfigUtil::ReadTagged(buffConfig.GetValue(index), 'P', 0.0f, ConfigUtil::ParseFloat,
                                  Warn("Get percent float error,", " is not percent float"));
}

// The number after the tag is cast as it stands, so "A5" gives the enumerator whose value is 5.
PropertyTypeEnum BuffConfigExpond::GetPropertyInValueList(const BuffConfig& buffConfig, int index) {
    return ConfigUtil::ReadTagged(
        buffConfig.GetValue(index), 'A', PropertyTypeEnum::None,
        [](std::string_view v) { return static_cast<PropertyTypeEnum>(ConfigUtil::ParseInt(v)); },
        Warn("Get property error,", " is not property"));
}

DamageType BuffConfigExpond::GetDamageTypeInValueList(const BuffConfig& buffConfig, int index) {
    return ConfigUtil::ReadTagged(
        buffConfig.GetValue(index), 'D', DamageType::Ad,
        [](std::string_view v) { return static_cast<DamageType>(ConfigUtil::ParseInt(v)); },
        Warn("Get Property error, ", " is not a damage type"));
}

SkillAreaType BuffConfigExpond::GetAreaTypeInValueList(const BuffConfig& buffConfig, int index) {
    return ConfigUtil::ReadTagged(
        buffConfig.GetValue(index), 'T', SkillAreaType::Single,
        [](std::string_view v) { return static_cast<SkillAreaType>(ConfigUtil::ParseInt(v)); },
        Warn("Get Property error, ", " is not a skill area type"));
}

}  // namespace game
