#pragma once
// The hero's area and guarding skills over the shared attack fixture: the content's chain skills
// with their values and level replaced, a hero that keeps its animation's end, and what the
// roles took, were healed by and carry as buffs.
#include <string>
#include <vector>

#include "../sharedskill/SharedAtkFixture.h"
#include "battle/role/RoleBuffMgr.h"
#include "battle/skill/SkillHeroArea.h"
#include "data/config/BuffConfig.h"

namespace game {

class HeroGuardFixture : public SharedAtkFixture {
protected:
    // A role of `camp` at x with plenty of HP, so no test kills it by accident.
    Caster* Make(const std::string& name, CampEnum camp, float x) {
        Caster* r = Role(name, camp, x);
        Store(r).curMaxHp = Store(r).curHp = 100000;
        return r;
    }
    static NewSkillData Skill(int id, std::vector<std::string> values, int level) {
        NewSkillData data = Content(id, std::move(values));
        data.skillConfig->level = level;
        data.level = level;
        return data;
    }
    static void Evt1(RoleBase* r) { r->roleAnimListener->DoCallBack1(); }
    static bool InPool(SkillCtrlBase* c) { return !c->GetGameObject()->ActiveSelf(); }
    // A real-damage hit straight into the target's intake.
    static void HitWith(RoleBase* from, RoleBase* target, float damage) {
        HitData hit = Real(from, damage);
        hit.targetRole = target;
        target->Hit(damage, &hit);
    }
    // The damage numbers shown on `target`, in order.
    std::vector<float> TakenBy(const RoleBase* target) const {
        std::vector<float> out;
        for (const HitData& h : damageNums)
            if (h.targetRole.Get() == target) out.push_back(h.finalDamage);
        return out;
    }
    // The marked hits sent back to `target`, as the combat service saw them.
    std::vector<HitData> SentBackTo(const RoleBase* target) const {
        std::vector<HitData> out;
        for (const HitData& h : effects)
            if (h.isReflected && h.targetRole.Get() == target) out.push_back(h);
        return out;
    }
    // The running buffs of record `id` on the role.
    static std::vector<std::shared_ptr<RoleBuffCtrlBase>> Buffs(RoleBase* r, int id) {
        std::vector<std::shared_ptr<RoleBuffCtrlBase>> out;
        for (const auto& b : Store(r).roleBuffMgr.curBuffList)
            if (b && b->buffConfig && b->buffConfig->id == id) out.push_back(b);
        return out;
    }
    void Gone(std::initializer_list<RoleBase*> roles) {
        for (RoleBase* r : roles) platform::Destroy(r->GetGameObject());
        host.Step();
    }
};

}  // namespace game
