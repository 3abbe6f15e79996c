/*
 * Flies reward icons to a target point in three styles, each timed so that the effect outlasts its
 * last icon. Every style starts independent tweens per icon and one separate end step, which runs
 * the caller's completion and then destroys the effect object. Icons are only hidden on arrival;
 * they go away with their parent. Tween callbacks hold object references and check them, since an
 * icon can disappear before its tween finishes. The burst style also holds an input mask that has
 * to be closed exactly once.
 */
#include "battle/effect/GameEffectFlyRes.h"

#include <cmath>

#include "framework/DelayUtil.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::GameObject;
using platform::Vec3;

namespace {

// A copy of the template's icon under the effect, showing `sprite`, active, scale 0 at `pos`.
GameObject* CopyIcon(GameObject* prefab, platform::Transform* parent, const std::shared_ptr<const platform::Sprite>& sprite,
                     Vec3 pos) {
    GameObject* go = GameObject::Create("coin", parent);
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    // Only sorting and colour come from the template; with no template the new renderer keeps its
    // defaults.
    if (const auto* from = prefab ? prefab->GetComponent<platform::SpriteRenderer>() : nullptr) {
        r->sortingLayerName = from->sortingLayerName;
        r->sortingOrder = from->sortingOrder;
        r->color = from->color;
    }
    r->sprite = sprite;
    go->SetActive(true);
    // Zero scale hides the icon until its own scale tween starts, so waiting icons do not pile up
    // visibly at the start point.
    go->GetTransform()->SetLocalScale({0, 0, 0});
    go->GetTransform()->SetPosition(pos);
    return go;
}

}  // namespace

// --- coins one after another --------------------------------------------------------------------

void FlyCoinEffect::PlayGameEffect(Vec3 pos, std::shared_ptr<const platform::Sprite> sprite, int num, Vec3 fromPos,
                                   Action complete, Action eachComplete) {
    originScale = {0.6f, 0.6f, 0.6f};
    for (int i = 0; i < num; ++i) {
        GameObject* coin = CopyIcon(coinPrefab.Get(), GetTransform(), sprite, fromPos);
        coins_.emplace_back(coin);
        platform::Transform* t = coin->GetTransform();
        // Coins start 0.2 s apart. Coin 3 starts at 0.6 s, is full size at 0.8 s, flies until 1.8
        // s, and shrinks from 1.4 s to 1.8 s, so the shrinking ends on arrival.
        const float start = static_cast<float>(i) * 0.2f;
        platform::Ref<GameObject> ref = coin;
        platform::Tweens::Sequence()
            .AppendInterval(start)
            .Append(platform::Tweens::Scale(t, originScale, 0.2f))
            .Append(platform::Tweens::Move(t, pos, 1).SetEase(platform::Ease::OutQuad))
            .Insert(start + 0.2f + 0.6f, platform::Tweens::Scale(t, {0.4f, 0.4f, 0.4f}, 0.4f))
            .SetTarget(coin)
            .OnComplete([ref, eachComplete] {
                if (GameObject* go = ref.Get()) go->SetActive(false);
                if (eachComplete) eachComplete();
            });
    }
    // Real time: the flight lands on a paused game too.
    platform::Ref<GameObject> self = GetGameObject();
    // Five coins give 1 + 1 + 0.1 = 2.1 s, while the last one lands at 0.8 + 0.2 + 1 = 2.0 s. With
    // no coins the completion still runs, after 1.1 s.
    const float end = 1 + static_cast<float>(num) * 0.2f + 0.1f;
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDoByTimerNoPause(end, [self, complete] {
            if (complete) complete();
            if (GameObject* go = self.Get(); go && !go->IsDestroying()) platform::Destroy(go);
        });
}

// --- a burst of resources -----------------------------------------------------------------------

