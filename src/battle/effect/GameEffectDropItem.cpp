/*
 * Throws a handful of pooled item icons out of a point, lets them bounce, then fades them or sends
 * them to a spot relative to the camera. PlayEffect takes icons one by one through TakeIcon,
 * DoDrop builds each icon's tween chain and records it in icons_, and Begin starts the timer that
 * ends the whole effect. An icon normally leaves through FreeIcon at the end of its own animation.
 * Recover collects whatever is still out and hands the effect object back to its pool. Begin has
 * to follow the spawning, because Recover does nothing until playing_ is set.
 */
#include "battle/effect/GameEffectDropItem.h"

#include "battle/CameraMgr.h"
#include "foundation/RandomUtil.h"
#include "framework/ObjMgr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::Vec3;

// --- shared -------------------------------------------------------------------------------------

platform::GameObject* GameEffectDropBase::TakeIcon(const std::vector<int>& fallItemIdList,
                                                   platform::SpriteRenderer*& sprite) {
    sprite = nullptr;
    if (!ObjMgr::instance) return nullptr;
    platform::GameObject* icon = ObjMgr::instance->Get<platform::SpriteRenderer>(GetTransform());
    if (!icon) return nullptr;
    sprite = icon->GetComponent<platform::SpriteRenderer>();
    // An object without a renderer goes straight back to the pool, so a null return leaves the
    // caller nothing to release.
    if (!sprite) {
        ObjMgr::instance->Free<platform::SpriteRenderer>(icon);
        return nullptr;
    }
    const int id = RandomUtil::RandomInList(fallItemIdList);
    sprite->sprite = TexMgr::instance ? TexMgr::instance->GetItemIconById(id) : nullptr;
    // A pooled icon may come back from an earlier fade with alpha 0; without this reset it would
    // stay invisible.
    sprite->color = platform::Color::White();
    return icon;
}

// Drops the icon's entry before pooling it, so a later Recover cannot free the same object twice.
// Entries whose object has gone are pruned in the same pass, and a null icon does only that
// pruning.
void GameEffectDropBase::FreeIcon(platform::GameObject* icon) {
    std::erase_if(icons_, [icon](const Icon& i) { return !i.go || i.go.Get() == icon; });
    if (icon && !icon->IsDestroying() && ObjMgr::instance) ObjMgr::instance->Free<platform::SpriteRenderer>(icon);
}

void GameEffectDropBase::Begin(float lifetime) {
    playing_ = true;
    if (TimeMgr::instance) {
        // Restarting replaces the earlier timer; left running, it would cut the new play short.
        TimeMgr::instance->StopDelayCor(release_);
        release_ = TimeMgr::instance->DelayDo(lifetime, [this] { Recover(); });
    }
}

void GameEffectDropBase::OnDestroy() {
    if (TimeMgr::instance) TimeMgr::instance->StopDelayCor(release_);
    // The chains' last steps call back into this component: none may outlive it (a scene that
    // goes while coins still fade).
    for (Icon& icon : icons_) {
        // Killing the chain is not enough: the fly variant's final Move is a separate tween,
        // reached through its transform.
        icon.chain.Kill();
        if (platform::GameObject* go = icon.go.Get()) {
            platform::TweenManager::Kill(go->GetTransform());
            platform::TweenManager::Kill(go);
        }
    }
    icons_.clear();
}

// Ends the play early or on the timer. The flag is cleared first, so a second call returns at once
// and the effect is pooled once per play.
void GameEffectDropBase::Recover() {
    if (!playing_) return;
    playing_ = false;
    if (TimeMgr::instance) TimeMgr::instance->StopDelayCor(release_);
    // Cancels flights still waiting for their staggered start, which would otherwise fire on an
    // effect already back in its pool.
    StopAllWaits();
    // Freeing an icon edits the list.
    std::vector<Icon> icons = std::move(icons_);
    icons_.clear();
    for (Icon& icon : icons) {
        icon.chain.Kill();
        if (platform::GameObject* go = icon.go.Get()) {
            platform::TweenManager::Kill(go->GetTransform());
            platform::TweenManager::Kill(go);
            if (!go->IsDestroying() && ObjMgr::instance) ObjMgr::instance->Free<platform::SpriteRenderer>(go);
        }
    }
    if (!GetGameObject()->IsDestroying()) FreeSelf();
}

// --- drop and fade ------------------------------------------------------------------------------

void GameEffectDropAndFadeOutItem::PlayEffect(Vec3 pos, platform::Vec2, const std::vector<int>& fallItemIdList,
                                              float scale, Action complete1) {
    startPos = pos;
    // Kept for whoever wants to know when the drop ends; no caller needs it yet.
    complete = std::move(complete1);
    const Vec3 iconScale{scale, scale, 1};
    // The integer upper bound is exclusive, so 6 to 8 icons drop.
    const int count = platform::Random::Range(6, 9);
    for (int i = 0; i < count; ++i) {
        platform::SpriteRenderer* sprite = nullptr;
        if (platform::GameObject* icon = TakeIcon(fallItemIdList, sprite)) DoDrop(icon, sprite, i, iconScale);
    }
    // A chain lasts 0.7 + 0.3 + 0.7 = 1.7 s, so at normal game speed 2 s lets each icon return by
    // itself first.
    Begin(2);
}

