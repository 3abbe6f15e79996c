/*
 * Turns a monster record into role data for battle and makes the reduced copies its manager hands
 * out. The conversion looks the model up again, so changing moveSpeed, atkSpeed or maxAtkDistance
 * on a copy has no effect while a model is found.
 */
#include "data/config/MonsterConfig.h"

#include "data/config/MonsterModelConfigMgr.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleData.h"

namespace game {

std::shared_ptr<MonsterModelConfig> MonsterConfig::GetModelConfig() const {
    // An unknown modelId yields the default model, so null means that the default is missing too.
    return MonsterModelConfigMgr::instance().GetMonsterModelConfigById(modelId);
}

std::shared_ptr<MonsterRoleData> MonsterConfig::ToMonsterData() const {
    auto model = GetModelConfig();
    RolePropertyData property;
    property.maxHp = hp;
    property.adAtkValue = adAtk;
    property.apAtkValue = apAtk;
    property.adDefenctValue = adDefence;
    property.apDefenctValue = apDefence;
    // Without even the default model the monster's own copies of these stand in.
    property.maxAtkDistance = model ? model->maxAtkDistance : maxAtkDistance;
    property.moveSpeed = model ? model->moveSpeed : moveSpeed;
    property.atkSpeed = model ? model->atkSpeed : atkSpeed;
    property.detectDistance = detectDistance;
    property.atkInterval = atkInterval;
    property.dodgeRate = dodgeRate;
    property.toughness = toughness;
    property.critRate = critRate;
    property.critDamagePercent = critDamagePercent;
    property.weaponType = weaponType;
    property.armorType = armorType;
    property.sizeScale = sizeScale;
    // The skill ids go in as the record holds them; a -1 has been replaced only if
    // MonsterConfigMgr completed the record.
    return ModelExpond::ConvertToRoleData(model, property, monsterLevelType, CampEnum::Evil, RoleTypeEnum::Monster,
                                          normalAtkSkillId, ctrlSkillId, activeSkillIdList, passiveSkillIdList);
}

std::shared_ptr<MonsterConfig> MonsterConfig::Clone() const {
    // Copying everything first means a newly added field is carried over without a change here.
    auto copy = std::make_shared<MonsterConfig>(*this);
    copy->monsterReward.clear();
    copy->monsterIcon.clear();
    copy->monsterName.clear();
    copy->monsterDes.clear();
    return copy;
}

}  // namespace game
