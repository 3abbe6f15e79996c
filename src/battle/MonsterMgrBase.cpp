/*
 * Keeps the list of live monsters from spawn to death and steps them once a frame. A stage starts
 * through CreateLevelAllMonster, whose generator calls back into CreateOneMonster, which loads the
 * template, instantiates it and adds the monster to the list. Update walks a copy of that list,
 * and OnMonsterDie takes monsters out of the real one, leaving a note for the walk when one is
 * under way. The list holds Refs, so readers skip entries whose monster is gone.
 */
#include "battle/MonsterMgrBase.h"

#include <algorithm>
#include <cmath>

#include "battle/MonsterGenerator.h"
#include "battle/monster/MonsterBase.h"
#include "data/config/LevelConfig.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/GameEvent.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {
float WorldX(const MonsterBase* m) { return m->GetTransform()->Position().x; }
}  // namespace

std::shared_ptr<const platform::TemplateAsset> MonsterMgrBase::LoadMonsterByMonsterData(
    const MonsterRoleData& monsterData) const {
    // Without a loader the result is null, which CreateOneMonster reports as a failed spawn.
    return ResourcesPrefabLoadMgr::instance ? ResourcesPrefabLoadMgr::instance->LoadMonsterPrefabById(monsterData.monsterIcon)
                                            : nullptr;
}

MonsterBase* MonsterMgrBase::CreateOneMonster(std::shared_ptr<MonsterRoleData> monsterData, platform::Vec3 pos,
                                              CampEnum /*camp*/) {
    if (!monsterData) return nullptr;
    auto tmpl = LoadMonsterByMonsterData(*monsterData);
    platform::GameObject* go = tmpl ? tmpl->Instantiate(contanier.Get()) : nullptr;
    MonsterBase* monster = go ? go->GetComponent<MonsterBase>() : nullptr;
    // Catches a missing template, a failed instantiation and a template without a MonsterBase. In
    // the last case the object already exists and is destroyed, so that no stray stays in the
    // scene.
    if (!monster) {
        DebugLogUtil::LogError("create monster fail, no monster on template: " + monsterData->monsterIcon);
        if (go) platform::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    go->GetTransform()->SetPosition(pos);
    // The sign of y is dropped and the fraction cut off: y -1.25 gives 12.5 and so order 12.
    monster->SetSortOrder(static_cast<int>(std::fabs(pos.y) * 10));
    // The monster is in the list before it gets its data, so code that runs inside UpdateData can
    // already find it. The move comes last because monsterData is empty afterwards.
    monsterList.emplace_back(monster);
    monster->UpdateData(std::move(monsterData));
    return monster;
}

int MonsterMgrBase::CreateLevelAllMonster(const LevelConfig& levelConfig) {
    // Counts entries, not successful spawns: an entry whose template fails to load is still
    // included.
    const int count = static_cast<int>(levelConfig.GetMonsterDataList().size());
    IMonsterGenerator* generator = nullptr;
    // Every other win rule gets the survival generator.
    if (levelConfig.winRule == WinRule::AppointTimeAndAppointMonster)
        generator = GetGameObject()->AddComponent<MonsterGeneratorAppointTimeAndAppointMonster>();
    else
        generator = GetGameObject()->AddComponent<MonsterGeneratorAppointTimeToSurvival>();
    generator->StartCreatorMonster(levelConfig, this);
    return count;
}

void MonsterMgrBase::Update() {
    // Last to first over a snapshot: a monster's step may remove itself or others (a death
    // raises events whose listeners can kill more), and monsters spawned meanwhile wait for
    // the next frame.
    walkSnapshot_.assign(monsterList.begin(), monsterList.end());
    leftDuringWalk_.clear();
    walking_ = true;
    for (size_t i = walkSnapshot_.size(); i-- > 0;) {
        MonsterBase* m = walkSnapshot_[i].Get();
        // An empty Ref covers monsters already destroyed. The note list covers those that left the
        // registry during this walk while their object still exists.
        if (!m || std::find(leftDuringWalk_.begin(), leftDuringWalk_.end(), m) != leftDuringWalk_.end()) continue;
        m->CustomUpdate();
    }
    walking_ = false;
    walkSnapshot_.clear();
    leftDuringWalk_.clear();
    // Drops monsters that were destroyed without passing through OnMonsterDie.
    std::erase_if(monsterList, [](const platform::Ref<MonsterBase>& r) { return !r.Get(); });
}

MonsterBase* MonsterMgrBase::GetMonsterByDistance(float x, float bodyHalfWidth, float length) const {
    for (size_t i = monsterList.size(); i-- > 0;) {
        MonsterBase* m = monsterList[i].Get();
        if (m && m->CheckIsBodyInTargetArea(x, bodyHalfWidth, length)) return m;
    }
    return nullptr;
}

MonsterBase* MonsterMgrBase::GetClosestMonster() const {
    MonsterBase* best = nullptr;
    for (const auto& ref : monsterList) {
        MonsterBase* m = ref.Get();
        if (m && (!best || WorldX(m) < WorldX(best))) best = m;
    }
    return best;
}

// Listeners run while the monster is still in the list. The search comes after them because they
// may change the list, which would invalidate an iterator taken earlier; if one of them already
// removed this monster, nothing is left to do.
void MonsterMgrBase::OnMonsterDie(MonsterBase* monster) {
    GameEvent::MonsterDie.Invoke(monster);
    auto it = std::find_if(monsterList.begin(), monsterList.end(),
                           [monster](const platform::Ref<MonsterBase>& r) { return r.Get() == monster; });
    if (it == monsterList.end()) return;
    monsterList.erase(it);
    if (walking_) leftDuringWalk_.push_back(monster);
}

}  // namespace game
