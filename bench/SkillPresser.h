#pragma once
// The hero's active skills released the way a player does: the HUD's skill button pressed through
// the pointer driver whenever the skill is ready, MP allows and the hero is free to cast.
#include <string>

#include "battle/hero/HeroMain.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/ui/BattleBoard.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "data/model/RoleStateValueMgr.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace bench {

class SkillPresser {
public:
    // Finds the three buttons once the battle's HUD is up; false when there is none.
    bool Bind() {
        if (!game::BattleBoard::instance) return false;
        for (int i = 0; i < 3; ++i) {
            const std::string path = "GameUi/BattleBoard/btnList/BattleBoardSkillBtn" + std::to_string(i + 1) + "/btn";
            buttons_[i] = platform::Engine::Current().FindByPath(path);
            skills_[i] = i < static_cast<int>(game::BattleBoard::instance->btnList.size())
                             ? game::BattleBoard::instance->btnList[i].Get() : nullptr;
        }
        return buttons_[0] && skills_[0];
    }
    // Called before each frame. A press lands over the next two frames, so none is made meanwhile;
    // a press that started no cooldown (a skill with no controller yet) rests its button a while.
    void BeforeFrame() {
        if (++frame_ < quietUntil_) return;
        if (last_ >= 0) {
            const game::RoleCdMgrBase* cd = skills_[last_]->roleCdMgr;
            if (!cd || !cd->isInCd) retryAt_[last_] = frame_ + 120;
            last_ = -1;
        }
        game::HeroMain* hero = game::HeroMain::instance;
        if (!hero || !hero->roleStateValueMgr || hero->IsDie() || hero->IsReleasingSkill()) return;
        const float mp = hero->roleStateValueMgr->curMp;
        for (int i = 0; i < 3; ++i) {
            game::BattleBoardSkillBtn* b = skills_[i];
            platform::GameObject* go = buttons_[i];
            if (frame_ < retryAt_[i] || !b || !go || !b->roleCdMgr || b->roleCdMgr->isInCd || mp < b->needMp) continue;
            if (!go->ActiveInHierarchy()) continue;
            if (platform::GameObject* cover = b->blockInputLayer.Get(); cover && cover->ActiveSelf()) continue;
            platform::PointerDriver::Click(go);
            ++presses;
            quietUntil_ = frame_ + 3;
            last_ = i;
            return;
        }
    }
    // Skills the hero has released since the battle started.
    static long Casts() {
        long n = 0;
        if (game::HeroMain::instance)
            for (int c : game::HeroMain::instance->activeSkillReleaseTimeList) n += c;
        return n;
    }

    long presses = 0;

private:
    platform::GameObject* buttons_[3] = {};
    game::BattleBoardSkillBtn* skills_[3] = {};
    long retryAt_[3] = {};
    long frame_ = 0, quietUntil_ = 0;
    int last_ = -1;
};

}  // namespace bench
