/*
 * Hands out skill records by id, loading each on first request and keeping it in a dictionary. A
 * fresh load is also run through TableRules, and its faults are logged and stored for Faults to
 * return. The default and passive getters wrap the shared record in a new held skill on each call.
 * The mock builders stand apart: they fill the older SkillData from constants and read no table.
 */
#include "data/config/SkillConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/SkillData.h"
#include "foundation/DebugLogUtil.h"

namespace game {

namespace {

constexpr int kDefaultSkillId = 30001;

// One damage hit on the enemy group, scaled by physical attack.
std::shared_ptr<SkillData> MockSkill(const char* name, const char* aniName, float maxDistance, float baseValue,
                                     float changeValueRatio) {
    auto skill = std::make_shared<SkillData>();
    skill->name = name;
    skill->aniName = aniName;
    skill->effectName = "PikanEffect";
    skill->releaseType = SkillReleaseType::Active;
    SkillEffectHitEffect hit;
    hit.targetType = SkillEffectTargetType::Enemy;
    hit.areaType = SkillEffectAreaType::Group;
    hit.effectType = SkillEffectType::Damage;
    hit.baseValue = baseValue;
    hit.changeValueProperty = PropertyTypeEnum::AdAtkValue;
    hit.changeValueRatio = changeValueRatio;
    hit.value1 = 0;
    SkillActualEffect effect;
    effect.minDistance = 0;
    effect.maxDistance = maxDistance;
    // push_back copies, so hit must be complete before it goes into effect, and effect before it
    // goes into the skill.
    effect.HitEffect.push_back(hit);
    skill->skillEffect.push_back(effect);
    return skill;
}

}  // namespace

SkillConfigMgr& SkillConfigMgr::instance() {
    static SkillConfigMgr mgr;
    return mgr;
}

std::shared_ptr<SkillConfig> SkillConfigMgr::GetSkillConfigById(int id) {
    // Taken before GetOrLoad, which may add the id; afterwards a fresh load could not be told from
    // a cached record.
    const bool loaded = skillConfigDict.count(id) > 0;
    auto config = ConfigUtil::GetOrLoad(skillConfigDict, ConfigPathConfig::SKILL_CONFIG_PATH, id);
    if (!config) DebugLogUtil::LogWarning("GetSkillConfigById fail, id: " + std::to_string(id));
    // The rules run once per loaded record. Faults are only reported: a record that breaks rules
    // is still returned and used.
    if (config && !loaded) {
        auto faults = TableRules::Skill(*config);
        TableRules::Log(faults);
        faultDict[id] = std::move(faults);
    }
    return config;
}

std::vector<TableFault> SkillConfigMgr::Faults(int id) {
    // This call comes first because it fills faultDict for an id that has not been loaded yet.
    if (!GetSkillConfigById(id)) return {{"skill_config", std::to_string(id), "(file)", "does not exist or does not decode"}};
    return faultDict[id];
}

std::shared_ptr<SkillConfig> SkillConfigMgr::GetDefaultSkillConfig() { return GetSkillConfigById(kDefaultSkillId); }

std::shared_ptr<NewSkillData> SkillConfigMgr::GetDefaultNewSkillData() {
    // Unlike GetPassive, a missing record still gives a non-null object here, with a null
    // skillConfig inside.
    return SkillConfigExpond::ToSkillData(GetSkillConfigById(kDefaultSkillId));
}

std::shared_ptr<NewSkillData> SkillConfigMgr::GetLightWeaponPassiveSkillConfig() { return GetPassive(31001); }
std::shared_ptr<NewSkillData> SkillConfigMgr::GetHeavyWeaponPassiveSkillConfig() { return GetPassive(31006); }
std::shared_ptr<NewSkillData> SkillConfigMgr::GetFarWeaponPassiiiveSkillConfig() { return GetPassive(31007); }
std::shared_ptr<NewSkillData> SkillConfigMgr::GetApWeaponPassiveSkillCOnfig() { return GetPassive(31008); }

std::shared_ptr<SkillData> SkillConfigMgr::GetMockWeaponSkillData() {
    return MockSkill("劈砍", "sword_attack", 2, 0, 100);
}

std::shared_ptr<SkillData> SkillConfigMgr::GetMockMonsterNormalAtkSkillData() {
    return MockSkill("普通攻击", "attack", 3, 10, 30);
}

std::shared_ptr<SkillData> SkillConfigMgr::GetMockMonsterCtilAtkSkillData() {
    return MockSkill("普通攻击", "atk", 2, 10, 30);
}

std::shared_ptr<NewSkillData> SkillConfigMgr::GetPassive(int skillId) {
    auto config = GetSkillConfigById(skillId);
    // ToSkillData would wrap a null record, so the test has to come before it.
    if (!config) return nullptr;
    return SkillConfigExpond::ToSkillData(std::move(config));
}

}  // namespace game
