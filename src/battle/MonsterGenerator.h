#pragma once
// How a stage's monsters come: all at once (kill-all stages) or one random entry at a fixed
// interval for as long as the battle lasts (survival stages). Each is a component that the
// monster manager adds to its own object, so its routine ends with the battle scene.
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace game {

class LevelConfig;
class MonsterMgrBase;
struct MonsterRoleData;

class IMonsterGenerator {
public:
    virtual ~IMonsterGenerator() = default;
    virtual void StartCreatorMonster(const LevelConfig& levelConfig, MonsterMgrBase* monsterMgr1) = 0;
};

class MonsterGeneratorAppointTimeAndAppointMonster : public platform::Component, public IMonsterGenerator {
public:
    platform::Ref<MonsterMgrBase> monsterMgr;

    MonsterGeneratorAppointTimeAndAppointMonster() { SetWantsUpdate(false); }
    // Every entry at its own absolute x, in list order.
    void StartCreatorMonster(const LevelConfig& levelConfig, MonsterMgrBase* monsterMgr1) override;
};

class MonsterGeneratorAppointTimeToSurvival : public platform::Component, public IMonsterGenerator {
public:
    platform::Ref<MonsterMgrBase> monsterMgr;
    std::vector<std::shared_ptr<MonsterRoleData>> monsterDataList;

    MonsterGeneratorAppointTimeToSurvival() { SetWantsUpdate(false); }
    // Keeps the entries and starts the spawn routine: one monster now, one every value1 seconds.
    void StartCreatorMonster(const LevelConfig& levelConfig, MonsterMgrBase* monsterMgr1) override;
    // One more spawn routine beside the running one.
    void StartGenMonster();

private:
    void SpawnAndWait(float interval);
    float stageInterval_ = 0;  // the started stage's value1, for a battle without a level manager
};

}  // namespace game
