#pragma once
// An effect facade that only notes what the battle asked it to show, for tests of the roles and
// skills that do not care how effects look. Each sink is optional.
#include <functional>
#include <string>
#include <vector>

#include "battle/GameEffectMgr.h"
#include "data/model/HitData.h"

namespace game {

class RecordingEffects : public GameEffectMgr {
public:
    std::vector<HitData>* damageNums = nullptr;
    std::vector<HitData>* beHits = nullptr;
    std::vector<float>* treatNums = nullptr;
    int* flashes = nullptr;
    std::function<BattleRoleWord*(const std::string&, RoleBase*, float, Action)> onWord;

    void PlayDamageNumJumpEffect(const HitData& h) override {
        if (damageNums) damageNums->push_back(h);
    }
    void PlayBeHitEffect(const HitData& h) override {
        if (beHits) beHits->push_back(h);
    }
    void PlayTreatNumEffect(platform::Vec3, int num) override {
        if (treatNums) treatNums->push_back(static_cast<float>(num));
    }
    void PlayRoleReleaseSkillFlashLight(platform::Vec3) override {
        if (flashes) ++*flashes;
    }
    BattleRoleWord* ShowRoleWord(const std::string& content, RoleBase* role, float duration, Action complete) override {
        return onWord ? onWord(content, role, duration, std::move(complete)) : nullptr;
    }
};

}  // namespace game
