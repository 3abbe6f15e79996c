/*
 * Builds the small battle a hero test runs in. An overlay of in-memory files over the asset folder
 * feeds the loaders, a battle object carries the services, and factory methods add heroes,
 * standing monsters and button skills. SetUp has to run before the factories, because the hero
 * template is loaded through the source it installs and dummies are parented to and listed in the
 * registry it creates. The hits vector is lent to the base fixture's recorder, so a test reads
 * there what landed. TearDown puts the global time scale and resource source back.
 */
#pragma once
// The battle hero from its real template over the shipped tables and equipment, in a battle
// with the combat service, the pools and the monster registry. The hero's skeleton is the
// fixture's own (timed events the tests can count), laid over the shipped assets.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../role/RoleFixture.h"
#include "battle/CameraMgr.h"
#include "battle/MonsterMgrBase.h"
#include "battle/hero/HeroAnimationCtrl.h"
#include "battle/hero/HeroCollider.h"
#include "battle/hero/HeroMain.h"
#include "battle/hero/HeroSkillCtrl.h"
#include "battle/monster/MonsterBase.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/EqConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/PrefabPathConfig.h"
#include "data/config/SkillConfigMgr.h"
#include "data/model/EqData.h"
#include "data/svr/UserItem.h"
#include "framework/BulletMgr.h"
#include "framework/EqTexMgr.h"
#include "framework/ObjMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/resources/ResourceSource.h"
#include "platform/scene/Templates.h"

namespace game {

// Files of the test first, then the shipped assets.
class OverlaySource : public platform::ResourceSource {
public:
    // The memory part starts empty, so until something is added every path is answered by the
    // folder.
    explicit OverlaySource(std::string root) : folder_(std::move(root)) {}
    platform::MemoryResourceSource memory;
    std::optional<std::string> ReadFile(const std::string& path) const override {
        // Existence decides, not content, so even an empty in-memory file hides the folder's one.
        // A path found in neither place gets whatever the folder source answers for a missing
        // file.
        if (memory.FileExists(path)) return memory.ReadFile(path);
        return folder_.ReadFile(path);
    }
    // Has to look in the same two places as ReadFile. Otherwise a caller that checks first would
    // never reach a file that exists only in memory.
    bool FileExists(const std::string& path) const override {
        return memory.FileExists(path) || folder_.FileExists(path);
    }

private:
    platform::FolderResourceSource folder_;
};

// The hero's skeleton for the tests: every swing hits at 0.2 s of 0.5 s.
inline const char* kHeroSkeleton = R"({
  "scale": 0.01,
  "slots": [{"name": "sword", "attachment": ""}, {"name": "shield", "attachment": ""},
            {"name": "slash", "attachment": ""}],
  "skins": {"eq_23001": {}, "eq_23000": {}},
  "animations": {
    "1t_idle": {"duration": 1}, "1t_run": {"duration": 0.6}, "1t_hit": {"duration": 0.5},
    "1t_dead": {"duration": 0.8}, "1t_buff": {"duration": 1},
    "attack1": {"duration": 0.5, "events": [{"name": "Evt1", "time": 0.2}]},
    "attack2": {"duration": 0.5, "events": [{"name": "Evt1", "time": 0.2}]},
    "attack3": {"duration": 0.5, "events": [{"name": "Evt1", "time": 0.2}]},
    "cast": {"duration": 0.5, "events": [{"name": "Evt1", "time": 0.2}]},
    "shoot": {"duration": 0.5, "events": [{"name": "Evt1", "time": 0.2}]},
    "skill": {"duration": 1, "events": [{"name": "Evt1", "time": 0.3}, {"name": "EarlyEnd", "time": 0.8}]}
  }
})";

// A monster that only stands: a body on layer 8 tagged "Monster", registered with the monsters.
class TrainingDummy : public MonsterBase {
public:
    int stiffs = 0;
    // Only counts the attempt. The base version is not called, so a hit cannot change the dummy's
    // state this way.
    void TryStiff() override { ++stiffs; }
    void OnDie() override {
        MonsterBase::OnDie();
        // Goes inactive in the same call as the death, after the base has done its part, so no
        // death animation has to be waited for.
        GetGameObject()->SetActive(false);
    }
};

