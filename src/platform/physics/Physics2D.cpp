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
    colliders_.push_back(c);
}

void PhysicsWorld::Unregister(Collider2D* c, bool sendExit) {
    if (!c->registered_) return;
    c->registered_ = false;
    std::erase(colliders_, c);
    Lease<Contact> ended(contactScratch_);
    for (auto& k : contacts_)
        if (k.a.RawUnchecked() == c || k.b.RawUnchecked() == c) ended->push_back(k);
    if (ended->empty()) return;
    std::erase_if(contacts_, [c](const Contact& k) { return k.a.RawUnchecked() == c || k.b.RawUnchecked() == c; });
    if (!sendExit) return;
    // The collider is still whole during these calls, even when its object is being destroyed.
    for (auto& k : *ended) {
        Collider2D* a = k.a.Get();
        Collider2D* b = k.b.Get();
        if (!a || !b) continue;
        if (k.aKnows) SendTrigger(kExit, a, b);
        if (k.bKnows) SendTrigger(kExit, b, a);
    }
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

bool PhysicsWorld::MayCollide(const Collider2D* a, const Collider2D* b) const {
    return !GetIgnoreLayerCollision(a->GetGameObject()->Layer(), b->GetGameObject()->Layer());
}

bool PhysicsWorld::InPlay(const Collider2D* c) {
    if (!c->registered_ || c->IsDestroying() || !c->IsActiveAndEnabled()) return false;
    // Destroy() is deferred: an object (or an ancestor) queued for it is already out of play.
    for (Transform* t = c->GetTransform(); t; t = t->Parent())
        if (t->GetGameObject()->IsDestroying()) return false;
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

void PhysicsWorld::SendTrigger(int kind, Collider2D* self, Collider2D* other) {
    GameObject* go = self->GetGameObject();
    for (Transform* t = go->GetTransform(); t; t = t->Parent())
        if (t->GetGameObject()->IsDestroying()) return;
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

void PhysicsWorld::Step() {
    ++stepCount_;
    // Handlers may add, disable or destroy colliders: walk a snapshot and re-check each.
    snapshot_.clear();
    for (Collider2D* c : colliders_) snapshot_.emplace_back(c);
    auto find = [this](Collider2D* a, Collider2D* b) -> Contact* {
        for (auto& k : contacts_)
            if ((k.a.RawUnchecked() == a && k.b.RawUnchecked() == b) || (k.a.RawUnchecked() == b && k.b.RawUnchecked() == a)) return &k;
        return nullptr;
    };
    // One side of a contact hears of it; the pair may have ended during an earlier handler.
    auto notify = [&](Collider2D* self, Collider2D* other) {
        Contact* k = find(self, other);
        if (!k || !InPlay(self) || !InPlay(other)) return;
        bool& knows = k->a.RawUnchecked() == self ? k->aKnows : k->bKnows;
        bool entered = knows;
        knows = true;
        SendTrigger(entered ? kStay : kEnter, self, other);
    };
    size_t n = snapshot_.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            Collider2D* a = snapshot_[i].Get();
            if (!a || !InPlay(a)) break;
            Collider2D* b = snapshot_[j].Get();
            if (!b || !InPlay(b)) continue;
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->GetGameObject() == b->GetGameObject() || !MayCollide(a, b)) continue;
            if (!Overlap(a->WorldShape(), b->WorldShape())) continue;
            if (Contact* k = find(a, b)) k->seenStep = stepCount_;
            else contacts_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), stepCount_, false, false});
            notify(a, b);
            notify(b, a);
        }
    }
    // Pairs not seen this step have ended.
    Lease<Contact> ended(contactScratch_);
    for (auto& k : contacts_)
        if (k.seenStep != stepCount_) ended->push_back(k);
    if (ended->empty()) return;
    std::erase_if(contacts_, [this](const Contact& k) { return k.seenStep != stepCount_; });
    for (auto& k : *ended) {
        Collider2D* a = k.a.Get();
        Collider2D* b = k.b.Get();
        if (!a || !b) continue;
        if (k.aKnows) SendTrigger(kExit, a, b);
        if (k.bKnows) SendTrigger(kExit, b, a);
    }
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
