/*
 * Checks monster, stage and skill records against the rules the battle relies on and returns the
 * broken ones as readable faults. Each checker creates a Faults collector for its row, runs one
 * Check per rule and returns the collected list, so a single pass can report several faults.
 * References to other records are tested by loading the target. The checked record is never
 * changed, and logging is a separate step left to the caller.
 */
#include "data/config/TableRules.h"

#include <charconv>

#include "data/config/ConfigUtil.h"
#include "data/config/LevelConfig.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/config/MonsterModelConfig.h"
#include "data/config/MonsterModelConfigMgr.h"
#include "data/config/SkillConfig.h"
#include "data/config/SkillConfigMgr.h"
#include "foundation/DebugLogUtil.h"
#include "platform/core/Format.h"

namespace game {

namespace {

struct KeyValues {
    std::string_view key;
    // A count, not an index: "charge" has 10, so positions 0 to 9 are read and a list of nine
    // values is too short.
    int values;
};
// One past the last value position each controller class reads (GetValue / GetFloatInValueList).
constexpr KeyValues kValuesRead[] = {
        {"fu_chou_fan_ji", 6},
        {"jian_ci_fang_yu", 4},
        {"han_bing_ping_zhang", 3},
        {"jian_shi_fang_yu", 5},
        {"sheng_dun_zhi_nu", 13},
        {"xue_zhi_chao_xi", 7},
        {"hua_mu_zhi_you", 5},
        {"treat", 2},
        {"multistage_attack", 3},
        {"triple_attack1", 3},
        {"triple_attack", 6},
        {"close_normal_atk", 4},
        {"far_normal_atk_base", 3},
        {"call_role", 6},
        {"charge", 10},
        {"monster_charge", 10},
        {"feng_xue_wu_chang", 11},
        {"heavy_slash", 5},
        {"qian_shan_niao_fei_jue", 5},
        {"jian_yu", 6},
        {"bi_lin_du_zhen", 3},
        {"charge1", 6},
        {"chop1", 3},
        {"chuan_yun_bu", 4},
        {"hp_shield1", 3},
        {"zi_shi_ying_hu_dun", 3},
        {"treat1", 2},
        {"shang_di_yi_qian", 3},
        {"si_shen_zhan_sha", 4},
        {"si_wang_ru_feng", 5},
        {"triple_sword_wind", 4},
        {"xing_jian", 3},
        {"zhan_ge", 6},
        {"add_property1", 3},
        {"add_property2", 5},
        {"add_property3", 7},
        {"monster_close_single_atk_skill1", 3},
        {"monster_common_multi_atk", 4},
        {"monster_far_single_atk2", 6},
        {"monster_far_single_atk_skill1", 5},
        {"monster_pig_boss_double_atk", 4},
        {"monster_boss_bear_triple_hit", 5},
        {"monster_close_normal_atk", 3},
        {"monster_far_normal_atk", 5},
        {"monster_normal_atk", 2},
        {"sword_normal_atk", 2},
        {"bow_normal_atk", 4},
        {"ap_weapon_passive", 1},
        {"heavy_weapon_passive", 1},
        {"far_weapon_passive", 1},
        {"light_weapon_passive", 3},
};

bool IsNumber(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // from_chars does not skip leading spaces, hence the trimming above. Only plain spaces are
    // trimmed, so a tab makes the text fail.
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end pointer must reach the end of the text: "12a" parses as 12 but stops at the "a" and
    // is rejected. The error code catches values outside the float range.
    return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// Collects the faults of one row, so the rules need to give only the field and the reason. Both
// texts are built before the test, even when the rule holds, so building them must work for valid
// records too.
class Faults {
public:
    Faults(std::string_view table, std::string row) : table_(table), row_(std::move(row)) {}
    void Check(bool ok, std::string field, std::string why) {
        if (!ok) list.push_back({table_, row_, std::move(field), std::move(why)});
    }
    std::vector<TableFault> list;

private:
    std::string table_, row_;
};

// Keeps messages short: 0.5 prints as "0.5", where std::to_string would give "0.500000".
std::string Num(float v) { return platform::ToShortestString(v); }

// Lookups that do not log: the record's existence is the question.
bool SkillExists(int id) { return id > 0 && ConfigUtil::LoadRecord<SkillConfig>(std::string("Config/skill_config/") + std::to_string(id)); }
bool ModelExists(int id) {
    // Ids of 0 or below fail without a load. The loaded record is dropped at once, since only the
    // success of the load counts.
    return id > 0 && ConfigUtil::LoadRecord<MonsterModelConfig>(std::string("Config/monster_model_config/") + std::to_string(id));
}

}  // namespace

// Gives one line such as "table skill_config row 30001 field mp: -0.5 is below 0".
std::string TableFault::Text() const { return "table " + table + " row " + row + " field " + field + ": " + why; }

std::vector<TableFault> TableRules::Monster(const MonsterConfig& m) {
    Faults f("monster_config", std::to_string(m.id));
    f.Check(m.hp > 0, "hp", Num(m.hp) + " must be above 0, or the monster never dies");
    // Both attacks share one rule, so a negative apAtk is listed under adAtk as well.
    f.Check(m.adAtk >= 0 && m.apAtk >= 0, "adAtk", "attacks must not be below 0");
    f.Check(m.atkInterval > 0, "atkInterval", Num(m.atkInterval) + " must be above 0");
    f.Check(m.sizeScale > 0, "sizeScale", Num(m.sizeScale) + " must be above 0");
    f.Check(ModelExists(m.modelId), "modelId", "model " + std::to_string(m.modelId) + " does not exist");
    f.Check(SkillExists(m.normalAtkSkillId), "normalAtkSkillId", "skill " + std::to_string(m.normalAtkSkillId) + " does not exist");
    f.Check(SkillExists(m.ctrlSkillId), "ctrlSkillId", "skill " + std::to_string(m.ctrlSkillId) + " does not exist");
    // -1 marks an unused slot and is skipped; any other id, 0 included, must exist. The reported
    // index counts the skipped slots, so it matches the position in the table.
    for (size_t i = 0; i < m.activeSkillIdList.size(); ++i)
        if (m.activeSkillIdList[i] != -1)
            f.Check(SkillExists(m.activeSkillIdList[i]), "activeSkillIdList[" + std::to_string(i) + "]",
                    "skill " + std::to_string(m.activeSkillIdList[i]) + " does not exist");
    for (size_t i = 0; i < m.passiveSkillIdList.size(); ++i)
        if (m.passiveSkillIdList[i] != -1)
            f.Check(SkillExists(m.passiveSkillIdList[i]), "passiveSkillIdList[" + std::to_string(i) + "]",
                    "skill " + std::to_string(m.passiveSkillIdList[i]) + " does not exist");
    return f.list;
}

// The caller names the table and row, whereas the other two checkers take the row from the
// record's own id.
std::vector<TableFault> TableRules::Stage(const LevelConfig& l, std::string_view table, std::string_view row) {
    Faults f(table, std::string(row));
    int monsters = 0;
    for (const auto& entry : ConfigUtil::Split(l.monsterAppear, '|')) {
        // A trailing "|" is no fault. A wholly empty text passes through here too and is caught by
        // the monster count below.
        if (entry.empty()) continue;
        auto fields = ConfigUtil::Split(entry, ',');
        // The size test comes first so that fields[1] and fields[2] exist when they are read, and
        // the parsing below then sees only numeric texts.
        if (fields.size() != 3 || !IsNumber(fields[0]) || !IsNumber(fields[1]) || !IsNumber(fields[2])) {
            f.Check(false, "monsterAppear", "\"" + entry + "\" is not monsterId,x,patrolRadius");
            continue;
        }
        // Counted before the lookup: an entry with an unknown monster is reported as such, without
        // adding the "no monster" fault. Malformed entries have already been left out.
        ++monsters;
        const int id = ConfigUtil::ParseInt(fields[0]);
        f.Check(ConfigUtil::LoadRecord<MonsterConfig>(std::string("Config/monster_config/") + std::to_string(id)) != nullptr,
                "monsterAppear", "monster " + std::to_string(id) + " does not exist");
        // "7,0,2" is well formed but fails here, because x must be above 0.
        f.Check(ConfigUtil::ParseFloat(fields[1]) > 0, "monsterAppear", "monster " + fields[0] + " appears at x " + fields[1]);
    }
    f.Check(monsters > 0, "monsterAppear", "the stage has no monster, so its battle never ends");
    // There is no -1 exemption in this list: every displayed id needs a monster record.
    for (size_t i = 0; i < l.displayMonster.size(); ++i)
        f.Check(ConfigUtil::LoadRecord<MonsterConfig>(std::string("Config/monster_config/") + std::to_string(l.displayMonster[i])) != nullptr,
                "displayMonster[" + std::to_string(i) + "]", "monster " + std::to_string(l.displayMonster[i]) + " does not exist");
    f.Check(l.time >= 1, "time", std::to_string(l.time) + ": at least 1 second");
    // value1 is tested only under this win rule, where it is the spawn interval; stages with other
    // rules may leave it at 0.
    if (l.winRule == WinRule::SurvivalInAppointTime)
        f.Check(l.value1 >= 1, "value1", std::to_string(l.value1) + ": a survival stage spawns every value1 seconds, at least 1");
    return f.list;
}

std::vector<TableFault> TableRules::Skill(const SkillConfig& s) {
    Faults f("skill_config", std::to_string(s.skillId));
    const int reads = ValuesReadBy(s.key);
    // Extra values are accepted, only missing ones count: "charge" with nine values is reported as
    // reading 10.
    f.Check(static_cast<int>(s.valueList.size()) >= reads, "valueList",
            std::to_string(s.valueList.size()) + " values; the class of \"" + s.key + "\" reads " + std::to_string(reads));
    // Zero passes for both the cooldown and mp, unlike a monster's atkInterval, which must be
    // above 0.
    f.Check(s.cdTime >= 0, "cdTime", Num(s.cdTime) + " is below 0");
    f.Check(s.mp >= 0, "mp", Num(s.mp) + " is below 0");
    return f.list;
}

int TableRules::ValuesReadBy(std::string_view key) {
    for (const auto& k : kValuesRead)
        if (k.key == key) return k.values;
    // A key without a row demands nothing, so any valueList passes. A controller that starts
    // reading more values needs its number in the table raised, or short lists go unreported.
    return 0;
}

void TableRules::Log(const std::vector<TableFault>& faults) {
    for (const auto& fault : faults) DebugLogUtil::LogError(fault.Text());
}

}  // namespace game
