#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {
enum TriggerKind { kEnter, kStay, kExit };

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

bool Above(const Collider2D* a, const Collider2D* b) {
    float za = a->GetTransform()->Position().z, zb = b->GetTransform()->Position().z;
    if (za != zb) return za < zb;  // nearer the camera
    return a->Serial() > b->Serial();
}
}  // namespace

// ---- LayerMask --------------------------------------------------------------

int LayerMask::GetMask(std::initializer_list<int> layers) {
    uint32_t mask = 0;
    for (int l : layers) {
        if (!ValidLayer(l)) {
            Log::Error("LayerMask: layer " + std::to_string(l) + " is outside 0..31");
            continue;
        }
        mask |= 1u << l;
    }
    return static_cast<int>(mask);
}

bool LayerMask::Contains(int mask, int layer) { return ValidLayer(layer) && (static_cast<uint32_t>(mask) >> layer & 1u); }

// ---- scratch buffers ----------------------------------------------------------

template <class T>
class PhysicsWorld::Lease {
public:
    explicit Lease(Scratch<T>& s) : s_(s) {
        if (s.used == s.buffers.size()) s.buffers.push_back(std::make_unique<std::vector<T>>());
        v_ = s.buffers[s.used++].get();
    }
    ~Lease() {
        v_->clear();
        --s_.used;
    }
    std::vector<T>& operator*() { return *v_; }
    std::vector<T>* operator->() { return v_; }

private:
    Scratch<T>& s_;
    std::vector<T>* v_;
};

// ---- the world ----------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    physicsHandler_ = engine.AddPhaseHandler(FramePhase::Physics, [this] { Step(); });
    pointerHandler_ = engine.AddPhaseHandler(FramePhase::PointerEvents, [this] { HandlePress(); });
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemovePhaseHandler(physicsHandler_);
    engine_.RemovePhaseHandler(pointerHandler_);
    for (Collider2D* c : colliders_) c->registered_ = false;
}

void PhysicsWorld::Register(Collider2D* c) {
    if (c->registered_) return;
    c->registered_ = true;
    c->registerOrder_ = ++registerCount_;
    c->registryIndex_ = colliders_.size();
    colliders_.push_back(c);
    c->proxyIndex_ = proxies_.size();
    Proxy& p = proxies_.emplace_back();
    p.collider = Ref<Collider2D>(c);
}

void PhysicsWorld::Unregister(Collider2D* c, bool sendExit) {
    if (!c->registered_) return;
    c->registered_ = false;
    size_t i = c->registryIndex_;
    colliders_[i] = colliders_.back();
    colliders_[i]->registryIndex_ = i;
    colliders_.pop_back();
    if (c->proxyIndex_ < proxies_.size() && proxies_[c->proxyIndex_].collider.RawUnchecked() == c) proxies_[c->proxyIndex_].live = false;
    if (c->contactCount_ == 0) return;
    Lease<Contact> ended(contactScratch_);
    for (size_t k = 0; k < contacts_.size();) {
        if (contacts_[k].a.RawUnchecked() == c || contacts_[k].b.RawUnchecked() == c) ended->push_back(TakeContact(k));
        else ++k;
    }
    // The collider is still whole during these calls, even when its object is being destroyed.
    if (sendExit) SendExits(*ended);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers must be 0..31 (got " + std::to_string(a) + ", " + std::to_string(b) + ")");
        return;
    }
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && (ignore_[a] >> b & 1u);
}

bool PhysicsWorld::InPlay(const Collider2D* c) {
    if (!c->registered_ || c->IsDestroying() || !c->IsActiveAndEnabled()) return false;
    // Destroy() is deferred: an object (or an ancestor) queued for it is already out of play.
    for (const GameObject* g = c->GetGameObject(); g; g = g->ParentObject())
        if (g->IsDestroying()) return false;
    return true;
}

// ---- queries --------------------------------------------------------------------

