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
    for (size_t k = 0; k < contacts_.size(); ++k)
        if (contacts_[k].live && (contacts_[k].a.RawUnchecked() == c || contacts_[k].b.RawUnchecked() == c))
            ended->push_back(TakeContact(k));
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
    BoxCastAll(origin, size, angleDeg, direction, distance, layerMask, hits);
    return hits;
}

void PhysicsWorld::BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance, int layerMask,
                              std::vector<RaycastHit2D>& hits) const {
    hits.clear();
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
    // Nearest first, then in the order the colliders were made; one sort, with no buffer.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->registerOrder_ < b.collider->registerOrder_;
    });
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
    // Most colliders' objects (bodies, bare sensors) have no component that listens.
    if (!(go->ComponentKinds() & kind::kTriggerHandler)) return;
    if (!selfInPlay)
        for (const GameObject* g = go; g; g = g->ParentObject())
            if (g->IsDestroying()) return;
    // Handlers may add or remove components meanwhile: send to the ones there now.
    Lease<Ref<Component>> targets(componentScratch_);
    for (auto& c : go->Components())
        if ((c->Kinds() & kind::kTriggerHandler) && !c->IsDestroying() && c->IsActiveAndEnabled()) targets->emplace_back(c.get());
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

uint32_t PhysicsWorld::AddContact(Collider2D* a, Collider2D* b) {
    uint32_t slot;
    if (!freeContacts_.empty()) {
        slot = freeContacts_.back();
        freeContacts_.pop_back();
    } else {
        slot = static_cast<uint32_t>(contacts_.size());
        contacts_.emplace_back();
    }
    Contact& k = contacts_[slot];
    k.a = Ref<Collider2D>(a);
    k.b = Ref<Collider2D>(b);
    k.serialA = a->serial_;
    k.serialB = b->serial_;
    k.orderA = a->registerOrder_;
    k.orderB = b->registerOrder_;
    k.began = ++contactCount_;
    k.seenStep = k.foundStep = stepCount_;
    k.live = true;
    k.aKnows = k.bKnows = false;
    contactIndex_.Insert(a->serial_, b->serial_, slot);
    ++liveContacts_;
    ++a->contactCount_;
    ++b->contactCount_;
    return slot;
}