void GameEffectDropAndFadeOutItem::DoDrop(platform::GameObject* item, platform::SpriteRenderer* sprite, int,
                                          Vec3 scale) {
    platform::Transform* t = item->GetTransform();
    t->SetPosition(startPos);
    t->SetLocalScale(scale);
    // The offset is positive, so icons land to the right of the start. With r = 2 and j = 0 the
    // first hop covers 1.6 units at power 2, and the bounce covers the last 0.4 at power 0.4.
    const float r = platform::Random::Range(0.5f, 2.2f);
    const float dy = platform::Random::Range(-0.7f, 0.7f);
    const float j = platform::Random::Range(-1.0f, 0.7f);
    const float finalX = startPos.x + r, finalY = startPos.y + dy, jumpPower = 2 + j;
    platform::Sequence chain = platform::Tweens::Sequence();
    chain.Append(platform::Tweens::Jump(t, {startPos.x + 0.8f * r, finalY, 1}, jumpPower, 1, 0.7f))
        .Append(platform::Tweens::Jump(t, {finalX, finalY, 1}, 0.2f * jumpPower, 1, 0.3f))
        .Append(platform::Tweens::Fade(item, sprite, 0, 0.7f))
        .AppendCallback([this, item] { FreeIcon(item); });
    // Kept so that Recover and OnDestroy can stop the chain before its callback reaches this
    // component.
    icons_.push_back({item, chain});
}

// The pool is chosen by the concrete type, which is why each subclass supplies its own version.
void GameEffectDropAndFadeOutItem::FreeSelf() {
    if (ObjMgr::instance) ObjMgr::instance->Free<GameEffectDropAndFadeOutItem>(GetGameObject());
}

// --- drop and fly -------------------------------------------------------------------------------

void GameEffectDropAndFlyItem::PlayEffect(Vec3 pos, platform::Vec2, const std::vector<int>& fallItemIdList,
                                          Vec3 v3ToZero1, float scale, Action) {
    startPos = pos;
    v3ToZero = v3ToZero1;
    const Vec3 iconScale{scale, scale, 1};
    // Gives 5 to 8. This is the number asked for; icons that TakeIcon could not supply are still
    // counted.
    totalItemNum = platform::Random::Range(5, 9);
    for (int i = 0; i < totalItemNum; ++i) {
        platform::SpriteRenderer* sprite = nullptr;
        if (platform::GameObject* icon = TakeIcon(fallItemIdList, sprite)) DoDrop(icon, i, iconScale);
    }
    // The last of 8 icons is home after 1 s of jumping, 0.35 s of stagger and 0.5 s of flight,
    // 1.85 s in all, well inside 3 s at normal speed.
    Begin(3);
}

void GameEffectDropAndFlyItem::DoDrop(platform::GameObject* item, int index, Vec3 localScale) {
    platform::Transform* t = item->GetTransform();
    t->SetPosition(startPos);
    t->SetLocalScale(localScale);
    const float r = platform::Random::Range(0.5f, 2.2f);
    const float dy = platform::Random::Range(-0.4f, 1.1f);
    const float j = platform::Random::Range(-1.0f, 0.7f);
    const float finalX = startPos.x + r, finalY = startPos.y + dy, jumpPower = 3 + j;
    // The camera is read once, when the drop starts, so the target does not follow later camera
    // movement. With v3ToZero (-2, 4, 0) and the camera at (10, 0, -10), the icon flies to (8.4,
    // 4, -10).
    const Vec3 c = CameraMgr::instance ? CameraMgr::instance->GetTransform()->Position() : Vec3{};
    const Vec3 end = v3ToZero + c + Vec3{0.4f, 0, 0};
    platform::Ref<platform::GameObject> icon = item;
    platform::Sequence chain = platform::Tweens::Sequence();
    chain.Append(platform::Tweens::Jump(t, {startPos.x + 0.8f * r, finalY, 1}, jumpPower, 1, 0.7f))
        .Append(platform::Tweens::Jump(t, {finalX, finalY, 1}, 0.2f * jumpPower, 1, 0.3f))
        .AppendCallback([this, icon, index, end] {
            // All icons finish bouncing together after 1 s; the index spreads their departure, so
            // icon 3 leaves 0.15 s after icon 0.
            DelayFlyToTargetPos(static_cast<float>(index) * 0.05f, [this, icon, end] {
                // The icon may have been destroyed during the wait, so it is looked up again
                // through the reference instead of a raw pointer.
                platform::GameObject* go = icon.Get();
                if (!go) return;
                platform::Tweens::Move(go->GetTransform(), end, 0.5f).OnComplete([this, icon] { FreeIcon(icon.Get()); });
            });
        });
    icons_.push_back({item, chain});
}

// The wait belongs to this component, which is what lets StopAllWaits in Recover cancel it.
platform::WaitHandle GameEffectDropAndFlyItem::DelayFlyToTargetPos(float delayTime, Action callBack) {
    return StartWait(platform::Wait::ForSeconds(delayTime), std::move(callBack));
}

void GameEffectDropAndFlyItem::FreeSelf() {
    if (ObjMgr::instance) ObjMgr::instance->Free<GameEffectDropAndFlyItem>(GetGameObject());
}

}  // namespace game
