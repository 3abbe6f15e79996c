#pragma once
// Stage and chapter records: one file per stage ("Config/level_config/level_<chapter>_<stage>"),
// one per entrust stage, and the chapter list.
#include <memory>
#include <string>
#include <vector>

#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct ChestConfig;

class LevelConfig {
public:
    int levelId = 0;    // stage within the chapter, from 1
    int chapterId = 0;  // from 1
    LevelType levelType = LevelType::Normal;
    std::vector<int> displayMonster;  // shown before the battle
    std::string monsterAppear;        // "monsterId,x,patrolRadius|..."
    std::string reward;               // "itemId,count|..."
    int time = 0;                     // parameter of the win rule
    int chestId = -1;                 // -1: no chest
    WinRule winRule = WinRule::AppointTimeAndAppointMonster;
    int value1 = 0;
    int value2 = 0;
    int bgId = 0;  // the background of chapter bgId

    virtual ~LevelConfig() = default;

    // GetDisplayMonsterDataList, GetMonsterDataList and the ProcessMonsterRoleData hook join here
    // with MonsterRoleData; GetLevelFinalReward with ItemData.

    bool isMainStage() const {
        return levelType == LevelType::Normal || levelType == LevelType::Elite || levelType == LevelType::Boss;
    }
    // Null for chestId -1.
    std::shared_ptr<ChestConfig> GetChest() const;

    // A new record of type T with every field above copied, displayMonster into a new list.
    template <class T>
    std::shared_ptr<T> Clone() const {
        auto copy = std::make_shared<T>();
        copy->levelId = levelId;
        copy->chapterId = chapterId;
        copy->levelType = levelType;
        copy->displayMonster = displayMonster;
        copy->monsterAppear = monsterAppear;
        copy->reward = reward;
        copy->time = time;
        copy->chestId = chestId;
        copy->winRule = winRule;
        copy->value1 = value1;
        copy->value2 = value2;
        copy->bgId = bgId;
        return copy;
    }

    JSON_FIELDS(LevelConfig, levelId, chapterId, levelType, displayMonster, monsterAppear, reward, time, chestId,
                winRule, value1, value2, bgId)
};

// Same format as a stage; decoded through LevelConfig's fields.
class EntrustLevelConfig : public LevelConfig {
public:
    // entrustTaskData (the task being fought), UpdateData and the scaling override of
    // ProcessMonsterRoleData join here with EntrustTaskData and MonsterRoleData.
};

struct ChapterConfig {
    int chapterId = 0;
    std::string chapterName;
    int levelCount = 0;  // stages in the chapter
    JSON_FIELDS(ChapterConfig, chapterId, chapterName, levelCount)
};

}  // namespace game
