#pragma once
// The monsters' attacking skills: a melee hit, a rapid multi-hit, two ranged shots (one also
// dizzies) and the bosses' double and triple hits. Values come from the skill's value list.
#include "battle/skill/SkillCtrlBase.h"

namespace game {

class BulletBase;

class SkillMonsterCloseSingleAtkSkill1 : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;

private:
    void OnEvt1();
};

class SkillMonsterCommonMultiAtk : public SkillCtrlActiveSkillBase {
public:
    static constexpr float kHitInterval = 0.1f;
    void StartSkill(Action complete1) override;
    void Clear() override;

private:
    void OnEvt1();
    void HitOnce(int index, int total);
    platform::WaitHandle hits_;
};

// The two ranged shots share their flight: a bullet at "Evt1", the skill really over when the
// flight ends. Without any bullet the skill ends with its animation.
class SkillMonsterFarShotBase : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;
    virtual void OnBulletTouchEnemy(BulletBase* bulletBase, RoleBase* touchRole) = 0;

protected:
    virtual platform::Vec3 ShotOrigin(RoleBase* r) const = 0;
    virtual float FlySpeed() const = 0;
    virtual float MaxDistance() const = 0;
    HitData MakeHit(RoleBase* r) const;

private:
    void OnEvt1();
    bool noBullet_ = false;
};

class SkillMonsterFarSingleAtk2 : public SkillMonsterFarShotBase {
public:
    void OnBulletTouchEnemy(BulletBase* bulletBase, RoleBase* touchRole) override;

protected:
    platform::Vec3 ShotOrigin(RoleBase* r) const override;
    float FlySpeed() const override;
    float MaxDistance() const override;
};

class SkillMonsterFarSingleAtkSkill1 : public SkillMonsterFarShotBase {
public:
    void OnBulletTouchEnemy(BulletBase* bulletBase, RoleBase* touchRole) override;

protected:
    platform::Vec3 ShotOrigin(RoleBase* r) const override;
    float FlySpeed() const override;
    float MaxDistance() const override;
};

class SkillMonsterPigBossDoubleAtk : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;

private:
    void Hit(int percentIndex);
};

class SkillMonsterBossBearTripleHit : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;

private:
    void Hit(int percentIndex);
};

// The centre point of a role (its object when it has none), in world space.
platform::Vec3 RoleCentre(const RoleBase* r);

}  // namespace game
