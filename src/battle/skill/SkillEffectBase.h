#pragma once
// The older skill-effect components. No flow of the game creates them any more; they stay small
// and whole so older templates keep working.
#include <memory>

#include "data/model/SkillData.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class AnimationListener;
class RoleBase;

class SkillEffectBase : public platform::Component {
public:
    SkillEffectBase() { SetWantsUpdate(false); }

    std::shared_ptr<SkillData> releaseSkillData;
    platform::Ref<AnimationListener> listener;
    platform::Ref<RoleBase> roleRelease;

    // Keeps the three and turns the direct children to the skill's side.
    virtual void UpdateData(std::shared_ptr<SkillData> skillData, RoleBase* target, AnimationListener* animListener);
    virtual void Stop() { RealStop(); }
    virtual void RealStop() {}

    bool IsFlipX() const { return releaseSkillData && releaseSkillData->isFlipX; }
    platform::Vec3 ComputedOffsetPosByIsFlipX(platform::Vec3 pos, float offset) const;
};

class SkillEffect_InstantNoEffectSkillEffect : public SkillEffectBase {
public:
    void UpdateData(std::shared_ptr<SkillData> skillData, RoleBase* target, AnimationListener* animListener) override;
};

class SkillEffect_PikanJianqi : public SkillEffectBase {
public:
    platform::Ref<platform::ParticleSystem> fx;
    bool skillHasFinish = false;

    void UpdateData(std::shared_ptr<SkillData> skillData, RoleBase* target, AnimationListener* animListener) override;
    void Stop() override;

private:
    void OnFirstCallBack();
};

}  // namespace game
