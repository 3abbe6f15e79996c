// The skill-description expander of the equipment detail window over any text.
// Input: a first line of tagged parameters separated by tabs ("A5\tP150\tD1"), a second line of
// property values for the store (tabs, as numbers), then the description itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "data/config/SkillConfig.h"
#include "data/model/RoleStateValueMgr.h"
#include "home/equipment/EqDetailWindow.h"

using namespace game;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    auto lines = fuzz::Pieces(text, '\n');
    SkillConfig skill;
    skill.skillId = 39999;
    for (auto p : fuzz::Pieces(lines[0], '\t'))
        if (!p.empty()) skill.valueList.emplace_back(p);
    RoleStateValueMgr store;
    if (lines.size() > 1) {
        auto values = fuzz::Pieces(lines[1], '\t');
        float* fields[] = {&store.curAdAtkValue, &store.curApAtkValue, &store.curMaxHp, &store.curToughness, &store.curCritRate};
        for (size_t i = 0; i < values.size() && i < 5; ++i) *fields[i] = std::strtof(std::string(values[i]).c_str(), nullptr);
    }
    const size_t head = lines.size() > 2 ? lines[0].size() + lines[1].size() + 2 : text.size();
    const std::string desc(text.substr(std::min(head, text.size())));

    const std::string out = EqDetailWindow::ReplacePlaceHolder(desc, skill, store);
    // Without any mark nothing changes.
    if (desc.find_first_of("([{") == std::string::npos) FUZZ_CHECK(out == desc);
    // A computed value is a plain whole number.
    const std::string value = EqDetailWindow::SkillValueText(store.curToughness);
    FUZZ_CHECK(!value.empty() && value != "-0");
    return 0;
}
