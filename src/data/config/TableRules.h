#pragma once
// The rules of the tables that the game's code relies on: a monster with hit points, a stage
// with monsters at positions, a skill with every value its class reads, references to records
// that exist, cooldowns and costs not below 0. The managers check each record as it loads and log
// every broken rule as an error naming table, row and field; a stage whose battle would load a
// broken record is not entered (LevelConfigMgr::BattleFaults).
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LevelConfig;
struct MonsterConfig;
struct SkillConfig;

struct TableFault {
    std::string table;  // "monster_config"
    std::string row;    // "10001", "1_7"
    std::string field;  // "hp", "valueList[3]"
    std::string why;
    std::string Text() const;
};

struct TableRules {
    // A monster as the game uses it: completed from its model.
    static std::vector<TableFault> Monster(const MonsterConfig& m);
    // A stage's own fields; `table` is "level_config" or "entrust_level_config".
    static std::vector<TableFault> Stage(const LevelConfig& l, std::string_view table, std::string_view row);
    static std::vector<TableFault> Skill(const SkillConfig& s);
    // The values a skill's class reads (one past the last position), or 0 for a key the game
    // does not know.
    static int ValuesReadBy(std::string_view key);
    // Each fault as one error line.
    static void Log(const std::vector<TableFault>& faults);
};

}  // namespace game
