#pragma once
// Skills, one resource per id, loaded on first lookup.
#include <map>
#include <memory>

#include "data/config/SkillConfig.h"
#include "data/config/TableRules.h"

namespace game {

struct SkillData;

class SkillConfigMgr {
public:
    static SkillConfigMgr& instance();

    std::map<int, std::shared_ptr<SkillConfig>> skillConfigDict;
    // The broken rules of each loaded record (TableRules), logged when it loaded.
    std::map<int, std::vector<TableFault>> faultDict;

    void Init() {}
    // Null, with a warning, when the skill has no record.
    std::shared_ptr<SkillConfig> GetSkillConfigById(int id);
    // The record's broken rules, loading it if need be; a missing record is one fault.
    std::vector<TableFault> Faults(int id);
    std::shared_ptr<SkillConfig> GetDefaultSkillConfig();
    // Level 1 and skill 30001, which may be missing.
    std::shared_ptr<NewSkillData> GetDefaultNewSkillData();

    // The weapon passives, null when the skill is missing.
    std::shared_ptr<NewSkillData> GetLightWeaponPassiveSkillConfig();
    std::shared_ptr<NewSkillData> GetHeavyWeaponPassiveSkillConfig();
    std::shared_ptr<NewSkillData> GetFarWeaponPassiiiveSkillConfig();
    std::shared_ptr<NewSkillData> GetApWeaponPassiveSkillCOnfig();

    // Development builders of the older SkillData with fixed values; no game code calls them.
    std::shared_ptr<SkillData> GetMockWeaponSkillData();
    std::shared_ptr<SkillData> GetMockMonsterNormalAtkSkillData();
    std::shared_ptr<SkillData> GetMockMonsterCtilAtkSkillData();

private:
    std::shared_ptr<NewSkillData> GetPassive(int skillId);
};

}  // namespace game