std::vector<RaycastHit2D> PhysicsWorld::BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                                   int layerMask) const {
    std::vector<RaycastHit2D> hits;
    float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    Vec2 dir = len > 1e-6f ? direction * (1.0f / len) : Vec2{};
    if (!(distance > 0) || len <= 1e-6f) distance = 0;  // also NaN: only what overlaps at the start
    Shape2D box = Shape2D::Box(origin, size, angleDeg);
    for (Collider2D* c : colliders_) {
        if (!InPlay(c) || !LayerMask::Contains(layerMask, c->GetGameObject()->Layer())) continue;
        Shape2D shape = c->WorldShape();
        float t = 0;
        if (!SweepBox(box, dir, distance, shape, t)) continue;
        RaycastHit2D h;
        h.collider = c;
        h.gameObject = c->GetGameObject();
        h.transform = c->GetTransform();
        h.distance = t;
        h.point = shape.ClosestPoint(origin + dir * t);
        hits.push_back(h);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.collider->registerOrder_ < b.collider->registerOrder_;
    });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) const {
    return OverlapBox(point, {0, 0}, 0, layerMask);
}

Collider2D* PhysicsWorld::OverlapBox(Vec2 point, Vec2 size, float angleDeg, int layerMask) const {
    Shape2D box = Shape2D::Box(point, size, angleDeg);
    Collider2D* best = nullptr;
    for (Collider2D* c : colliders_) {
        if (!InPlay(c) || !LayerMask::Contains(layerMask, c->GetGameObject()->Layer())) continue;
        if (!Overlap(box, c->WorldShape())) continue;
        if (!best || Above(c, best)) best = c;
    }
    return best;
}

// ---- the trigger step -------------------------------------------------------------

void PhysicsWorld::SendTrigger(int kind, Collider2D* self, Collider2D* other, bool selfInPlay) {
    GameObject* go = self->GetGameObject();
    if (!selfInPlay)
        for (const GameObject* g = go; g; g = g->ParentObject())
            if (g->IsDestroying()) return;
    // Handlers may add or remove components meanwhile: send to the ones there now.
    Lease<Ref<Component>> targets(componentScratch_);
    for (auto& c : go->Components())
        if (!c->IsDestroying() && c->IsActiveAndEnabled()) targets->emplace_back(c.get());
    for (auto& r : *targets) {
        Component* c = r.Get();
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        if (kind == kEnter) c->OnTriggerEnter2D(other);
        else if (kind == kStay) c->OnTriggerStay2D(other);
        else c->OnTriggerExit2D(other);
    }
}

size_t PhysicsWorld::ContactIndex::Home(uint64_t lo, uint64_t hi) const {
    uint64_t h = lo * 0x9E3779B97F4A7C15ull ^ (hi + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    return static_cast<size_t>(h) & (slots_.size() - 1);
}

size_t PhysicsWorld::ContactIndex::SlotOf(uint64_t s1, uint64_t s2) const {
    if (slots_.empty()) return kNone;
    uint64_t lo = std::min(s1, s2), hi = std::max(s1, s2);
    size_t mask = slots_.size() - 1;
    for (size_t i = Home(lo, hi);; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.index == kEmpty) return kNone;
        if (s.lo == lo && s.hi == hi) return i;
    }
}

uint32_t* PhysicsWorld::ContactIndex::Find(uint64_t s1, uint64_t s2) {
    size_t i = SlotOf(s1, s2);
    return i == kNone ? nullptr : &slots_[i].index;
}

void PhysicsWorld::ContactIndex::Insert(uint64_t s1, uint64_t s2, uint32_t index) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    uint64_t lo = std::min(s1, s2), hi = std::max(s1, s2);
    size_t mask = slots_.size() - 1;
    size_t i = Home(lo, hi);
    while (slots_[i].index != kEmpty) i = (i + 1) & mask;
    slots_[i] = {lo, hi, index};
    ++count_;
}

void PhysicsWorld::ContactIndex::Erase(uint64_t s1, uint64_t s2) {
    size_t hole = SlotOf(s1, s2);
    if (hole == kNone) return;
    size_t mask = slots_.size() - 1;
    slots_[hole].index = kEmpty;
    --count_;
    // Pull later entries of the run back over the hole, so lookups need no tombstones.
    for (size_t i = (hole + 1) & mask; slots_[i].index != kEmpty; i = (i + 1) & mask) {
        size_t home = Home(slots_[i].lo, slots_[i].hi);
        bool between = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (between) continue;
        slots_[hole] = slots_[i];
        slots_[i].index = kEmpty;
        hole = i;
    }
}

