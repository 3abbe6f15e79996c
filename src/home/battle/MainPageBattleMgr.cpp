/*
 * Keeps the idle battle supplied with monsters, one after another. Init sets up the hero and adds
 * the first monster; OnMonsterDie takes a dead one off the list and schedules the next, which
 * closes the circle. AddOneMonster chooses the record, CreateMonster turns its model into an
 * idle-battle monster, and StartAction sets it fighting. The roles read monsterList,
 * mainPageBattleHero and isPause from here to find their targets and to hold back their checks.
 */
#include "home/battle/MainPageBattleMgr.h"

#include <algorithm>
#include <cmath>

#include "battle/GameEffectMgr.h"
#include "battle/monster/MonsterBase.h"
#include "battle/monster/MonsterBloodBelt.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/model/RoleData.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/RandomUtil.h"
#include "framework/DelayUtil.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "home/battle/MainPageBattleHero.h"
#include "home/battle/MainPageBattleMonster.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {
constexpr float kMonsterX = 1;
constexpr float kFirstMonsterDelay = 2;
constexpr float kDropScale = 0.45f;
}  // namespace

// Init goes first because StartEntry needs the hero's states. The static pointer is set here and
// not in Awake, so it does not point to this battle until Start has run.
void MainPageBattleMgr::Start() {
    instance = this;
    Init();
    if (MainPageBattleHero* hero = mainPageBattleHero.Get()) hero->StartEntry();
}

void MainPageBattleMgr::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainPageBattleMgr::Show() {
    isPause = false;
    GetTransform()->SetPosition({0, 0, 0});
}

void MainPageBattleMgr::Hide() {
    // This only holds back the periodic attack checks. Their timers, the entry walk and the wait
    // for the next monster go on, so Show has nothing to restart.
    isPause = true;
    GetTransform()->SetPosition(kHiddenPos);
}

void MainPageBattleMgr::Init() {
    if (MainPageBattleHero* hero = mainPageBattleHero.Get()) hero->UpdateData(nullptr, this);
    LevelSvr& level = LevelSvr::instance();
    // At 1-1 there is no first monster, and as each later one follows a death, the hero stays
    // alone.
    if (level.GetCurChpaterId() == 1 && level.GetCurLevelId() == 1) return;
    AddOneMonster();
}

void MainPageBattleMgr::AddOneMonster() {
    MonsterConfigMgr& monsters = MonsterConfigMgr::instance();
    auto stage = LevelSvr::instance().GetCurLevelConfig();
    // The stage's own display list comes first, and a random id stands in when there is no stage
    // or its list is empty. An id without a record falls back to the default monster below.
    const int id = stage && !stage->displayMonster.empty() ? RandomUtil::RandomInList(stage->displayMonster)
                                                           : monsters.GetRandMonsterId();
    auto config = monsters.GetMonsterConfigById(id);
    if (!config) config = monsters.GetDefaultMonsterCOnfig();
    if (!config) {
        DebugLogUtil::LogWarning("idle battle: no monster record for " + std::to_string(id) + ", monster skipped");
        return;
    }
    MainPageBattleMonster* monster = CreateMonster(config->ToMonsterData());
    if (!monster) return;
    // CreateMonster has already counted this one, so a count of 1 means the first monster, which
    // waits 2 seconds before its first check. Later ones pass 0. The count is of monsters made,
    // not of those alive.
    monster->StartAction(monsterCount == 1 ? kFirstMonsterDelay : 0);
}

MainPageBattleMonster* MainPageBattleMgr::CreateMonster(std::shared_ptr<MonsterRoleData> monsterRoleData) {
    if (!monsterRoleData) return nullptr;
    const std::string& icon = monsterRoleData->monsterIcon;
    TemplatePtr model = ResourcesPrefabLoadMgr::instance ? ResourcesPrefabLoadMgr::instance->LoadMonsterPrefabById(icon) : nullptr;
    platform::GameObject* go = model ? model->Instantiate(GetTransform()) : nullptr;
    if (!go) {
        // Nothing retries: the battle goes on with the monsters it has.
        DebugLogUtil::LogWarning("idle battle: no monster template for " + icon + " nor the default one, monster skipped");
        return nullptr;
    }
    // The model keeps its skeleton and listener; its battle part goes.
    if (MonsterBase* battleMonster = go->GetComponent<MonsterBase>()) {
        // Idle is started while the battle component is still there to play it. The blood bar is a
        // separate object and needs its own Destroy, while the model itself stays for the new
        // component.
        battleMonster->PlayAni(MonsterAniName::idle, true, nullptr);
        if (MonsterBloodBelt* bar = battleMonster->bloodBeltSprite.Get()) platform::Destroy(bar->GetGameObject());
        platform::Destroy(battleMonster);
    }
    auto* monster = go->AddComponent<MainPageBattleMonster>();
    monsterList.emplace_back(monster);
    // The monster takes the hero's local height so that both stand on one line; without a hero it
    // is 0.
    const float heroY = mainPageBattleHero ? mainPageBattleHero->GetTransform()->LocalPosition().y : 0;
    go->GetTransform()->SetLocalPosition({kMonsterX, heroY, 0});
    monster->UpdateData(monsterRoleData, this);
    // Relies on the monster's Awake having found the skeleton when the component was added. The
    // cast drops the fraction before the multiplication: a y of 1.7 gives 10, -2.3 gives -20, and
    // anything strictly between -1 and 1 gives 0.
    if (platform::SkeletonAnimation* ske = monster->skeAnim.Get())
        ske->sortingOrder = 10 * static_cast<int>(go->GetTransform()->LocalPosition().y);
    ++monsterCount;
    return monster;
}

void MainPageBattleMgr::OnMonsterHit(MainPageBattleMonster* monster) {
    if (!monster || !GameEffectMgr::instance) return;
    // Icons burst out and fade; nothing is granted.
    GameEffectMgr::instance->PlayDropItemAndFadeOutEffect(monster->GetTransform()->Position(),
                                                          OfflineEarnSvr::instance().GetOfflineLineBattleDropItemIdList(),
                                                          kDropScale, [] {});
}

void MainPageBattleMgr::OnMonsterDie(MainPageBattleMonster* monster) {
    // References whose monster is already gone are swept out in the same pass, so they do not pile
    // up in the list.
    std::erase_if(monsterList, [monster](const platform::Ref<MainPageBattleMonster>& m) { return !m || m.Get() == monster; });
    // The next monster appears after 0.5 to 1.5 seconds.
    DelayUtil::DelayToDo(this, platform::Random::Range(0.5f, 1.5f), [this] { AddOneMonster(); });
}

}  // namespace game
