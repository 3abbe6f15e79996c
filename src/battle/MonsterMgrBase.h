#pragma once
// The registry of the battle's live monsters: spawns them, drives each once a frame and answers
// which monster is in reach and which is closest. The stage's monsters come through a generator
// chosen by its win rule.
#include <memory>
#include <vector>

#include "foundation/CoreEnums.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace game {

class LevelConfig;
class MonsterBase;
struct MonsterRoleData;

class MonsterMgrBase : public platform::Component {
public:
    static inline MonsterMgrBase* instance = nullptr;

    platform::Ref<platform::Transform> contanier;
    std::vector<platform::Ref<MonsterBase>> monsterList;  // spawn order
    float monsterInitY = -0.3f;

    void Init() {}
    // Starts the stage's generator on this object; the number of monster entries (survival
    // stages too, although their monsters keep coming).
    int CreateLevelAllMonster(const LevelConfig& levelConfig);
    // Spawns under `contanier` at pos; the camp is the monsters' whatever is asked (UpdateData).
    MonsterBase* CreateOneMonster(std::shared_ptr<MonsterRoleData> monsterData, platform::Vec3 pos, CampEnum camp);
    std::shared_ptr<const platform::TemplateAsset> LoadMonsterByMonsterData(const MonsterRoleData& monsterData) const;
    // The most recently spawned monster in reach.
    MonsterBase* GetMonsterByDistance(float x, float bodyHalfWidth, float length) const;
    // Smallest x; on equal x the one spawned first.
    MonsterBase* GetClosestMonster() const;
    // Raises GameEvent::MonsterDie, then forgets the monster.
    void OnMonsterDie(MonsterBase* monster);

protected:
    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    // The per-frame walk goes over a copy of the list; monsters that leave during it are noted
    // here and skipped, whichever monster's step removed them.
    std::vector<platform::Ref<MonsterBase>> walkSnapshot_;
    std::vector<const MonsterBase*> leftDuringWalk_;
    bool walking_ = false;
};

}  // namespace game