void PhysicsWorld::ContactIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    count_ = 0;
    for (const Slot& s : old)
        if (s.index != kEmpty) Insert(s.lo, s.hi, s.index);
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(const Collider2D* a, const Collider2D* b) {
    uint32_t* i = contactIndex_.Find(a->serial_, b->serial_);
    return i ? &contacts_[*i] : nullptr;
}

PhysicsWorld::Contact PhysicsWorld::TakeContact(size_t i) {
    Contact k = std::move(contacts_[i]);
    contactIndex_.Erase(k.serialA, k.serialB);
    if (i + 1 != contacts_.size()) {
        contacts_[i] = std::move(contacts_.back());
        *contactIndex_.Find(contacts_[i].serialA, contacts_[i].serialB) = static_cast<uint32_t>(i);
    }
    contacts_.pop_back();
    if (Collider2D* a = k.a.Get()) --a->contactCount_;
    if (Collider2D* b = k.b.Get()) --b->contactCount_;
    return k;
}

void PhysicsWorld::SendExits(std::vector<Contact>& ended) {
    std::sort(ended.begin(), ended.end(), [](const Contact& x, const Contact& y) { return x.began < y.began; });
    for (auto& k : ended) {
        Collider2D* a = k.a.Get();
        Collider2D* b = k.b.Get();
        if (!a || !b) continue;
        if (k.aKnows) SendTrigger(kExit, a, b);
        if (k.bKnows) SendTrigger(kExit, b, a);
    }
}

// Drops the slots of unregistered colliders, reads every collider in play once and keeps the
// list in order of left edges. Roles move little between steps, so an insertion sort on the
// last order is nearly linear; a jumbled list (a level just built) gets a full sort.
void PhysicsWorld::RefreshProxies() {
    size_t w = 0;
    for (size_t r = 0; r < proxies_.size(); ++r) {
        if (!proxies_[r].live || !proxies_[r].collider) continue;
        if (w != r) proxies_[w] = std::move(proxies_[r]);
        ++w;
    }
    proxies_.erase(proxies_.begin() + static_cast<std::ptrdiff_t>(w), proxies_.end());
    size_t descents = 0;
    for (size_t i = 0; i < proxies_.size(); ++i) {
        Proxy& p = proxies_[i];
        Collider2D* c = p.collider.RawUnchecked();
        p.inPlay = InPlay(c);
        if (p.inPlay) {
            p.trigger = c->isTrigger;
            p.layer = c->GetGameObject()->Layer();
            p.go = c->GetGameObject();
            p.order = c->registerOrder_;
            p.shape = Prepare(c->WorldShape());
        }
        if (i > 0 && p.shape.min.x < proxies_[i - 1].shape.min.x) ++descents;
    }
    auto left = [](const Proxy& x, const Proxy& y) { return x.shape.min.x < y.shape.min.x; };
    if (descents > proxies_.size() / 4 + 8) {
        std::sort(proxies_.begin(), proxies_.end(), left);
    } else if (descents > 0) {
        for (size_t i = 1; i < proxies_.size(); ++i) {
            if (!left(proxies_[i], proxies_[i - 1])) continue;
            Proxy moving = std::move(proxies_[i]);
            size_t j = i;
            for (; j > 0 && left(moving, proxies_[j - 1]); --j) proxies_[j] = std::move(proxies_[j - 1]);
            proxies_[j] = std::move(moving);
        }
    }
    for (size_t i = 0; i < proxies_.size(); ++i) proxies_[i].collider.RawUnchecked()->proxyIndex_ = i;
}

// Sweeps the left edges: each collider meets only those whose left edge lies within its own
// span. The pairs come out in the order the all-pairs walk over the registry had (by the
// first registered, then the second), which is the order handlers hear of them.
void PhysicsWorld::FindPairs() {
    pairs_.clear();
    size_t n = proxies_.size();
    for (size_t i = 0; i < n; ++i) {
        const Proxy& p = proxies_[i];
        if (!p.inPlay) continue;
        for (size_t j = i + 1; j < n && proxies_[j].shape.min.x <= p.shape.max.x; ++j) {
            const Proxy& q = proxies_[j];
            if (!q.inPlay || !BoundsMeet(p.shape, q.shape)) continue;
            if (!p.trigger && !q.trigger) continue;
            if (p.go == q.go || GetIgnoreLayerCollision(p.layer, q.layer)) continue;
            bool pFirst = p.order < q.order;
            const Proxy& a = pFirst ? p : q;
            const Proxy& b = pFirst ? q : p;
            if (!Overlap(a.shape, b.shape)) continue;
            uint32_t ia = static_cast<uint32_t>(pFirst ? i : j), ib = static_cast<uint32_t>(pFirst ? j : i);
            pairs_.push_back({a.order, b.order, ia, ib});
        }
    }
    std::sort(pairs_.begin(), pairs_.end(),
              [](const Pair& x, const Pair& y) { return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB; });
}

