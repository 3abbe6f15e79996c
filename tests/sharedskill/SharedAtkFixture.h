#pragma once
// The shared attack skills over the monster fixture: real pools, colliders and the combat
// service, the fly-prop and summon registries, and a caster that keeps its animation's end so a
// test decides when each animation is over.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../monster/MonsterFixture.h"
#include "battle/CallRoleMgr.h"
#include "battle/FlyPropMgr.h"
#include "battle/effect/GameEffectSkillEffect.h"
#include "data/config/PrefabPathConfig.h"

namespace game {

class Caster : public TestRole {
public:
    std::vector<std::string> played;
    Action animEnd;
    void PlayAni(const std::string& aniName, bool isLoop, Action complete) override {
        TestRole::PlayAni(aniName, isLoop, complete);
        played.push_back(aniName);
        animEnd = std::move(complete);
    }
    // Ends the current animation as the skeleton would.
    void EndAnim() {
        Action end = std::move(animEnd);
        animEnd = nullptr;
        if (end) end();
    }
};

class SharedAtkFixture : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        platform::GameObject* registries = platform::GameObject::Create("Registries");
        flyProps = registries->AddComponent<FlyPropMgr>();
        summons = registries->AddComponent<CallRoleMgr>();
    }

    // A role with a thin body on its camp's layer and tag, at x, without dodging.
    template <class R = Caster>
    R* Role(const std::string& name, CampEnum camp, float x) {
        R* role = MakeRole<R>(name, camp);
        platform::GameObject* go = role->GetGameObject();
        go->GetTransform()->SetPosition({x, 0, 0});
        role->roleType = camp == CampEnum::Justice ? RoleTypeEnum::Hero : RoleTypeEnum::Monster;
        go->AddComponent<platform::BoxCollider2D>()->size = {0.1f, 1};
        go->SetLayer(camp == CampEnum::Justice ? 9 : 8);
        go->SetTag(camp == CampEnum::Justice ? "Hero" : "Monster");
        Store(role).curDodgeRate = 0;
        return role;
    }
    // The content's skill `id`, its values replaced when asked.
    static NewSkillData Content(int id, std::vector<std::string> values = {}) {
        auto source = SkillConfigMgr::instance().GetSkillConfigById(id);
        EXPECT_TRUE(source) << id;
        auto config = std::make_shared<SkillConfig>(*source);
        if (!values.empty()) config->valueList = std::move(values);
        NewSkillData data;
        data.skillConfig = config;
        data.level = config->level;
        return data;
    }
    SkillCtrlBase* Cast(const NewSkillData& skill, RoleBase* caster) {
        SkillCtrlBase* c = service->GetSkillCtrl(skill, caster, false);
        EXPECT_TRUE(c) << skill.skillConfig->key;
        if (!c) return nullptr;
        c->StartSkill([this] { ++completes; });
        return c;
    }
    // Skill-path records as the service showed them: the value before the target's armour.
    std::vector<float> SkillDamageOn(const RoleBase* target) const {
        std::vector<float> out;
        for (const HitData& h : effects)
            if (h.targetRole.Get() == target && h.damageMethod == DamageMethod::Skill) out.push_back(h.damage);
        return out;
    }
    // The short effect the facade shows under `path`, if one is out.
    std::optional<platform::Vec3> ShortEffectAt(const std::string& name) const {
        const std::string path = PrefabPathConfig::SKILL_VISUAL_SHORT_EFFECT + name;
        for (auto* e : recorder->GetGameObject()->GetComponentsInChildren<GameVisualActiveShortEffectBase>())
            if (e->key == path && e->GetGameObject()->ActiveSelf()) return e->GetTransform()->Position();
        return std::nullopt;
    }
    static float Active(RoleBase* caster, float base, float percent, PropertyTypeEnum property) {
        return SkillCtrlActiveSkillBase::ComputedSkillValue(base, percent, property, Store(caster));
    }

    FlyPropMgr* flyProps = nullptr;
    CallRoleMgr* summons = nullptr;
    int completes = 0;
};

}  // namespace game
