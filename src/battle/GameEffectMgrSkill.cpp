// The facade's skill visuals, speech, stars, shake, bursts and pulses.
#include <string>

#include "battle/BattleRoleWord.h"
#include "battle/GameEffectMgr.h"
#include "battle/effect/GameEffectBase.h"
#include "battle/effect/GameEffectRoleMark.h"
#include "battle/effect/GameEffectSkillEffect.h"
#include "battle/effect/SkillVisualEffect.h"
#include "battle/role/RoleBase.h"
#include "data/config/PrefabPathConfig.h"
#include "data/config/SkillVisualEffectData.h"
#include "foundation/PrefixedNames.h"
#include "framework/ObjMgr.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

// Key pools are keyed by their template path: a name used by two kinds of effect (a visual and
// a short effect, say) must not share one pool and hand out the other kind's copies.
platform::GameObject* TakeByKey(const std::string& path, platform::Transform* parent) {
    ObjMgr* objs = ObjMgr::instance;
    if (!objs || !objs->TryCreatePool(path, path, 1)) return nullptr;
    return objs->Get(path, parent);
}

template <class T>
T* ComponentOrGiveBack(platform::GameObject* go, const std::string& path) {
    if (!go) return nullptr;
    if (T* c = go->GetComponent<T>()) return c;
    ObjMgr::instance->Free(path, go);
    return nullptr;
}

platform::Transform* CentreOf(RoleBase* role) {
    if (role->centerPoint) return role->centerPoint->GetTransform();
    return role->GetTransform();
}

}  // namespace

SkillVisualEffectBase* GameEffectMgr::PlaySkillEffect(const SkillVisualEffectData& data) {
    const std::string path = PrefabPathConfig::SKILL_VISUAL_EFFECT + data.effectName;
    RoleBase* follow = data.followRole.Get();
    platform::GameObject* go = TakeByKey(path, follow ? follow->GetTransform() : GetTransform());
    if (!go) return nullptr;
    auto* visual = go->GetComponent<SkillVisualEffectBase>();
    if (!visual) {
        platform::Destroy(go);
        return nullptr;
    }
    visual->Play(data);
    return visual;
}

void GameEffectMgr::PlaySkillEffect(const std::string& key, RoleBase* role, platform::Transform* parent) {
    platform::GameObject* go = TakeByKey(PrefabPathConfig::SKILL_VISUAL_EFFECT + key, parent ? parent : GetTransform());
    if (!go) return;
    auto* visual = go->GetComponent<SkillVisualEffectBase>();
    if (!visual) {
        platform::Destroy(go);
        return;
    }
    const platform::Vec3 pos = role ? role->GetTransform()->Position() : platform::Vec3{};
    visual->Play(pos, key, role && role->camp == CampEnum::Justice);
}

GameVisualActiveShortEffectBase* GameEffectMgr::PlaySkillShortEffect(const std::string& key, platform::Vec3 pos) {
    // Made once per effect: monsters play these at every swing.
    static auto* paths = new PrefixedNames(PrefabPathConfig::SKILL_VISUAL_SHORT_EFFECT);
    const std::string& path = paths->Of(key);
    // Under the facade: it stays where it was put when the role walks on.
    auto* effect = ComponentOrGiveBack<GameVisualActiveShortEffectBase>(TakeByKey(path, GetTransform()), path);
    if (effect) effect->PlayShortSkillEffect(pos, path);
    return effect;
}

GameEffectActiveLongEffectBase* GameEffectMgr::PlaySkillLongEffect(const std::string& key, platform::Vec3 pos,
                                                                   RoleBase* followRole) {
    const std::string path = PrefabPathConfig::SKILL_VISUAL_LONG_EFFECT + key;
    platform::Transform* parent = followRole ? followRole->GetTransform() : GetTransform();
    auto* effect = ComponentOrGiveBack<GameEffectActiveLongEffectBase>(TakeByKey(path, parent), path);
    if (effect) effect->PlaySkillEffect(pos, path);
    return effect;
}

void GameEffectMgr::PlayRoleReleaseSkillFlashLight(platform::Vec3 pos) {
    PlaySkillShortEffect(CommonGameShortEffectEnum::releaseSkillFlashLight, pos);
}

GameEffectBase* GameEffectMgr::PlayDizzyOverHeadEffect(RoleBase* role, float duration) {
    if (!role || !ObjMgr::instance) return nullptr;
    platform::GameObject* go = ObjMgr::instance->Get<GameEffectDizzyOverHeadStar>(role->GetTransform());
    auto* stars = go ? go->GetComponent<GameEffectDizzyOverHeadStar>() : nullptr;
    if (!stars) return nullptr;
    const platform::Transform* centre = CentreOf(role);
    const platform::Vec3 c = centre->Position();
    stars->PlayGameEffect({c.x, c.y + 1.5f * centre->LocalPosition().y, 0}, duration);
    return stars;
}

BattleRoleWord* GameEffectMgr::ShowRoleWord(const std::string& content, RoleBase* role, float duration, Action complete) {
    if (!role || !ObjMgr::instance) return nullptr;
    platform::GameObject* go = ObjMgr::instance->Get<BattleRoleWord>(role->GetTransform());
    auto* word = go ? go->GetComponent<BattleRoleWord>() : nullptr;
    if (!word) return nullptr;
    // 1.65 times the centre's height above the centre, wherever the role stands on the road: the
    // world height of the centre is turned into the role's own space rather than used as an offset.
    const platform::Transform* centre = CentreOf(role);
    const float y = centre->Position().y + 1.65f * centre->LocalPosition().y;
    const platform::Vec3 local = role->GetTransform()->InverseTransformPoint({role->GetTransform()->Position().x, y, 0});
    word->Show(content, {0, local.y, 0}, duration, std::move(complete));
    return word;
}

void GameEffectMgr::PlayCameraShockEffect() {
    // A handle reads inactive once its shake ends or dies with its camera, so a shake cut short
    // by a scene switch does not block every later one.
    if (cameraShockTweener.IsActive()) return;
    platform::Camera* cam = mainCamera.Get();
    if (!cam) return;
    // The main camera's local position under the rig: the follow and the background read the
    // rig's position, which the shake never touches.
    platform::Ref<GameEffectMgr> self(this);
    cameraShockTweener = platform::Tweens::PunchPosition(cam->GetTransform(), {0, -0.3f, 0}, 0.2f, 4, 1)
                             .SetEase(platform::Ease::OutCubic)
                             .OnComplete([self] {
                                 if (GameEffectMgr* fx = self.Get()) fx->cameraShockTweener = {};
                             });
}

GameEffectBase* GameEffectMgr::PlayEnhanceEqEffect(platform::Vec3 pos) {
    if (!ObjMgr::instance) return nullptr;
    platform::GameObject* go = ObjMgr::instance->Get<GameEffectEnhanceEq>(GetTransform());
    auto* burst = go ? go->GetComponent<GameEffectEnhanceEq>() : nullptr;
    if (burst) burst->PlayGameEffect(pos);
    return burst;
}

void GameEffectMgr::PlayBreathEffect(platform::Transform* ts, Action complete, float scale) {
    if (!ts) return;
    platform::Ref<platform::Transform> target(ts);
    platform::Tweens::Scale(ts, scale, 0.1f).OnComplete([target, complete = std::move(complete)] {
        platform::Transform* t = target.Get();
        if (!t) return;
        // The caller's completion runs when the pulse is over, as a completion should.
        platform::Tweens::Scale(t, 1, 0.1f).OnComplete(complete);
    });
}

}  // namespace game
