/*
 * Loads monsters on demand, completes each from its model, checks the result against the table
 * rules and caches both record and faults. Later lookups clone the cached record, so the merge and
 * the check run once per id. Fault queries go through the same lookup, which guarantees that the
 * faults exist before they are read.
 */
#include "data/config/MonsterConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "data/config/MonsterModelConfigMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/RandomUtil.h"
#include "foundation/StringFormat.h"

namespace game {

namespace {

// An empty list counts as absent.
bool UsesModelList(const std::vector<int>& list) { return list.empty() || list[0] == -1; }

}  // namespace

MonsterConfigMgr& MonsterConfigMgr::instance() {
    static MonsterConfigMgr mgr;
    return mgr;
}

std::shared_ptr<MonsterConfig> MonsterConfigMgr::GetMonsterConfigById(int id) {
    std::shared_ptr<MonsterConfig> config;
    // A cached null counts as found: it skips the load but still ends in the error below.
    if (auto it = monsterConfigDict.find(id); it != monsterConfigDict.end()) {
        config = it->second;
    } else {
        config = ConfigUtil::LoadRecord<MonsterConfig>(
            Format("{0}{1}", {ConfigPathConfig::MONSTER_PATH, std::to_string(id)}));
        if (config) {
            // The merge must precede the rule check, so that the rules see the model's values and
            // not the -1 placeholders.
            InitMonsterConfigbyMonsterModelConfig(config);
            auto faults = TableRules::Monster(*config);
            TableRules::Log(faults);
            faultDict[id] = std::move(faults);
        }
        // A miss is kept too (as null), so a missing id does not read the disk on every call.
        monsterConfigDict.emplace(id, config);
    }
    if (!config) {
        DebugLogUtil::LogError(Format("monster config: {0} == null", {std::to_string(id)}));
        return nullptr;
    }
    // Clone clears the icon, name and description merged from the model; they remain in the cached
    // record only.
    return config->Clone();
}

std::vector<TableFault> MonsterConfigMgr::Faults(int id) {
    // Called for its loading effect. A missing monster returns here, before the lookup below could
    // add an empty entry for it.
    if (!GetMonsterConfigById(id)) return {{"monster_config", std::to_string(id), "(file)", "does not exist or does not decode"}};
    return faultDict[id];
}

std::shared_ptr<MonsterConfig> MonsterConfigMgr::InitMonsterConfigbyMonsterModelConfig(
    std::shared_ptr<MonsterConfig> monsterConfig) {
    auto model = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(monsterConfig->modelId);
    // Without even the default model the monster keeps its own values.
    if (!model) return monsterConfig;
    monsterConfig->moveSpeed = model->moveSpeed;
    monsterConfig->maxAtkDistance = model->maxAtkDistance;
    monsterConfig->monsterIcon = model->monsterIcon;
    monsterConfig->headIcon = model->headIcon;
    monsterConfig->monsterName = model->monsterName;
    monsterConfig->monsterDes = model->monsterDes;
    monsterConfig->atkSpeed = model->atkSpeed;
    // Only -1 asks for the model's skill; an id of 0 is kept as it is.
    if (monsterConfig->normalAtkSkillId == -1) monsterConfig->normalAtkSkillId = model->normalAtkSkillId;
    if (monsterConfig->ctrlSkillId == -1) monsterConfig->ctrlSkillId = model->ctrlSkillId;
    // Lists are replaced whole, never merged: {-1, 7} becomes the model's list, while {7, -1}
    // stays unchanged.
    if (UsesModelList(monsterConfig->activeSkillIdList)) monsterConfig->activeSkillIdList = model->activeSkillIdList;
    if (UsesModelList(monsterConfig->passiveSkillIdList)) monsterConfig->passiveSkillIdList = model->passiveSkillIdList;
    // The same object that was passed in, changed in place, which is why the loader can ignore the
    // result.
    return monsterConfig;
}

int MonsterConfigMgr::GetRandMonsterId() { return RandomUtil::RandomInList(mainPageBattleRandomMonsterList); }

std::shared_ptr<MonsterConfig> MonsterConfigMgr::GetDefaultMonsterCOnfig() { return GetMonsterConfigById(10001); }

}  // namespace game