void PhysicsWorld::Step() {
    ++stepCount_;
    RefreshProxies();
    FindPairs();
    // One side of a contact hears of it; the pair may have ended during an earlier handler.
    // `fresh`: both were found in play just before, with no handler run since.
    auto notify = [&](Collider2D* self, Collider2D* other, bool fresh) {
        Contact* k = FindContact(self, other);
        if (!k || (!fresh && (!InPlay(self) || !InPlay(other)))) return;
        bool& knows = k->a.RawUnchecked() == self ? k->aKnows : k->bKnows;
        bool entered = knows;
        knows = true;
        SendTrigger(entered ? kStay : kEnter, self, other, true);
    };
    // Handlers may add, disable or destroy colliders: each pair's colliders are checked again
    // when its turn comes. A collider found out of play misses the rest of its pairs as first.
    uint64_t skipped = 0;
    for (size_t n = 0; n < pairs_.size(); ++n) {
        Pair pr = pairs_[n];
        if (pr.orderA == skipped) continue;
        Collider2D* a = proxies_[pr.a].collider.Get();
        if (!a || !InPlay(a)) {
            skipped = pr.orderA;
            continue;
        }
        Collider2D* b = proxies_[pr.b].collider.Get();
        if (!b || !InPlay(b)) continue;
        if (Contact* k = FindContact(a, b)) {
            k->seenStep = stepCount_;
        } else {
            contactIndex_.Insert(a->serial_, b->serial_, static_cast<uint32_t>(contacts_.size()));
            contacts_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), a->serial_, b->serial_, ++contactCount_, stepCount_, false, false});
            ++a->contactCount_;
            ++b->contactCount_;
        }
        notify(a, b, true);
        notify(b, a, false);
    }
    // Pairs not seen this step have ended.
    Lease<Contact> ended(contactScratch_);
    for (size_t k = 0; k < contacts_.size();) {
        if (contacts_[k].seenStep != stepCount_) ended->push_back(TakeContact(k));
        else ++k;
    }
    SendExits(*ended);
}

// ---- presses ----------------------------------------------------------------------

void PhysicsWorld::SendMouseDown(GameObject* go) {
    Lease<Ref<Component>> targets(componentScratch_);
    for (auto& c : go->Components())
        if (!c->IsDestroying() && c->IsActiveAndEnabled()) targets->emplace_back(c.get());
    for (auto& r : *targets)
        if (Component* c = r.Get(); c && !c->IsDestroying() && c->IsActiveAndEnabled()) c->OnMouseDown();
}

void PhysicsWorld::HandlePress() {
    InputState* in = engine_.FindService<InputState>();
    if (!in || !in->pressedThisFrame || !in->pointerKnown) return;
    // A press on a graphic that takes rays belongs to the UI.
    if (auto* es = engine_.FindService<EventSystem>()) {
        engine_.Service<UiSystem>().Refresh();
        if (es->Raycast(in->position)) return;
    }
    Camera* cam = Camera::Main();
    if (!cam) return;
    Vec3 w = cam->ScreenToWorldPoint(in->position);
    if (Collider2D* c = OverlapPoint({w.x, w.y}, static_cast<int>(cam->CullingMask()))) SendMouseDown(c->GetGameObject());
}

// ---- Physics2D ----------------------------------------------------------------------

PhysicsWorld& Physics2D::World() { return Engine::Current().Service<PhysicsWorld>(); }

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance, int layerMask) {
    return World().BoxCastAll(origin, size, angleDeg, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) { return World().OverlapPoint(point, layerMask); }

Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angleDeg, int layerMask) {
    return World().OverlapBox(point, size, angleDeg, layerMask);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { World().IgnoreLayerCollision(layer1, layer2, ignore); }

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) { return World().GetIgnoreLayerCollision(layer1, layer2); }

}  // namespace platform
