#pragma once
// What a role is built from: the hero, or one monster to spawn or show. Only the records live
// here; the property store that a role fills from them is the role layer's.
#include <memory>
#include <string>
#include <vector>

#include "data/config/MonsterModelConfig.h"
#include "data/model/RolePropertyData.h"
#include "data/model/SkillData.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"

namespace game {

struct RoleData {
    std::string name;
    RolePropertyData property;
    bool isFlipX = false;

    virtual ~RoleData() = default;
};

struct HeroRoleData : RoleData {};

struct MonsterRoleData : RoleData {
    int id = 0;
    int sortIdInLevel = 0;
    float generateX = 0;  // spawn x along the road
    CampEnum camp = CampEnum::Evil;
    RoleTypeEnum roleType = RoleTypeEnum::Monster;
    MonsterLevelType levelType = MonsterLevelType::Normal;
    std::shared_ptr<SkillData> normalAtkSkillData;
    WeaponType weaponType = WeaponType::None;
    ArmorType armorType = ArmorType::None;
    float patrolRadius = 0;
    float sizeScale = 1;
    std::string monsterIcon;  // the body template name
    int normalAtkSkillId = 0;
    int ctrlSkillId = 0;
    std::vector<int> activeSkillIdList;
    std::vector<int> passiveSkillIdList;
    std::shared_ptr<MonsterModelConfig> monsterModelConfig;
};

}  // namespace game
