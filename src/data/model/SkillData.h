#pragma once
// The older skill record, an item of its own. Only the skill manager's mock builders make one
// and a monster's role data carries one as its normal attack; the skill system uses NewSkillData.
#include <string>
#include <vector>

#include "data/config/SkillActualEffect.h"
#include "data/model/ItemData.h"
#include "foundation/EnumNames.h"

namespace game {

#define SKILL_RELEASE_TYPE(X) X(None, 0) X(NormalAtk, 1) X(Active, 2) X(Passive, 3)
GAME_ENUM(SkillReleaseType, SKILL_RELEASE_TYPE)

struct SkillData : ItemData {
    SkillReleaseType releaseType = SkillReleaseType::Active;
    std::string des;
    std::string aniName;
    std::string effectName;
    bool isFlipX = false;
    float cdTime = 3;
    std::vector<SkillActualEffect> skillEffect;
};

}  // namespace game
