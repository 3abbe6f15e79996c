// The tagged parameters of skill and buff records ("F2.5", "P150", "A5", "D1", "T2", "E0").
// Input: a first line "condition<TAB>skillEffect<TAB>skillHitEffect", then one parameter a line;
// every reader is asked for every index, one before and one beyond the list included.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "data/config/BuffConfig.h"
#include "data/config/BuffConfigExpond.h"
#include "data/config/SkillConfig.h"
#include "data/config/SkillConfigExpond.h"
#include "foundation/EnumExpond.h"

using namespace game;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // lines[0] and head[0] are read below without a size check, which needs Pieces to return at
    // least one piece even for an empty text.
    auto lines = fuzz::Pieces(fuzz::AsText(data, size), '\n');
    auto head = fuzz::Pieces(lines[0], '\t');
    SkillConfig skill;
    BuffConfig buff;
    skill.monsterEmitCondition = std::string(head[0]);
    // A first line with fewer tabs leaves the later fields at their defaults, and pieces after the
    // third are ignored.
    if (head.size() > 1) skill.skillEffect = std::string(head[1]);
    if (head.size() > 2) skill.skillHitEffect = std::string(head[2]);
    // No line is skipped, so parameter index 0 is lines[1].
    for (size_t i = 1; i < lines.size(); ++i) skill.valueList.emplace_back(lines[i]);
    // With the same list in both records, one range of indexes serves the skill and the buff
    // readers.
    buff.valueList = skill.valueList;

    const int count = SkillConfigExpond::GetPropertyParmsNum(skill);
    FUZZ_CHECK(count == static_cast<int>(skill.valueList.size()));
    // Two parameters give the indexes -1, 0, 1 and 2; an empty list still gives -1 and 0, both
    // outside it. The count has to stay signed: compared with an unsigned size, -1 would turn into
    // a huge value and the loop would not run.
    for (int index = -1; index <= count; ++index) {
        (void)SkillConfigExpond::GetFloatInValueList(skill, index);
        // Read whatever tag the parameter carries, then shown with the property from the same
        // index, so GetDisplayStr also meets pairs that no real record would hold.
        const float percent = SkillConfigExpond::GetPercentFloatInValueList(skill, index);
        const auto property = SkillConfigExpond::GetPropertyInValueList(skill, index);
        (void)EnumExpond::ToSimpleName(property);
        (void)EnumExpond::GetDisplayStr(property, percent);
        (void)EnumExpond::ToName(SkillConfigExpond::GetDamageTypeInValueList(skill, index));
        (void)EnumExpond::ToName(SkillConfigExpond::GetAreaTypeInValueList(skill, index));
        (void)SkillConfigExpond::GetTargetIndexParmsString(skill, index);

        (void)BuffConfigExpond::GetFloatInValueList(buff, index);
        const float buffPercent = BuffConfigExpond::GetPercentFloatInValueList(buff, index);
        const auto buffProperty = BuffConfigExpond::GetPropertyInValueList(buff, index);
        (void)EnumExpond::GetDisplayStr(buffProperty, buffPercent);
        (void)EnumExpond::ToName(BuffConfigExpond::GetDamageTypeInValueList(buff, index));
        (void)EnumExpond::ToName(BuffConfigExpond::GetAreaTypeInValueList(buff, index));
    }

    // Decoded once: the second call hands back the same condition.
    auto condition = SkillConfigExpond::GetMonsterSkillConditions(skill);
    // The record isn't changed between the two calls, so a difference could only come from the
    // decoding.
    FUZZ_CHECK(SkillConfigExpond::GetMonsterSkillConditions(skill) == condition);
    (void)SkillConfigExpond::GetFirstEffect(skill);
    (void)SkillConfigExpond::GetFirstBeHitEffect(skill);
    (void)SkillConfigExpond::GetSecondBeHitEffect(skill);
    return 0;
}