void FlyManyResEffect::playManyResEffect(Vec3 pos, Action complete, Action) {
    if (WindowMgr::instance) WindowMgr::instance->ShowMask();
    // Records that this play owes a CloseMask; whichever of the end step and OnDestroy closes it
    // clears the flag, so the other does not close it again.
    masking_ = true;
    for (const auto& r : resList)
        if (r) r->GetGameObject()->SetActive(true);
    // Draws sprites at random without repeats from a copy, leaving resList intact. The draw order
    // becomes the flight order. Of 40 sprites 31 fly, and the other 9 stay where they are until
    // the effect is destroyed.
    std::vector<platform::Ref<platform::SpriteRenderer>> left = resList;
    flying_.clear();
    while (!left.empty() && static_cast<int>(flying_.size()) < kMaxFlying) {
        const int k = platform::Random::Range(0, static_cast<int>(left.size()));
        flying_.push_back(left[static_cast<size_t>(k)]);
        left.erase(left.begin() + k);
    }
    // Each play keeps its own list for the light's callback.
    std::vector<platform::Ref<platform::SpriteRenderer>> flying = flying_;
    platform::Ref<platform::SpriteRenderer> light = lightImg, bg = lightBg;
    // Captures references and values but not this, so it can run without touching the component.
    auto fly = [flying, light, bg, pos] {
        if (auto* l = light.Get()) l->GetGameObject()->SetActive(false);
        if (auto* b = bg.Get()) b->GetGameObject()->SetActive(false);
        for (size_t i = 0; i < flying.size(); ++i) {
            platform::SpriteRenderer* r = flying[i].Get();
            if (!r) continue;
            platform::Transform* t = r->GetTransform();
            // An empty entry is skipped but keeps its place in the stagger; with 31 sprites the
            // last one leaves 0.9 s after the first.
            const float delay = static_cast<float>(i) * 0.03f;
            platform::Tweens::Scale(t, {0.7f, 0.7f, 0.7f}, 0.6f).SetDelay(delay);
            platform::Ref<platform::SpriteRenderer> ref = flying[i];
            platform::Tweens::Move(t, pos, 0.6f).SetDelay(delay).OnComplete([ref] {
                if (auto* s = ref.Get()) s->GetGameObject()->SetActive(false);
            });
        }
    };
    // The light's turn is also the starting signal. Without a light, an empty tween of the same
    // 0.6 s stands in, so the timing below holds either way.
    if (platform::SpriteRenderer* l = lightImg.Get())
        platform::Tweens::LocalRotateZ(l->GetTransform(), 30, 0.6f).OnComplete(fly);
    else
        platform::Tweens::Virtual(0, 1, 0.6f, [](float) {}).SetTarget(GetGameObject()).OnComplete(fly);
    // For 31 sprites this is 0.6 + 0.93 + 0.85 = 2.38 s, and the last arrives at 0.6 + 0.9 + 0.6 =
    // 2.1 s. The 0.28 s margin is the same for any non-zero count.
    const float end = 0.6f + 0.03f * static_cast<float>(flying_.size()) + 0.85f;
    DelayUtil::DelayToDo(this, end, [this, complete] {
        if (complete) complete();
        platform::Destroy(GetGameObject());
        if (masking_ && WindowMgr::instance) WindowMgr::instance->CloseMask();
        masking_ = false;
    });
}

void FlyManyResEffect::OnDestroy() {
    if (masking_ && WindowMgr::instance) WindowMgr::instance->CloseMask();
    masking_ = false;
}

// --- fourteen icons along preset curves ---------------------------------------------------------

