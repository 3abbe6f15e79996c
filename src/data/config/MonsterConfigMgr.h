#pragma once
// Monsters, one resource per id, completed from their model when loaded and handed out as
// copies, so users may change them.
#include <map>
#include <memory>
#include <vector>

#include "data/config/MonsterConfig.h"
#include "data/config/TableRules.h"

namespace game {

class MonsterConfigMgr {
public:
    static MonsterConfigMgr& instance();

    std::map<int, std::shared_ptr<MonsterConfig>> monsterConfigDict;
    // The broken rules of each loaded record (TableRules), logged when it loaded.
    std::map<int, std::vector<TableFault>> faultDict;
    // The monsters of the home page's idle battle.
    std::vector<int> mainPageBattleRandomMonsterList{10001, 10002, 10004};

    // A new copy each call; null, with an error, when the monster has no record.
    std::shared_ptr<MonsterConfig> GetMonsterConfigById(int id);
    // The record's broken rules, loading it if need be; a missing record is one fault.
    std::vector<TableFault> Faults(int id);
    // Copies the model's body, names and speeds, and its skills where the monster gives -1.
    std::shared_ptr<MonsterConfig> InitMonsterConfigbyMonsterModelConfig(std::shared_ptr<MonsterConfig> monsterConfig);
    int GetRandMonsterId();
    std::shared_ptr<MonsterConfig> GetDefaultMonsterCOnfig();
};

}  // namespace game
