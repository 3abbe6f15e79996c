/*
 * Turns the raw texts of a skill record into typed values, display strings and effect names. The
 * typed readers fetch an entry through GetValue and hand it to ReadTagged with the expected tag
 * letter, a fallback, a parser and a warning. The cast condition and the effect names are instead
 * decoded once and stored in mutable fields of the record, so all holders of that record share
 * them and a later change to the source text goes unnoticed.
 */
#include "data/config/SkillConfigExpond.h"

#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/StringFormat.h"

namespace game {

namespace {

// The warnings quote the whole entry and the index.
auto WarnWithIndex(const char* format, int index) {
    // The lambda keeps the bare format pointer, so the text must outlive it; the callers here pass
    // string literals.
    return [format, index](const std::string& entry) {
        DebugLogUtil::LogWarning(Format(format, {entry, std::to_string(index)}));
    };
}

// The first character, whole even when it is not ASCII.
std::string FirstChar(const std::string& s) {
    // The lead byte of a UTF-8 character gives its length: 0xE5 is at least 0xE0 but below 0xF0,
    // so three bytes are taken. Cutting after one byte would put a broken character into the log.
    size_t n = 1;
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c >= 0xF0)
        n = 4;
    else if (c >= 0xE0)
        n = 3;
    else if (c >= 0xC0)
        n = 2;
    return s.substr(0, n);
}

void SplitOnce(const std::string& text, std::vector<std::string>& parts) {
    // An empty vector means "not split yet"; once filled, it is kept and the text is not read
    // again.
    if (parts.empty()) parts = ConfigUtil::Split(text, '|');
}

}  // namespace

float SkillConfigExpond::GetFloatInValueList(const SkillConfig& skillConfig, int index) {
    // The out-of-range text "F1" carries the tag expected here, so a missing float reads as 1,
    // while a wrong tag gives 0.
    return ConfigUtil::ReadTagged(skillConfig.GetValue(index), 'F', 0.0f, ConfigUtil::ParseFloat,
                                  WarnWithIndex("Get float error,{0} is not float, index: {1}", index));
}

float SkillConfigExpond::GetPercentFloatInValueList(const SkillConfig& skillConfig, int index) {
    // For an index beyond the list, "F1" has the wrong tag here, so the result is 0 and a warning
    // follows GetValue's error.
    return ConfigUtil::ReadTagged(
        skillConfig.GetValue(index), 'P', 0.0f, ConfigUtil::ParseFloat,
        WarnWithIndex("Get percent float error,{0} is not percent float,  index: {1}", index));
}

PropertyTypeEnum SkillConfigExpond::GetPropertyInValueList(const SkillConfig& skillConfig, int index) {
    // The digits after the tag are the enum's numeric value, so renumbering PropertyTypeEnum would
    // change what existing tables mean. The same holds for the damage and area types below.
    return ConfigUtil::ReadTagged(
        skillConfig.GetValue(index), 'A', PropertyTypeEnum::None,
        [](std::string_view v) { return static_cast<PropertyTypeEnum>(ConfigUtil::ParseInt(v)); },
        WarnWithIndex("Get property error,{0} is not property, index: {1}", index));
}

DamageType SkillConfigExpond::GetDamageTypeInValueList(const SkillConfig& skillConfig, int index) {
    return ConfigUtil::ReadTagged(
        skillConfig.GetValue(index), 'D', DamageType::Ad,
        [](std::string_view v) { return static_cast<DamageType>(ConfigUtil::ParseInt(v)); },
        WarnWithIndex("Get Property error, {0} is not a damage type, index: {1}", index));
}

SkillAreaType SkillConfigExpond::GetAreaTypeInValueList(const SkillConfig& skillConfig, int index) {
    return ConfigUtil::ReadTagged(
        skillConfig.GetValue(index), 'T', SkillAreaType::Single,
        [](std::string_view v) { return static_cast<SkillAreaType>(ConfigUtil::ParseInt(v)); },
        WarnWithIndex("Get Property error, {0} is not a skill area type, index: {1}", index));
}

