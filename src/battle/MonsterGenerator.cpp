/*
 * Turns the monster entries of a stage into spawns through MonsterMgrBase::CreateOneMonster. One
 * generator walks the whole list in a single pass, while the other keeps the list and picks a
 * random entry again and again, each spawn arming the wait for the next. Both hold the manager
 * through a Ref, and the repeating one ends its chain once that Ref is empty.
 */
#include "battle/MonsterGenerator.h"

#include "battle/MonsterMgrBase.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "data/config/LevelConfig.h"
#include "data/model/RoleData.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/RandomUtil.h"
#include "platform/scene/Transform.h"

namespace game {

void MonsterGeneratorAppointTimeAndAppointMonster::StartCreatorMonster(const LevelConfig& levelConfig,
                                                                       MonsterMgrBase* monsterMgr1) {
    monsterMgr = platform::Ref<MonsterMgrBase>(monsterMgr1);
    if (!monsterMgr1) return;
    for (auto& entry : levelConfig.GetMonsterDataList()) {
        const float x = entry->generateX;
        monsterMgr1->CreateOneMonster(entry, {x, monsterMgr1->monsterInitY, 0}, CampEnum::Evil);
    }
}

void MonsterGeneratorAppointTimeToSurvival::StartCreatorMonster(const LevelConfig& levelConfig,
                                                                MonsterMgrBase* monsterMgr1) {
    monsterMgr = platform::Ref<MonsterMgrBase>(monsterMgr1);
    // The picks go on after this call has returned, so the list is kept here; its entries are
    // shared pointers.
    monsterDataList = levelConfig.GetMonsterDataList();
    stageInterval_ = static_cast<float>(levelConfig.value1);
    StartGenMonster();
}

void MonsterGeneratorAppointTimeToSurvival::StartGenMonster() {
    if (monsterDataList.empty()) {
        DebugLogUtil::LogWarning("survival stage without monster entries: nothing to spawn");
        return;
    }
    // The interval is the stage the level manager plays.
    const LevelMgrBase* level = LevelMgrBase::instance;
    // Read once and handed from spawn to spawn, so a later change of the level's config does not
    // alter a running chain.
    const float interval = level && level->levelConfig ? static_cast<float>(level->levelConfig->value1) : stageInterval_;
    SpawnAndWait(interval);
}

void MonsterGeneratorAppointTimeToSurvival::SpawnAndWait(float interval) {
    MonsterMgrBase* mgr = monsterMgr.Get();
    if (!mgr) return;
    std::shared_ptr<MonsterRoleData> entry = RandomUtil::RandomInList(monsterDataList);
    if (entry) {
        // Ahead of the hero wherever it is now; it notices the hero from where it stands.
        entry->property.detectDistance = entry->generateX;
        // With the hero at x 12 and generateX 8 the monster appears at x 20 with a detect distance
        // of 8. Without a hero the offset counts from x 0.
        const float heroX = HeroMain::instance ? HeroMain::instance->GetTransform()->Position().x : 0;
        mgr->CreateOneMonster(entry, {heroX + entry->generateX, mgr->monsterInitY, 0}, CampEnum::Evil);
    }
    // Armed even when the pick was null, so an empty entry costs one turn and does not end the
    // chain. With an interval of 3 the turns come at about 0, 3 and 6 seconds.
    StartWait(platform::Wait::ForSeconds(interval), [this, interval] { SpawnAndWait(interval); });
}

}  // namespace game
