// The facade's skill visuals, speech, stars, shake, bursts and pulses.
#include "battle/BattleRoleWord.h"
#include "battle/GameEffectMgr.h"
#include "battle/effect/GameEffectBase.h"

namespace game {

SkillVisualEffectBase* GameEffectMgr::PlaySkillEffect(const SkillVisualEffectData&) { return nullptr; }
void GameEffectMgr::PlaySkillEffect(const std::string&, RoleBase*, platform::Transform*) {}
GameVisualActiveShortEffectBase* GameEffectMgr::PlaySkillShortEffect(const std::string&, platform::Vec3) {
    return nullptr;
}
GameEffectActiveLongEffectBase* GameEffectMgr::PlaySkillLongEffect(const std::string&, platform::Vec3, RoleBase*) {
    return nullptr;
}
void GameEffectMgr::PlayRoleReleaseSkillFlashLight(platform::Vec3) {}
GameEffectBase* GameEffectMgr::PlayDizzyOverHeadEffect(RoleBase*, float) { return nullptr; }
BattleRoleWord* GameEffectMgr::ShowRoleWord(const std::string&, RoleBase*, float, Action) { return nullptr; }
void GameEffectMgr::PlayCameraShockEffect() {}
GameEffectBase* GameEffectMgr::PlayEnhanceEqEffect(platform::Vec3) { return nullptr; }
void GameEffectMgr::PlayBreathEffect(platform::Transform*, Action, float) {}

}  // namespace game
