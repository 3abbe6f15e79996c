#include "data/config/SkillConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "data/config/SkillConfigExpond.h"
#include "foundation/DebugLogUtil.h"

namespace game {

namespace {
constexpr int kDefaultSkillId = 30001;
}

SkillConfigMgr& SkillConfigMgr::instance() {
    static SkillConfigMgr mgr;
    return mgr;
}

std::shared_ptr<SkillConfig> SkillConfigMgr::GetSkillConfigById(int id) {
    auto config = ConfigUtil::GetOrLoad(skillConfigDict, ConfigPathConfig::SKILL_CONFIG_PATH, id);
    if (!config) DebugLogUtil::LogWarning("GetSkillConfigById fail, id: " + std::to_string(id));
    return config;
}

std::shared_ptr<SkillConfig> SkillConfigMgr::GetDefaultSkillConfig() { return GetSkillConfigById(kDefaultSkillId); }

std::shared_ptr<NewSkillData> SkillConfigMgr::GetDefaultNewSkillData() {
    return SkillConfigExpond::ToSkillData(GetSkillConfigById(kDefaultSkillId));
}

std::shared_ptr<NewSkillData> SkillConfigMgr::GetLightWeaponPassiveSkillConfig() { return GetPassive(31001); }
std::shared_ptr<NewSkillData> SkillConfigMgr::GetHeavyWeaponPassiveSkillConfig() { return GetPassive(31006); }
std::shared_ptr<NewSkillData> SkillConfigMgr::GetFarWeaponPassiiiveSkillConfig() { return GetPassive(31007); }
std::shared_ptr<NewSkillData> SkillConfigMgr::GetApWeaponPassiveSkillCOnfig() { return GetPassive(31008); }

std::shared_ptr<NewSkillData> SkillConfigMgr::GetPassive(int skillId) {
    auto config = GetSkillConfigById(skillId);
    if (!config) return nullptr;
    return SkillConfigExpond::ToSkillData(std::move(config));
}

}  // namespace game
