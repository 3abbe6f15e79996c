/*
 * Builds a small battle on top of the role fixture and offers shortcuts for putting monsters and a
 * hero into it. SetUp hangs the managers on one battle object, and Spawn then creates monsters
 * through the monster manager as the game does. The hero is shared through a static pointer on
 * MonsterBase, so the latest one made is the one monsters react to. That pointer, the event
 * listeners and the time scale outlive a test object, so TearDown resets them. Other helpers write
 * directly into a monster's skills and states.
 */
#pragma once
// Monsters spawned from the shipped content through the registry and their templates, a test
// hero standing at a chosen x, and the battle services the monsters talk to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../role/RoleFixture.h"
#include "battle/MonsterMgrBase.h"
#include "battle/monster/MonsterBase.h"
#include "battle/monster/MonsterBloodBelt.h"
#include "battle/monster/MonsterSimpleAI.h"
#include "battle/monster/MonsterState.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/config/SkillConfigExpond.h"
#include "data/config/SkillConfigMgr.h"
#include "foundation/GameEvent.h"
#include "framework/BulletMgr.h"
#include "framework/ObjMgr.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/SkeDoFadeMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Templates.h"

namespace game {

// The service pointers are borrowed: the battle object owns the components, and a test that
// destroys one must null its pointer itself.
class MonsterFixture : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // A fixed seed makes random choices repeat from run to run.
        platform::Random::Seed(11);
        platform::GameObject* battle = platform::GameObject::Create("Battle");
        battle->AddComponent<ResourcesPrefabLoadMgr>();
        battle->AddComponent<ObjMgr>();
        battle->AddComponent<SkeDoFadeMgr>();
        bullets = battle->AddComponent<BulletMgr>();
        service = battle->AddComponent<SkillEffectMgr>();
        service->container = platform::GameObject::Create("skills", battle->GetTransform())->GetTransform();
        mgr = battle->AddComponent<MonsterMgrBase>();
        mgr->contanier = platform::GameObject::Create("contanier", battle->GetTransform())->GetTransform();
        // The recorder writes into this fixture's own vector, which therefore has to outlive every
        // hit it reports.
        recorder->beHits = &effects;
    }
    void TearDown() override {
        // Cleared before the base tears down its scene, so no monster of a later test can reach a
        // hero of this one.
        MonsterBase::hero = nullptr;
        GameEvent::BossFoundHero.RemoveListenersOf(this);
        GameEvent::monsterFoundHeroEvent.RemoveListenersOf(this);
        platform::Time::SetTimeScale(1);
        RoleFixture::TearDown();
    }

    // The content's monster `id`, spawned at x; patrol off unless asked.
    MonsterBase* Spawn(int id, float x, float patrolRadius = 0, float sizeScale = 1) {
        auto config = MonsterConfigMgr::instance().GetMonsterConfigById(id);
        EXPECT_TRUE(config) << id;
        // An unknown id fails the expectation and gives null, so a caller that goes on without
        // checking will dereference null.
        if (!config) return nullptr;
        auto data = config->ToMonsterData();
        data->patrolRadius = patrolRadius;
        data->sizeScale = sizeScale;
        return mgr->CreateOneMonster(data, {x, mgr->monsterInitY, 0}, CampEnum::Evil);
    }
    // A hero with a thin body on the hero layer, the one the monsters measure against.
    TestRole* Hero(float x) {
        TestRole* h = MakeRole<TestRole>("hero", CampEnum::Justice);
        platform::GameObject* go = h->GetGameObject();
        go->GetTransform()->SetPosition({x, 0, 0});
        h->roleType = RoleTypeEnum::Hero;
        // The body is just 0.1 wide, so distances to the hero stay close to the plain difference
        // in x that the tests calculate with.
        go->AddComponent<platform::BoxCollider2D>()->size = {0.1f, 1};
        go->SetLayer(9);
        go->SetTag("Hero");
        // A second call replaces the hero for all monsters at once, which tests looping over rows
        // rely on.
        MonsterBase::hero = h;
        return h;
    }
    // A skill of the monster's own list by key, or a made-up one that it can cast.
    static std::shared_ptr<NewSkillData> OwnSkill(MonsterBase* m, const std::string& key) {
        for (auto& s : *m->activeSkillDataList)
            if (s->skillConfig->key == key) return s;
        // Null means the monster does not have the skill, and tests use that to see that a
        // single-use skill was removed.
        return nullptr;
    }
    // Builds a skill from scratch and registers it twice: in the monster's skill list and, under
    // its id, in the cooldown managers. Both are needed for a cast. Reusing an id would replace
    // the first cooldown manager while both skills stay in the list.
    static std::shared_ptr<NewSkillData> Give(MonsterBase* m, int id, const std::string& key, float singTime = 0,
                                              bool noBreak = false, const std::string& condition = "-1") {
        auto config = std::make_shared<SkillConfig>();
        config->skillId = id;
        config->key = key;
        // Five seconds is longer than the waits in the tests that check for a cast, so a started
        // cooldown is still running when they look.
        config->cdTime = 5;
        config->singTime = singTime;
        config->singNoBreak = noBreak;
        config->monsterEmitCondition = condition;
        config->monsterAnim = {"skill"};
        auto skill = SkillConfigExpond::ToSkillData(config);
        auto cd = std::make_shared<RoleSkillCdMgr>(m);
        cd->UpdateData(skill);
        m->activeSkillCdMgrs[id] = cd;
        m->activeSkillDataList->push_back(skill);
        return skill;
    }
    // Writes the state, its machine and the lock directly, without going through a state change,
    // so nothing that a normal change would run takes place. The state must already have a machine
    // in the monster's dictionary.
    static void Force(MonsterBase* m, MonsterStateEnum state, bool lock) {
        m->curState = state;
        m->curStateMachine = m->stateMachineDict[state].get();
        m->isLockStateByEnumOrder = lock;
    }
    // Ten times the maximum HP, so a shield of ordinary size cannot keep the monster alive.
    static void Kill(MonsterBase* m) { Store(m).Hit(Real(nullptr, Store(m).curMaxHp * 10)); }

    ResourcesPrefabLoadMgr* loader = nullptr;
    BulletMgr* bullets = nullptr;
    SkillEffectMgr* service = nullptr;
    MonsterMgrBase* mgr = nullptr;
    std::vector<HitData> effects;
    // Built together with the fixture, before SetUp runs, so counts taken from it can include
    // messages from the setup.
    platform::LogCapture log;
};

}  // namespace game
