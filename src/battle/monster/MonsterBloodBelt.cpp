/*
 * Draws HP, shield and cast progress by scaling sprites along x, where 1 is a full bar. HP comes
 * in through calls to UpdateHp, shield changes through the store's event, so Init has to run
 * first. The shield is placed from the current scale of the HP fill and so depends on the last
 * UpdateHp. The trail and the cast each run as a chain of one-frame waits, with their progress
 * kept in fields.
 */
#include "battle/monster/MonsterBloodBelt.h"

#include <algorithm>

#include "data/model/RoleStateValueMgr.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {
constexpr float kTrailTime = 0.5f;

void Show(platform::Transform* t, bool shown) {
    if (t) t->GetGameObject()->SetActive(shown);
}
void ScaleX(platform::Transform* t, float x) {
    if (t) t->SetLocalScale({x, 1, 1});
}
void Order(platform::Transform* t, int order) {
    if (!t) return;
    if (auto* r = t->GetGameObject()->GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}
}  // namespace

// Can be called again for another store: the listener leaves the old one before the pointer is
// replaced, as RemoveEvent only knows the current store.
void MonsterBloodBelt::Init(std::shared_ptr<RoleStateValueMgr> store) {
    RemoveEvent();
    bloodBeltLength = 0;
    if (platform::Transform* t = bloodBelt1.Get())
        if (auto* r = t->GetGameObject()->GetComponent<platform::SpriteRenderer>(); r && r->sprite)
            bloodBeltLength = r->sprite->WorldSize().x;
    roleStateValueMgr = std::move(store);
    BindEvent();
}

void MonsterBloodBelt::BindEvent() {
    if (roleStateValueMgr)
        roleStateValueMgr->hpShieldChangeEvent.AddListener(this, "OnHpShieldChange", [this] { OnHpShieldChange(); });
}

void MonsterBloodBelt::RemoveEvent() {
    if (roleStateValueMgr) roleStateValueMgr->hpShieldChangeEvent.RemoveListenersOf(this);
}

// Fill is HP over maximum, so 60 of 200 gives 0.3, and a maximum of 0 gives an empty bar. Only a
// drop below the last HP is animated; healing moves the trail at once.
void MonsterBloodBelt::UpdateHp() {
    if (!roleStateValueMgr) return;
    const float h = roleStateValueMgr->curHp, H = roleStateValueMgr->curMaxHp;
    const float fill = H > 0 ? h / H : 0;
    Show(bloodBottom.Get(), true);
    Show(bloodBelt1.Get(), true);
    Show(bloodBelt2.Get(), true);
    ScaleX(bloodBelt1.Get(), fill);
    ChangeBloodBelt2Scale(fill, h < lastHp);
    lastHp = h;
}

void MonsterBloodBelt::ChangeBloodBelt2Scale(float fillAmount, bool isAnim) {
    if (tween_) StopWait(tween_);
    tweenRunning = false;
    platform::Transform* t = bloodBelt2.Get();
    // A hidden belt runs no waits: its trail goes straight to the new fill.
    if (!isAnim || !t || !GetGameObject()->ActiveInHierarchy()) {
        ScaleX(t, fillAmount);
        return;
    }
    // Starts from where the trail stands now, so a second hit during a trail carries on without a
    // jump.
    tweenFrom_ = t->LocalScale().x;
    tweenTo_ = fillAmount;
    tweenTime_ = 0;
    tweenRunning = true;
    tween_ = StartWait(platform::Wait::NextFrame(), [this] { TweenStep(); });
}

void MonsterBloodBelt::TweenStep() {
    tweenTime_ += platform::Time::DeltaTime();
    const float k = std::min(tweenTime_ / kTrailTime, 1.0f);
    // Halfway in time, k = 0.5 gives 0.75: a trail going from 1 to 0.6 then stands at 0.7.
    const float eased = 1 - (1 - k) * (1 - k);  // ease out
    ScaleX(bloodBelt2.Get(), tweenFrom_ + (tweenTo_ - tweenFrom_) * eased);
    if (k >= 1) {
        tween_ = {};
        tweenRunning = false;
        return;
    }
    tween_ = StartWait(platform::Wait::NextFrame(), [this] { TweenStep(); });
}

void MonsterBloodBelt::SetSortOrder(int o) {
    Order(bloodBottom.Get(), o + 8);
    Order(bloodBelt2.Get(), o + 9);
    Order(bloodBelt1.Get(), o + 10);
    Order(singBeltBottom.Get(), o + 8);
    Order(singBelt.Get(), o + 9);
}

void MonsterBloodBelt::OnHpShieldChange() {
    if (!roleStateValueMgr) return;
    const float s = roleStateValueMgr->roleBuffMgr.GetCurHpShield();
    platform::Transform* shield = bloodBeltHpShield.Get();
    platform::Transform* over = bloodBeltHpShieldOverFlow.Get();
    if (s <= 0) {
        Show(shield, false);
        Show(over, false);
        return;
    }
    Show(shield, true);
    Show(over, true);
    const float h = roleStateValueMgr->curHp, H = roleStateValueMgr->curMaxHp;
    platform::Transform* hp = bloodBelt1.Get();
    const float hpScale = hp ? hp->LocalScale().x : 1;
    // The shield may not run past the bar's end. With 80 of 100 HP, a shield of 10 gets 0.1, while
    // one of 50 would reach 130 and is cut to the free 0.2.
    const float width = h + s > H ? 1 - hpScale : (H > 0 ? s / H : 0);
    if (over) over->SetLocalScale({0, 0, 0});
    if (!shield) return;
    platform::Vec3 p = hp ? hp->LocalPosition() : platform::Vec3{};
    p.x += bloodBeltLength * hpScale;
    shield->SetLocalPosition(p);
    shield->SetLocalScale({width, 1, 1});
}

// A time of 0 or less completes inside this call, before it returns. On a dead role nothing starts
// and the completion is not called.
void MonsterBloodBelt::DoSing(float sec, Action complete) {
    if (roleStateValueMgr && roleStateValueMgr->isDie()) return;
    totalCountDownTime = remainTime = sec;
    if (platform::GameObject* c = singBeltContainer.Get()) c->SetActive(true);
    if (platform::Transform* t = singBelt.Get()) t->SetLocalScale({1, 1, 1});
    singing_ = true;
    singComplete_ = std::move(complete);
    SingStep();
}

void MonsterBloodBelt::SingStep() {
    if (remainTime <= 0) {
        if (platform::GameObject* c = singBeltContainer.Get()) c->SetActive(false);
        singTweener = {};
        singing_ = false;
        // The completion is moved out and the cast marked as over before the call, because it may
        // start a new cast or ask isSinging.
        Action complete = std::move(singComplete_);
        singComplete_ = nullptr;
        if (complete) complete();
        return;
    }
    remainTime -= platform::Time::DeltaTime();
    if (platform::Transform* t = singBelt.Get())
        t->SetLocalScale({totalCountDownTime > 0 ? std::max(remainTime, 0.0f) / totalCountDownTime : 0, 1, 1});
    singTweener = StartWait(platform::Wait::NextFrame(), [this] { SingStep(); });
}

// Ends the cast without calling its completion, so the skill waiting on it is not released.
void MonsterBloodBelt::TryBreakSing() {
    if (!isSinging()) return;
    if (singTweener) StopWait(singTweener);
    singTweener = {};
    singComplete_ = nullptr;
    singing_ = false;
    if (platform::GameObject* c = singBeltContainer.Get()) c->SetActive(false);
}

}  // namespace game
