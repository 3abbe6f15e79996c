#pragma once
// Movement controllers: plain objects that a role advances once per frame while current.
#include <functional>

namespace platform {
class Transform;
}

namespace game {

class RoleBase;

class RoleMoveCtrlBase {
public:
    explicit RoleMoveCtrlBase(RoleBase* role1) : role(role1) {}
    virtual ~RoleMoveCtrlBase() = default;
    RoleBase* role;

    virtual void Update() {}
    virtual void StopMove() {}
    virtual void ResumeMove() {}
    virtual void SetMoveSpeed(float) {}
    virtual void Stop() {}
    virtual void Complete() {}
};

// Walking: reads the store's move speed every frame, so buffs and pushes act at once.
class RoleNormalMoveCtrl : public RoleMoveCtrlBase {
public:
    using RoleMoveCtrlBase::RoleMoveCtrlBase;
    void Update() override;
};

// A set distance at a set speed; the completion runs once, and the role keeps moving for as long
// as the controller stays current.
class RoleChargeMoveCtrl : public RoleMoveCtrlBase {
public:
    using RoleMoveCtrlBase::RoleMoveCtrlBase;
    float moveSpeed = 0;
    std::function<void()> complete;
    float targetMoveDistance = 0;
    float addUpMoveDistance = 0;
    bool isFaceLeft = false;

    void UpdateData(float moveSpeed1, float targetMoveDistance1, bool isFaceLeft1, std::function<void()> complete1);
    void Update() override;
};

class RoleAppointDistanceMoveCtrl : public RoleChargeMoveCtrl {
public:
    using RoleChargeMoveCtrl::RoleChargeMoveCtrl;
};

// The knock-up: the role drifts along the road while its skeleton rises and falls.
class RoleStrikeFlyBySpeedMoveCtrl : public RoleMoveCtrlBase {
public:
    using RoleMoveCtrlBase::RoleMoveCtrlBase;
    float moveSpeed = 0;
    platform::Transform* skeTS = nullptr;
    float height = 0;
    float g = -2;
    float v0 = 10;
    float curYSpeed = 0;
    float originLocalY = 0;

    void UpdateData(float speed, float duration);
    void ComputedStrikeFlyHeight(float duration);
    void Update() override;
    void Complete() override;
};

}  // namespace game
