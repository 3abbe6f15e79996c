/*
 * Serves stages, entrust stages and chapters to the rest of the game. A stage lookup goes through
 * one private finder that caches the record and, on a successful load, its rule faults; the public
 * getters clone what it returns, so edits to a copy do not reach the cache. The battle check walks
 * from the stage to its monsters and from those to their skills, joining the faults that each
 * table's manager keeps.
 */
#include "data/config/LevelConfigMgr.h"

#include <set>

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/config/SkillConfigMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

LevelConfigMgr& LevelConfigMgr::instance() {
    static LevelConfigMgr mgr;
    return mgr;
}

std::shared_ptr<LevelConfig> LevelConfigMgr::FindLevelConfig(int chapterId, int levelId) {
    std::string chapter = std::to_string(chapterId);
    std::string level = std::to_string(levelId);
    // Chapter 3, level 12 gives "3_12". The underscore keeps chapter 1, level 12 apart from
    // chapter 11, level 2.
    std::string key = Format("{0}_{1}", {chapter, level});
    if (auto it = levelConfigDict.find(key); it != levelConfigDict.end()) return it->second;
    auto config = ConfigUtil::LoadRecord<LevelConfig>(
        Format("{0}level_{1}_{2}", {ConfigPathConfig::LEVEL_PATH, chapter, level}));
    levelConfigDict.emplace(key, config);  // a miss too, as null: the disk is read once
    if (config) {
        // Logging has to come before the move below, which takes the list's contents. A stage
        // without a record gets no entry in faultDict.
        auto faults = TableRules::Stage(*config, "level_config", key);
        TableRules::Log(faults);
        faultDict[key] = std::move(faults);
    }
    return config;
}

std::vector<TableFault> LevelConfigMgr::BattleFaults(const LevelConfig& level) {
    // The record's dynamic type picks the table name and id used in its faults: an entrust stage
    // is named by levelId alone, a normal one by chapter and level.
    const bool entrust = dynamic_cast<const EntrustLevelConfig*>(&level) != nullptr;
    // A shipped stage's own faults were logged when it loaded; any other record is checked here.
    std::vector<TableFault> faults =
        entrust ? TableRules::Stage(level, "entrust_level_config", std::to_string(level.levelId))
                : TableRules::Stage(level, "level_config", std::to_string(level.chapterId) + "_" + std::to_string(level.levelId));
    // Sets, so a monster or skill used several times is checked once and its faults are listed
    // once.
    std::set<int> monsters, skills;
    for (const auto& entry : ConfigUtil::Split(level.monsterAppear, '|')) {
        auto fields = ConfigUtil::Split(entry, ',');
        // Only entries of exactly three fields count: "10001,5,2|10002,3" yields monster 10001
        // alone.
        if (fields.size() == 3) monsters.insert(ConfigUtil::ParseInt(fields[0]));
    }
    auto& monsterMgr = MonsterConfigMgr::instance();
    for (int id : monsters) {
        // A missing one is the stage's fault, named above.
        if (!ConfigUtil::LoadRecord<MonsterConfig>(std::string(ConfigPathConfig::MONSTER_PATH) + std::to_string(id))) continue;
        for (auto& fault : monsterMgr.Faults(id)) faults.push_back(std::move(fault));
        // The manager's copy already has the model's skills filled in, so skills that come from
        // the model are checked too.
        if (auto m = monsterMgr.GetMonsterConfigById(id)) {
            skills.insert({m->normalAtkSkillId, m->ctrlSkillId});
            for (int s : m->activeSkillIdList) if (s != -1) skills.insert(s);
            for (int s : m->passiveSkillIdList) if (s != -1) skills.insert(s);
        }
    }
    for (int id : skills) {
        // A missing one is its monster's fault, named above.
        if (!ConfigUtil::LoadRecord<SkillConfig>(std::string(ConfigPathConfig::SKILL_CONFIG_PATH) + std::to_string(id))) continue;
        for (auto& fault : SkillConfigMgr::instance().Faults(id)) faults.push_back(std::move(fault));
    }
    return faults;
}

// A probe fills the same cache, so a following GetLevelConfig for that stage reads nothing from
// disk.
bool LevelConfigMgr::HasLevelConfig(int chapterId, int levelId) { return FindLevelConfig(chapterId, levelId) != nullptr; }

std::shared_ptr<LevelConfig> LevelConfigMgr::GetLevelConfig(int chapterId, int levelId) {
    auto config = FindLevelConfig(chapterId, levelId);
    if (!config) {
        DebugLogUtil::LogError(
            Format("level config: {0}_{1} == null", {std::to_string(chapterId), std::to_string(levelId)}));
        return nullptr;
    }
    return config->Clone<LevelConfig>();
}

std::shared_ptr<EntrustLevelConfig> LevelConfigMgr::GetEntrustLevelConfig(int id) {
    auto config = ConfigUtil::GetOrLoad(entrustLevelConfigDict, ConfigPathConfig::ENTRUST_TASK_LEVEL_CONFIG_PATH, id);
    if (!config) {
        DebugLogUtil::LogError("level config: id == null");
        return nullptr;
    }
    return config->Clone<EntrustLevelConfig>();
}

// Each call replaces the member list. A row returned earlier stays alive through its shared
// pointer but is no longer the one in the list.
std::shared_ptr<ChapterConfig> LevelConfigMgr::GetChapterConfigById(int id) {
    // A list that does not load reads as empty.
    chapterConfigList = ConfigUtil::LoadList<ChapterConfig>(ConfigPathConfig::CHAPTER_PATH)
                            .value_or(std::vector<std::shared_ptr<ChapterConfig>>{});
    return ConfigUtil::RowByLevel(chapterConfigList, id, "GetChapterConfigById", ConfigUtil::LogKind::Error,
                                  Format("GetChapterConfigById error, id is {0}", {std::to_string(id)}));
}

}  // namespace game
