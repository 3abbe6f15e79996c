/*
 * Drives short-lived skill effects that take their skill data, releasing role and animation
 * listener in UpdateData and are stopped by a TimeMgr delay. The derived versions run the base
 * UpdateData first, because it fills the shared fields they read next. The particle effect also
 * waits for the role's first animation callback before it shows itself, and destroys its object
 * when stopped. The delayed calls hold a Ref and test it, so an effect that is gone by then is
 * skipped.
 */
#include "battle/skill/SkillEffectBase.h"

#include "battle/role/AnimationListener.h"
#include "battle/role/RoleBase.h"
#include "foundation/DebugLogUtil.h"
#include "framework/TimeMgr.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void SkillEffectBase::UpdateData(std::shared_ptr<SkillData> skillData, RoleBase* target,
                                 AnimationListener* animListener) {
    releaseSkillData = std::move(skillData);
    roleRelease = platform::Ref<RoleBase>(target);
    listener = platform::Ref<AnimationListener>(animListener);
    // An x scale of -1 mirrors a child; this replaces whatever scale the child had.
    const platform::Vec3 scale = IsFlipX() ? platform::Vec3{-1, 1, 1} : platform::Vec3{1, 1, 1};
    platform::Transform* t = GetTransform();
    if (!t) return;
    for (int i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->SetLocalScale(scale);
}

platform::Vec3 SkillEffectBase::ComputedOffsetPosByIsFlipX(platform::Vec3 pos, float offset) const {
    // From x 5 with offset 1.7 this gives 6.7, or 3.3 when flipped.
    return {IsFlipX() ? pos.x - offset : pos.x + offset, pos.y, pos.z};
}

void SkillEffect_InstantNoEffectSkillEffect::UpdateData(std::shared_ptr<SkillData> skillData, RoleBase* target,
                                                        AnimationListener* animListener) {
    SkillEffectBase::UpdateData(std::move(skillData), target, animListener);
    if (!releaseSkillData || releaseSkillData->skillEffect.empty()) {
        DebugLogUtil::LogError("release SkillEffect_InstantNoEffectSkillEffect error, no skill effect");
        Stop();
        return;
    }
    platform::Ref<SkillEffectBase> self(this);
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(0.3f, [self] {
            if (SkillEffectBase* e = self.Get()) e->Stop();
        });
}

void SkillEffect_PikanJianqi::UpdateData(std::shared_ptr<SkillData> skillData, RoleBase* target,
                                         AnimationListener* animListener) {
    SkillEffectBase::UpdateData(std::move(skillData), target, animListener);
    // Cleared before the delay is set, or Stop would return at once on an effect that is started
    // again.
    skillHasFinish = false;
    if (AnimationListener* l = listener.Get()) l->callBack1.AddListener(this, &SkillEffect_PikanJianqi::OnFirstCallBack);
    platform::Ref<SkillEffectBase> self(this);
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(0.7f, [self] {
            if (SkillEffectBase* e = self.Get()) e->Stop();
        });
}

void SkillEffect_PikanJianqi::OnFirstCallBack() {
    RoleBase* role = roleRelease.Get();
    platform::ParticleSystem* particles = fx.Get();
    if (role && particles) {
        const platform::Vec3 p = role->GetTransform()->Position();
        particles->GetTransform()->SetPosition(ComputedOffsetPosByIsFlipX(p, 1.7f));
        particles->Play();
    }
    // Unsubscribing here limits the effect to one burst per UpdateData, even when the role or
    // particles were missing.
    if (AnimationListener* l = listener.Get()) l->callBack1.RemoveListener(this, &SkillEffect_PikanJianqi::OnFirstCallBack);
}

void SkillEffect_PikanJianqi::Stop() {
    // An early Stop leaves the 0.7 s call pending; this flag turns a second Stop into a no-op.
    if (skillHasFinish) return;
    skillHasFinish = true;
    RealStop();
    if (AnimationListener* l = listener.Get()) l->callBack1.RemoveListener(this, &SkillEffect_PikanJianqi::OnFirstCallBack);
    if (GetGameObject()) platform::Destroy(GetGameObject());
}

}  // namespace game