const std::vector<PreSetPath>& FlyDiffResEffect::paths() {
    // Each row holds the start position, then two waypoint offsets, as x and y pairs. Rows come in
    // left and right mirrored pairs. Their number also sets the play's length through effectTime,
    // and their order is the launch order.
    static const std::vector<PreSetPath> list{
        {0.4f, 0.1f, 0.8f, 1, 1.3f, 3.5f},   {-0.4f, 0.1f, -0.8f, 1, -1.3f, 3.5f}, {0.6f, 0, 1, 1, 1.8f, 3.5f},
        {-0.6f, 0, -1, 1, -1.8f, 3.5f},      {0.2f, 0.2f, 0.5f, 1, 1, 3},          {-0.2f, 0.2f, -0.5f, 1, -1, 3},
        {0, 0, 0.2f, 1, 0.5f, 3},            {0, 0, -0.2f, 1, -0.5f, 3},           {0.2f, -0.3f, 0.2f, 1.5f, 0.5f, 3.5f},
        {-0.2f, -0.3f, -0.2f, 1.5f, -0.5f, 3.5f}, {0.3f, -0.1f, 1, 1, 1.5f, 3},    {-0.3f, -0.1f, -1, 1, -1.5f, 3},
        {0.5f, -0.3f, 0.9f, 1, 1.2f, 4},     {-0.5f, -0.3f, -0.9f, 1, -1.2f, 4},
    };
    return list;
}

void FlyDiffResEffect::PlayGameEffect(Vec3 pos, std::shared_ptr<const platform::Sprite> sprite, float scale,
                                      Action complete, Action eachComplete) {
    pos.z = 0;
    // Flight time is the distance from the world origin, near which the icons start. A target at
    // (3, 4) with speed 2.5 gives 5 / 2.5 = 2 s. flySpeed has to stay above zero.
    const float T = std::sqrt(pos.x * pos.x + pos.y * pos.y) / flySpeed;
    if (GameObject* prefab = coinPrefab.Get()) prefab->GetTransform()->SetLocalScale({scale, scale, 1});
    originCoinScale = {scale, scale, 1};
    const auto& list = paths();
    // With T = 2 this is 2 + 14 * 0.05 = 2.7 s. The path tweens run at double speed, so the last
    // icon lands at 0.65 + 0.1 + 1 = 1.75 s.
    effectTime = T + static_cast<float>(list.size()) * 0.05f;
    for (size_t k = 0; k < list.size(); ++k) {
        GameObject* coin = CopyIcon(coinPrefab.Get(), GetTransform(), sprite, list[k].initPosOffset);
        coins_.emplace_back(coin);
        platform::Transform* t = coin->GetTransform();
        const PreSetPath path = list[k];
        platform::Ref<GameObject> ref = coin;
        platform::Tweens::Scale(t, originCoinScale * 0.8f, 0.1f)
            .SetDelay(static_cast<float>(k) * 0.05f)
            .OnComplete([ref, path, pos, T, eachComplete] {
                GameObject* go = ref.Get();
                if (!go) return;
                platform::Transform* tr = go->GetTransform();
                Vec3 p = tr->Position();
                p.z = 0;
                tr->SetPosition(p);
                // Waypoints are relative to the icon, the target is absolute. The first row starts
                // at (0.4, 0.1) and passes (1.2, 1.1) and (1.7, 3.6) on its way to pos.
                platform::Tweens::Path(tr, {p + path.path2, p + path.path3, pos}, T)
                    .SetEase(platform::Ease::InQuad)
                    .SetTimeScale(2)
                    .OnComplete([ref, eachComplete] {
                        if (GameObject* g = ref.Get()) g->SetActive(false);
                        if (eachComplete) eachComplete();
                    });
            });
    }
    if (TimeMgr::instance) {
        TimeMgr::instance->StopDelayCor(end_);
        // Captures this, so OnDestroy must stop the wait before the component goes.
        end_ = TimeMgr::instance->DelayDo(effectTime + 0.1f, [this, complete] {
            if (complete) complete();
            platform::Destroy(GetGameObject());
        });
    }
}

void FlyDiffResEffect::OnDestroy() {
    if (TimeMgr::instance) TimeMgr::instance->StopDelayCor(end_);
}

// Cancels the end step first, so the completion is not called, then destroys the object unless
// that is already under way.
void FlyDiffResEffect::EndNow() {
    if (TimeMgr::instance) TimeMgr::instance->StopDelayCor(end_);
    if (!GetGameObject()->IsDestroying()) platform::Destroy(GetGameObject());
}

}  // namespace game
