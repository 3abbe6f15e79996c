#pragma once
// Pushes and body shakes: small components that run on the role's object for their duration.
#include <functional>
#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

namespace game {

class RoleBase;
class RoleStateValueMgr;

// One push: replaces the role's move speed and brings it back towards 0 by a fixed amount per
// frame. The walking speed from before the first push comes back when the last one ends, with
// whatever else changed the speed meanwhile (a slow given or ended during the push) kept.
class RolePushHandler : public platform::Component {
public:
    RoleStateValueMgr* roleStateValueMgr = nullptr;
    float pushSpeed = 0;
    float perFrameRecoverSpeed = 0.002f;
    std::function<void()> completeCallBack;
    bool flipX = false;
    float speedBeforePush = 0;

    void DoPushBack(RoleBase* role, float pushValue, std::function<void()> complete, float recoverSpeed);
    void DoPushForword(RoleBase* role, float pushValue, std::function<void()> complete, float recoverSpeed);
    void Stop() { End(); }
    void End();

protected:
    void Update() override;

private:
    void Begin(RoleBase* role, float startSpeed, float change, std::function<void()> complete);
    bool running_ = false;
    // What the role's running pushes together last wrote into its move speed, shared by them:
    // the rest of the speed is what others changed meanwhile.
    std::shared_ptr<float> pushesSpeed_;
    platform::Ref<RoleBase> role_;
};

// Jolts a skeleton back and forth: two swings of five frames, then back to rest.
class RoleBodyShakeHandler : public platform::Component {
public:
    static constexpr float kOriginSpeed = 7;
    float curSpeed = 0;
    float perFrameChangeSpeed = 0;
    float originSpeed = kOriginSpeed;
    platform::Ref<RoleBase> target;
    platform::Transform* shakeTS = nullptr;
    bool isFaceLeft = false;
    bool hasReachTargetSpeed = false;

    void UpdateData(RoleBase* role);
    void ReachTargetSpeed();
    void End();

protected:
    void Update() override;

private:
    bool ended_ = false;
};

class RolePushMgr : public platform::Component {
public:
    static inline RolePushMgr* instance = nullptr;

    void Init() {}
    RolePushHandler* PushBack(RoleBase* role, float pushValue, std::function<void()> complete, float recoverSpeed);
    RolePushHandler* PushForward(RoleBase* role, float pushValue, std::function<void()> complete, float recoverSpeed);
    RoleBodyShakeHandler* ShakeRoleBody(RoleBase* role);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