class HeroFixture : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        source = std::make_shared<OverlaySource>(GAME_SOURCE_ASSETS_DIR);
        // Added before the source is installed, so no load can pick up a folder file of the same
        // path first.
        source->memory.Add(PrefabPathConfig::HERO_SKELETON + ".skel.json", kHeroSkeleton);
        platform::Resources::SetSource(source);
        // A fixed seed makes every roll drawn from platform::Random repeat from run to run.
        platform::Random::Seed(11);
        platform::GameObject* battle = platform::GameObject::Create("Battle");
        battle->AddComponent<ObjMgr>();
        service = battle->AddComponent<SkillEffectMgr>();
        service->container = platform::GameObject::Create("skills", battle->GetTransform())->GetTransform();
        monsters = battle->AddComponent<MonsterMgrBase>();
        monsters->contanier = platform::GameObject::Create("monsters", battle->GetTransform())->GetTransform();
        texMgr = battle->AddComponent<EqTexMgr>();
        bullets = platform::GameObject::Create("BulletMgr", battle->GetTransform())->AddComponent<BulletMgr>();
        texMgr->Init();
        recorder->beHits = &hits;
        // The config manager is a singleton that outlives each fixture, so the table is filled
        // only when it is still empty.
        if (HeroPropertyConfigMgr::instance().heroPropertyConfigList.empty()) HeroPropertyConfigMgr::instance().Init();
    }
    void TearDown() override {
        platform::Time::SetTimeScale(1);
        RoleFixture::TearDown();
        // Cleared after the base tear-down, so anything still loaded during it goes through the
        // overlay.
        platform::Resources::SetSource(nullptr);
    }

    template <class T>
    static std::shared_ptr<T> Piece(int itemId, std::shared_ptr<T> (EqConfigMgr::*view)(const std::shared_ptr<UserItem>&)) {
        if (itemId <= 0) return nullptr;
        auto item = std::make_shared<UserItem>(1, itemId, 1, 1, QualityEnum::N);
        // The getter comes in as a member pointer, which lets one helper serve weapon, armour and
        // sub-weapon and return the matching type.
        auto piece = (EqConfigMgr::instance().*view)(item);
        EXPECT_TRUE(piece) << itemId;
        return piece;
    }
    // The hero from its template, set up with the given pieces (0: not worn) at level 1.
    HeroMain* MakeHero(int weaponId = 20000, int armorId = 23001, int subWeaponId = 25000, float x = 0) {
        auto tmpl = platform::Resources::LoadTemplate(PrefabPathConfig::HERO);
        EXPECT_TRUE(tmpl);
        platform::GameObject* go = tmpl->Instantiate();
        go->GetTransform()->SetPosition({x, 0, 0});
        auto* hero = go->GetComponent<HeroMain>();
        // Equipment goes in before the properties, since the totals after set-up include what the
        // worn pieces add.
        hero->InitEqData(Piece(weaponId, &EqConfigMgr::GetWeaponData), Piece(armorId, &EqConfigMgr::GetArmorData),
                         Piece(subWeaponId, &EqConfigMgr::GetSubWeaponData));
        auto config = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(1);
        hero->InitWithProperty(ModelExpond::ToRolePropertyData(*config));
        return hero;
    }
    // A dummy in the monster registry at x with the given HP and defences.
    template <class Dummy = TrainingDummy>
    Dummy* MakeDummy(float x, float hp = 1e6f, float defence = 0) {
        platform::GameObject* go = platform::GameObject::Create("dummy", monsters->contanier.Get());
        go->GetTransform()->SetPosition({x, 0, 0});
        go->SetTag("Monster");
        go->SetLayer(8);
        auto* box = go->AddComponent<platform::BoxCollider2D>();
        box->size = {0.4f, 1.5f};
        // Half the height, so the box stands on the object's position: y runs from 0 to 1.5. A
        // dummy at x 0.8 covers 0.6 to 1.0.
        box->offset = {0, 0.75f};
        auto* dummy = go->AddComponent<Dummy>();
        dummy->roleName = "dummy";
        dummy->camp = CampEnum::Evil;
        dummy->roleType = RoleTypeEnum::Monster;
        RolePropertyData data;
        data.maxHp = hp;
        data.adDefenctValue = data.apDefenctValue = defence;
        dummy->InitStateValue(data, nullptr);
        // Repeats the box size by hand; change the two together.
        dummy->colliderSize = {0.4f, 1.5f};
        // Listed last, when camp, properties and size are already set.
        monsters->monsterList.emplace_back(dummy);
        return dummy;
    }
    // A skill of the key's controller with a cost and a cooldown, placed on button `btn`.
    static std::shared_ptr<NewSkillData> ButtonSkill(HeroMain* hero, int btn, const std::string& key, float mp,
                                                     float cd = 5, int id = 39001) {
        auto config = std::make_shared<SkillConfig>();
        config->skillId = id;
        config->key = key;
        config->mp = mp;
        config->cdTime = cd;
        // Names the one-second animation in kHeroSkeleton, with its hit event at 0.3 s.
        config->heroAnim = {"skill"};
        auto data = std::make_shared<NewSkillData>();
        data->skillConfig = config;
        // Buttons count from 1 and the list from 0, so button 3 is index 2. The hero must already
        // be set up, or the slot does not exist.
        hero->curActiveSkillDataList[btn - 1] = data;
        // The controller had been set up for the worn pieces' skills, so it is initialised again
        // for the changed list.
        hero->skillCtrl->Init(hero);
        return data;
    }

    std::shared_ptr<OverlaySource> source;
    SkillEffectMgr* service = nullptr;
    MonsterMgrBase* monsters = nullptr;
    EqTexMgr* texMgr = nullptr;
    BulletMgr* bullets = nullptr;
    std::vector<HitData> hits;
    platform::LogCapture log;
};

}  // namespace game