std::shared_ptr<NewSkillData> SkillConfigExpond::ToSkillData(std::shared_ptr<SkillConfig> skillConfig) {
    auto data = std::make_shared<NewSkillData>();
    data->level = 1;
    // The record is shared, not copied, so its decoded caches serve every held skill built from
    // it. A null record is accepted here, but id() and cdTime() dereference it.
    data->skillConfig = std::move(skillConfig);
    return data;
}

std::string SkillConfigExpond::GetTargetIndexParmsString(const SkillConfig& skillConfig, int index) {
    std::string s = skillConfig.GetValue(index);
    if (s.empty()) return "";
    // The tag letter picks the form: A and D go through the typed readers to get a name, while F
    // and P only drop the letter, so "P50" shows as "50%" with the digits exactly as written.
    switch (s[0]) {
        case 'A':
            return EnumExpond::ToSimpleName(GetPropertyInValueList(skillConfig, index));
        case 'D':
            return EnumExpond::ToName(GetDamageTypeInValueList(skillConfig, index));
        case 'F':
            return s.substr(1);
        case 'P':
            return s.substr(1) + "%";
        case 'E':
            return "";
        default:
            DebugLogUtil::LogWarning(Format("GetTargetIndexParmsString error, firstChar unknow: {0}", {FirstChar(s)}));
            return "";
    }
}

int SkillConfigExpond::GetPropertyParmsNum(const SkillConfig& skillConfig) {
    return static_cast<int>(skillConfig.valueList.size());
}

std::shared_ptr<MonsterSkillCondition> SkillConfigExpond::GetMonsterSkillConditions(const SkillConfig& skillConfig) {
    // An absent text reads as empty.
    if (skillConfig.monsterEmitCondition.empty() || skillConfig.monsterEmitCondition == "-1") {
        DebugLogUtil::LogWarning("skill monster emit condition invalid");
        return nullptr;
    }
    // Only a successful decoding is stored, so a text with too few fields is split again and warns
    // on each call.
    if (skillConfig.monsterCondition) return skillConfig.monsterCondition;
    auto parts = ConfigUtil::Split(skillConfig.monsterEmitCondition, ',');
    if (parts.size() < 4) {
        DebugLogUtil::LogWarning("GetMonsterSkillConditions error, valueStrArr.Length < 3");
        return nullptr;
    }
    auto condition = std::make_shared<MonsterSkillCondition>();
    // "1,5,2,0" gives the type numbered 1, value1 5, value2 2 and canRepeat false; only the number
    // 1 in the last field means true.
    condition->type = static_cast<MonsterSkillConditionsType>(ConfigUtil::ParseInt(parts[0]));
    condition->value1 = ConfigUtil::ParseFloat(parts[1]);
    condition->value2 = ConfigUtil::ParseFloat(parts[2]);
    condition->canRepeat = ConfigUtil::ParseInt(parts[3]) == 1;
    // Callers get this same object, so changing a field through one pointer changes it for every
    // holder of the record.
    skillConfig.monsterCondition = condition;
    return condition;
}

std::string SkillConfigExpond::GetFirstEffect(const SkillConfig& skillConfig) {
    SplitOnce(skillConfig.skillEffect, skillConfig.skillEffectArr);
    return skillConfig.skillEffectArr[0];
}

std::string SkillConfigExpond::GetFirstBeHitEffect(const SkillConfig& skillConfig) {
    // Both hit effect readers share this cache, so whichever runs first does the split.
    SplitOnce(skillConfig.skillHitEffect, skillConfig.skillBtHitEffectArr);
    return skillConfig.skillBtHitEffectArr[0];
}

std::string SkillConfigExpond::GetSecondBeHitEffect(const SkillConfig& skillConfig) {
    SplitOnce(skillConfig.skillHitEffect, skillConfig.skillBtHitEffectArr);
    if (skillConfig.skillBtHitEffectArr.size() < 2) return "Def";
    return skillConfig.skillBtHitEffectArr[1];
}

}  // namespace game
