#pragma once
// The effect facade, kept with the application manager across scene loads.
// For now it carries the loading cover; the battle and reward effects join it later.
#include <functional>
#include <memory>
#include <string>

#include "framework/LoadingEffect.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace game {

struct HitData;
class RoleBase;
class BattleRoleWord;

class GameEffectMgr : public platform::Component {
public:
    using Action = std::function<void()>;
    static inline GameEffectMgr* instance = nullptr;

    platform::Ref<LoadingEffect> loadingEffect;

    void LoadingClose(Action totalComplete);
    void LoadingOpen(Action totalComplete);

    // The battle's numbers and speech. Not drawn yet: each tells its observer, when one is set.
    static inline std::function<void(const HitData&)> onDamageNum;
    static inline std::function<void(platform::Vec3, float)> onTreatNum;
    static inline std::function<std::shared_ptr<BattleRoleWord>(const std::string&, RoleBase*, float, Action)> onRoleWord;
    static void PlayDamageNumJumpEffect(const HitData& hitData) {
        if (onDamageNum) onDamageNum(hitData);
    }
    static void PlayTreatNumEffect(platform::Vec3 position, float value) {
        if (onTreatNum) onTreatNum(position, value);
    }
    static inline std::function<void(const HitData&)> onBeHitEffect;
    static inline std::function<void(platform::Vec3)> onReleaseFlash;
    static void PlayBeHitEffect(const HitData& hitData) {
        if (onBeHitEffect) onBeHitEffect(hitData);
    }
    static void PlayRoleReleaseSkillFlashLight(platform::Vec3 position) {
        if (onReleaseFlash) onReleaseFlash(position);
    }
    // The bubble over the role, or none; `complete` runs when it hides by itself.
    static std::shared_ptr<BattleRoleWord> ShowRoleWord(const std::string& content, RoleBase* role, float duration,
                                                        Action complete) {
        return onRoleWord ? onRoleWord(content, role, duration, std::move(complete)) : nullptr;
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void WithCover(void (LoadingEffect::*move)(Action), Action totalComplete);
};

}  // namespace game
