#pragma once
// Small steps the shared defence and healing skills have in common: the tagged-value readers,
// the skill value (a, p), the release moves, the visuals and the sounds.
#include "battle/GameEffectMgr.h"
#include "battle/effect/GameEffectSkillEffect.h"
#include "battle/role/AnimationListener.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/skill/SkillMonsterActiveAtk.h"
#include "data/config/SkillConfigExpond.h"
#include "data/config/SkillVisualEffectData.h"
#include "foundation/AudioEnums.h"
#include "framework/AudioMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game::shared_def {

inline float F(const SkillConfig& c, int i) { return SkillConfigExpond::GetFloatInValueList(c, i); }
inline float P(const SkillConfig& c, int i) { return SkillConfigExpond::GetPercentFloatInValueList(c, i); }
inline PropertyTypeEnum A(const SkillConfig& c, int i) { return SkillConfigExpond::GetPropertyInValueList(c, i); }
inline DamageType D(const SkillConfig& c, int i) { return SkillConfigExpond::GetDamageTypeInValueList(c, i); }
inline SkillAreaType T(const SkillConfig& c, int i) { return SkillConfigExpond::GetAreaTypeInValueList(c, i); }

// The active-skill value of the property at `a` times the percentage at `p`, for the releaser now.
inline float SkillValue(SkillCtrlBase* self, const SkillConfig& c, int a, int p) {
    return self->ComputedFinalValueBySkillValue(0, P(c, p), A(c, a), self->role.Get());
}

inline AnimationListener* Listener(SkillCtrlBase* c) {
    RoleBase* r = c->role.Get();
    return r ? r->roleAnimListener : nullptr;
}

inline void MoveToReleaser(SkillCtrlBase* c) {
    RoleBase* r = c->role.Get();
    if (r && r->GetGameObject()) c->GetTransform()->SetPosition(r->GetTransform()->Position());
}

// The animation's end: SkillComplete(delay) while the controller lives.
inline SkillCtrlBase::Action EndWithComplete(SkillCtrlBase* self, float delay) {
    platform::Ref<SkillCtrlBase> ref(self);
    return [ref, delay] {
        if (SkillCtrlBase* c = ref.Get()) c->SkillComplete(delay);
    };
}

// The skill's visual (its whole skillEffect) for `duration` seconds at `at`, following the role.
inline void ShowSkillVisual(SkillCtrlBase* self, platform::Vec3 at, float duration) {
    GameEffectMgr* fx = GameEffectMgr::instance;
    if (!fx || !self->skillConfig) return;
    fx->PlaySkillEffect(
        SkillVisualEffectData::InsSingleEffect(self->skillConfig->skillEffect, at, duration, self->role, nullptr, true));
}

inline void ShowBuffLight(RoleBase* r) {
    if (GameEffectMgr* fx = GameEffectMgr::instance) fx->PlaySkillShortEffect(CommonGameShortEffectEnum::buffLight, RoleCentre(r));
}

inline void PlaySound(EffectSoundEnum sound) {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(sound, 1);
}

}  // namespace game::shared_def