PhysicsWorld::Contact PhysicsWorld::TakeContact(size_t i) {
    Contact& slot = contacts_[i];
    Contact k = slot;
    contactIndex_.Erase(k.serialA, k.serialB);
    slot.a = Ref<Collider2D>();
    slot.b = Ref<Collider2D>();
    slot.live = false;
    ++slot.gen;
    freeContacts_.push_back(static_cast<uint32_t>(i));
    --liveContacts_;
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
            p.serial = c->serial_;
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

// Colliders meet by groups of the same layer and trigger flag: only groups with a trigger
// between them whose layers meet are swept, so a crowd on a layer that ignores itself costs its
// size, not its square. Within two groups each collider meets only those whose left edge lies
// within its own span. A pair in touch already is marked on its contact; the others are this
// step's new ones.
void PhysicsWorld::FindPairs() {
    newPairs_.clear();
    for (Group& g : groups_) g.members.clear();
    for (size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& p = proxies_[i];
        if (!p.inPlay) continue;
        Group* group = nullptr;
        for (Group& g : groups_)
            if (g.layer == p.layer && g.trigger == p.trigger) group = &g;
        if (!group) {
            group = &groups_.emplace_back();
            group->layer = p.layer;
            group->trigger = p.trigger;
        }
        group->members.push_back(static_cast<uint32_t>(i));  // in left-edge order
    }
    auto consider = [this](uint32_t i, uint32_t j) {
        const Proxy& p = proxies_[i];
        const Proxy& q = proxies_[j];
        if (p.go == q.go || !BoundsMeet(p.shape, q.shape)) return;
        bool pFirst = p.order < q.order;
        const Proxy& a = pFirst ? p : q;
        const Proxy& b = pFirst ? q : p;
        if (!Overlap(a.shape, b.shape)) return;
        uint32_t ia = pFirst ? i : j, ib = pFirst ? j : i;
        // The one lookup of the pair this step: touching already, or new.
        if (uint32_t* slot = contactIndex_.Find(a.serial, b.serial)) {
            Contact& k = contacts_[*slot];
            k.foundStep = stepCount_;
            k.proxyA = ia;
            k.proxyB = ib;
        } else {
            newPairs_.push_back({a.order, b.order, ia, ib, kNoContact, 0});
        }
    };
    auto left = [this](uint32_t i) { return proxies_[i].shape.min.x; };
    auto right = [this](uint32_t i) { return proxies_[i].shape.max.x; };
    for (size_t g1 = 0; g1 < groups_.size(); ++g1) {
        for (size_t g2 = g1; g2 < groups_.size(); ++g2) {
            const Group& x = groups_[g1];
            const Group& y = groups_[g2];
            if (x.members.empty() || y.members.empty() || (!x.trigger && !y.trigger) || GetIgnoreLayerCollision(x.layer, y.layer))
                continue;
            const std::vector<uint32_t>& xs = x.members;
            const std::vector<uint32_t>& ys = y.members;
            if (g1 == g2) {
                for (size_t i = 0; i < xs.size(); ++i)
                    for (size_t j = i + 1; j < xs.size() && left(xs[j]) <= right(xs[i]); ++j) consider(xs[i], xs[j]);
                continue;
            }
            // Each pair once: from the one whose left edge comes first (x's on a tie).
            size_t from = 0;
            for (uint32_t p : xs) {
                while (from < ys.size() && left(ys[from]) < left(p)) ++from;
                for (size_t j = from; j < ys.size() && left(ys[j]) <= right(p); ++j) consider(p, ys[j]);
            }
            from = 0;
            for (uint32_t q : ys) {
                while (from < xs.size() && left(xs[from]) <= left(q)) ++from;
                for (size_t i = from; i < xs.size() && left(xs[i]) <= right(q); ++i) consider(xs[i], q);
            }
        }
    }
}

// Handlers hear of the pairs in the order the all-pairs walk over the registry had (by the
// first registered, then the second). Contacts keep their colliders' orders for life, so last
// step's list, less the contacts that ended, is still in that order.
void PhysicsWorld::OrderPairs() {
    auto before = [](const Pair& x, const Pair& y) { return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB; };
    if (newPairs_.size() > 1) std::sort(newPairs_.begin(), newPairs_.end(), before);
    pairs_.clear();
    size_t n = 0;
    for (const Pair& last : lastPairs_) {
        const Contact& k = contacts_[last.contact];
        if (!k.live || k.gen != last.gen || k.foundStep != stepCount_) continue;
        Pair pr{k.orderA, k.orderB, k.proxyA, k.proxyB, last.contact, k.gen};
        for (; n < newPairs_.size() && before(newPairs_[n], pr); ++n) pairs_.push_back(newPairs_[n]);
        pairs_.push_back(pr);
    }
    for (; n < newPairs_.size(); ++n) pairs_.push_back(newPairs_[n]);
}

void PhysicsWorld::Step() {
    ++stepCount_;
    RefreshProxies();
    FindPairs();
    OrderPairs();
    // One side of a contact hears of it; the pair may have ended during an earlier handler.
    // `fresh`: both were found in play just before, with no handler run since.
    auto notify = [&](uint32_t slot, uint32_t gen, Collider2D* self, Collider2D* other, bool fresh) {
        Contact& k = contacts_[slot];
        if (!k.live || k.gen != gen || (!fresh && (!InPlay(self) || !InPlay(other)))) return;
        bool& knows = k.a.RawUnchecked() == self ? k.aKnows : k.bKnows;
        bool entered = knows;
        knows = true;
        SendTrigger(entered ? kStay : kEnter, self, other, true);
    };
    // Handlers may add, disable or destroy colliders: each pair's colliders are checked again
    // when its turn comes. A collider found out of play misses the rest of its pairs as first.
    uint64_t skipped = 0;
    for (size_t n = 0; n < pairs_.size(); ++n) {
        Pair& pr = pairs_[n];
        if (pr.orderA == skipped) continue;
        Collider2D* a = proxies_[pr.a].collider.Get();
        if (!a || !InPlay(a)) {
            skipped = pr.orderA;
            continue;
        }
        Collider2D* b = proxies_[pr.b].collider.Get();
        if (!b || !InPlay(b)) continue;
        // A contact an earlier handler ended begins again.
        if (pr.contact != kNoContact && contacts_[pr.contact].live && contacts_[pr.contact].gen == pr.gen) {
            contacts_[pr.contact].seenStep = stepCount_;
        } else {
            pr.contact = AddContact(a, b);
            pr.gen = contacts_[pr.contact].gen;
        }
        notify(pr.contact, pr.gen, a, b, true);
        notify(pr.contact, pr.gen, b, a, false);
    }
    // The contacts that go on, in handler order, for the next step.
    lastPairs_.clear();
    for (const Pair& pr : pairs_) {
        if (pr.contact == kNoContact) continue;
        const Contact& k = contacts_[pr.contact];
        if (k.live && k.gen == pr.gen && k.seenStep == stepCount_) lastPairs_.push_back(pr);
    }
    // Pairs not seen this step have ended.
    Lease<Contact> ended(contactScratch_);
    for (size_t k = 0; k < contacts_.size(); ++k)
        if (contacts_[k].live && contacts_[k].seenStep != stepCount_) ended->push_back(TakeContact(k));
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

void Physics2D::BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance, int layerMask,
                           std::vector<RaycastHit2D>& hits) {
    World().BoxCastAll(origin, size, angleDeg, direction, distance, layerMask, hits);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) { return World().OverlapPoint(point, layerMask); }

Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angleDeg, int layerMask) {
    return World().OverlapBox(point, size, angleDeg, layerMask);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { World().IgnoreLayerCollision(layer1, layer2, ignore); }

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) { return World().GetIgnoreLayerCollision(layer1, layer2); }

}  // namespace platform
