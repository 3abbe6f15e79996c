#pragma once
// Stage and chapter records: one file per stage ("Config/level_config/level_<chapter>_<stage>"),
// one per entrust stage, and the chapter list.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/model/ItemData.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct ChestConfig;
struct EntrustTaskData;
struct MonsterRoleData;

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

    // The monsters shown before the stage, one per id of displayMonster (id, x and patrol radius 0).
    virtual std::vector<std::shared_ptr<MonsterRoleData>> GetDisplayMonsterDataList() const;
    // The monsters the stage spawns, one per valid entry of monsterAppear, in its order.
    virtual std::vector<std::shared_ptr<MonsterRoleData>> GetMonsterDataList() const;
    // Every monster of both lists passes through here; a plain stage leaves it as it is.
    virtual std::shared_ptr<MonsterRoleData> ProcessMonsterRoleData(std::shared_ptr<MonsterRoleData> data) const;

    // The fixed reward, new records on every call.
    std::vector<ItemData> GetLevelFinalReward() const;
    // A fallback stage; nothing in the game asks for it.
    static std::shared_ptr<LevelConfig> GetDefault();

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
    // Run time: the task being fought, which the monsters are scaled to.
    std::shared_ptr<EntrustTaskData> entrustTaskData;

    void UpdateData(std::shared_ptr<EntrustTaskData> entrustTaskData1) {
        entrustTaskData = std::move(entrustTaskData1);
    }
    // Attack, defence and HP from the task's monster equipment and hero level, then the task
    // type's fixed dodge, toughness and crit.
    std::shared_ptr<MonsterRoleData> ProcessMonsterRoleData(std::shared_ptr<MonsterRoleData> data) const override;
    std::shared_ptr<MonsterRoleData> SetSpecialProperty(std::shared_ptr<MonsterRoleData> data) const;
};

struct ChapterConfig {
    int chapterId = 0;
    std::string chapterName;
    int levelCount = 0;  // stages in the chapter
    JSON_FIELDS(ChapterConfig, chapterId, chapterName, levelCount)
};

}  // namespace game
