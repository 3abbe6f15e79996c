#include "battle/effect/GameEffectBeHit.h"

#include <cmath>
#include <typeindex>

#include "battle/role/RoleBase.h"
#include "data/model/HitData.h"
#include "framework/DelayUtil.h"
#include "framework/ObjMgr.h"
#include "framework/TimeMgr.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

platform::Vec3 BeHitCenterOf(const RoleBase& role) {
    if (role.centerPoint) return role.centerPoint->GetTransform()->Position();
    return role.GetTransform()->Position();
}

void GameEffectBeHitSparksBase::PlayGameEffect(platform::Vec3 pos, Action /*complete*/) {
    if (platform::ParticleSystem* ps = fx.Get()) {
        ps->GetTransform()->SetPosition(pos);
        // A reused copy starts a fresh burst, not the tail of its last one.
        ps->Clear();
        ps->Stop();
        ps->Play();
    }
    ++playSerial_;
    if (!TimeMgr::instance) return;
    // The older play's release is stopped, so the wait needs only the copy, which fits in the
    // callback without an allocation.
    TimeMgr::instance->StopDelayCor(releaseWait_);
    releaseSerial_ = playSerial_;
    releaseWait_ = TimeMgr::instance->DelayDo(ReleaseDelay(), [self = platform::Ref<GameEffectBeHitSparksBase>(this)] {
        GameEffectBeHitSparksBase* e = self.Get();
        if (e && e->playSerial_ == e->releaseSerial_) e->Recover();
    });
}

void GameEffectBeHitSparksBase::Recover() {
    if (TimeMgr::instance) TimeMgr::instance->StopDelayCor(releaseWait_);
    releaseWait_ = {};
    ++playSerial_;
    if (ObjMgr::instance) ObjMgr::instance->Free(std::type_index(typeid(*this)), GetGameObject());
}

void GameEffectBeHitBase::PlayGameEffect(const HitData& hitData) {
    key = hitData.beHitEffect;
    RoleBase* target = hitData.targetRole.Get();
    if (!target) {
        // Nothing to show it on; the copy the facade took goes straight back.
        Stop();
        return;
    }
    platform::Transform* t = GetTransform();
    t->SetPosition(BeHitCenterOf(*target) + hitData.hitEffectOffset);
    // The sign comes from the camp: a reused copy must not flip again at each play.
    platform::Vec3 scale = t->LocalScale();
    scale.x = target->camp == CampEnum::Justice ? std::fabs(scale.x) : -std::fabs(scale.x);
    scale.z = 1;
    t->SetLocalScale(scale);
    StopWait(stopWait_);
    stopWait_ = DelayUtil::DelayToDo(this, duration, [this] { Stop(); });
}

void GameEffectBeHitBase::Stop() {
    StopWait(stopWait_);
    if (ObjMgr::instance) ObjMgr::instance->Free(key, GetGameObject());
}

void GameEffectBeHitAnim::PlayGameEffect(const HitData& hitData) {
    GameEffectBeHitBase::PlayGameEffect(hitData);
    if (!GetGameObject()->ActiveSelf()) return;  // already back in its pool
    if (auto* animator = GetGameObject()->GetComponent<platform::Animator>()) animator->Evaluate(0);
}

}  // namespace game
