#pragma once
// Stages and entrust stages, one resource each, loaded on first lookup and handed out as
// copies; the chapter list, read again on every chapter lookup.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/config/LevelConfig.h"
#include "data/config/TableRules.h"

namespace game {

class LevelConfigMgr {
public:
    static LevelConfigMgr& instance();

    std::map<std::string, std::shared_ptr<LevelConfig>> levelConfigDict;  // key "chapter_level"
    std::map<int, std::shared_ptr<EntrustLevelConfig>> entrustLevelConfigDict;
    std::vector<std::shared_ptr<ChapterConfig>> chapterConfigList;
    // The broken rules of each loaded stage (TableRules), logged when it loaded; key as above.
    std::map<std::string, std::vector<TableFault>> faultDict;

    void Init() {}
    // Whether the stage has a record, without the missing-record error (a probe for the stage after the last).
    bool HasLevelConfig(int chapterId, int levelId);
    // A new copy each call; null, with an error, when the stage has no record.
    std::shared_ptr<LevelConfig> GetLevelConfig(int chapterId, int levelId);
    // A new copy, not yet bound to a task; null, with an error, when missing.
    std::shared_ptr<EntrustLevelConfig> GetEntrustLevelConfig(int id);
    // What the stage's battle would load that breaks a rule: the stage, its monsters and their
    // skills. Not empty: the stage is not entered.
    std::vector<TableFault> BattleFaults(const LevelConfig& level);
    // Row id-1 of the freshly read list; the last row, with an error, above its end.
    std::shared_ptr<ChapterConfig> GetChapterConfigById(int id);

private:
    // The cached shared record, loaded on first use; null when there is none.
    std::shared_ptr<LevelConfig> FindLevelConfig(int chapterId, int levelId);
};

}  // namespace game
