#pragma once
// The bar over a monster's head: HP fill, a trailing fill that shows the lost HP shrinking,
// the HP-shield part and the cast bar of skills with a cast time.
#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game {

class RoleStateValueMgr;
class Tweener;

class MonsterBloodBelt : public platform::Component {
public:
    using Action = std::function<void()>;
    MonsterBloodBelt() { SetWantsUpdate(false); }

    platform::Ref<platform::Transform> bloodBottom, bloodBelt1, bloodBeltHpShield, bloodBeltHpShieldOverFlow,
        bloodBelt2;
    std::shared_ptr<RoleStateValueMgr> roleStateValueMgr;
    platform::Ref<platform::GameObject> singBeltContainer;
    platform::Ref<platform::Transform> singBeltBottom, singBelt;
    float lastHp = 0;
    bool tweenRunning = false;  // the trailing fill's animation
    float bloodBeltLength = 0;
    platform::WaitHandle singTweener;
    float totalCountDownTime = 0, remainTime = 0;

    bool isSinging() const { return singing_; }

    void Init(std::shared_ptr<RoleStateValueMgr> store);
    void BindEvent();
    void RemoveEvent();
    void UpdateHp();
    void ChangeBloodBelt2Scale(float fillAmount, bool isAnim);
    void SetSortOrder(int sortOrder);
    void DoSing(float sec, Action complete);
    void TryBreakSing();
    void OnHpShieldChange();

protected:
    void OnDestroy() override { RemoveEvent(); }

private:
    // One step of the cast bar each frame; the completion is kept here rather than in each step's
    // wait, so the steps allocate nothing.
    void SingStep();
    Action singComplete_;
    bool singing_ = false;
    float tweenFrom_ = 0, tweenTo_ = 0, tweenTime_ = 0;
    platform::WaitHandle tween_;
    void TweenStep();
};

}  // namespace game
