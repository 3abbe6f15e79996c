#pragma once
// The physics stand-in: a per-engine world that keeps the registry of active-and-enabled
// colliders, answers casts and overlap queries, runs the trigger step once per fixed step (the
// Physics phase, after that step's FixedUpdate) and turns presses that the UI
// did not take into OnMouseDown on the collider under the pointer. There is no collision
// response: movement is scripted.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Shape2D.h"

namespace platform {

class Collider2D;
class Component;
class Engine;
class GameObject;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vec2 point;  // the point of the collider nearest the swept box where it first touched
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Layer masks: bit i stands for GameObject layer i (0..31).
struct LayerMask {
    static constexpr int Everything = ~0;
    static int GetMask(std::initializer_list<int> layers);
    static bool Contains(int mask, int layer);
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Register(Collider2D* c);
    // Ends the collider's trigger contacts; with sendExit the objects still in play hear of it.
    void Unregister(Collider2D* c, bool sendExit);
    // The registered colliders, in no particular order.
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }
    size_t ContactCount() const { return liveContacts_; }

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    std::vector<RaycastHit2D> BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance, int layerMask) const;
    // The same into `hits` (cleared first), whose room a caller can keep from cast to cast.
    void BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance, int layerMask,
                    std::vector<RaycastHit2D>& hits) const;
    // The topmost collider at the point: nearest the camera (smallest z), then the last made.
    Collider2D* OverlapPoint(Vec2 point, int layerMask) const;
    Collider2D* OverlapBox(Vec2 point, Vec2 size, float angleDeg, int layerMask) const;

    // One trigger step; the engine runs it in its Physics phase, once per fixed step. Shapes, trigger flags and
    // layers are read once at its start: what handlers move or change counts from the next
    // step, while what they disable, deactivate or destroy is out at once.
    void Step();

private:
    // Contacts keep their slot for life (a handler ending one moves no other), so a step can
    // name them by slot; `gen` tells a slot's later contact from the one that ended.
    struct Contact {
        Ref<Collider2D> a, b;  // a registered before b
        uint64_t serialA = 0, serialB = 0;
        uint64_t orderA = 0, orderB = 0;  // the registration orders, the handlers' order
        uint64_t began = 0;  // exits go out in the order the contacts began
        int64_t seenStep = 0;
        int64_t foundStep = 0;  // the step whose sweep found the pair again, at these proxies:
        uint32_t proxyA = 0, proxyB = 0;
        uint32_t gen = 0;
        bool live = false;
        bool aKnows = false, bKnows = false;  // each side heard its enter (so it is owed an exit)
    };
    // A registered collider as the trigger step sees it. Slots keep their place during a
    // step (the pair list names them by index); unregistered ones are dropped at the next.
    struct Proxy {
        Ref<Collider2D> collider;
        bool live = true;
        bool inPlay = false;
        bool trigger = false;
        int layer = 0;
        uint64_t order = 0;
        uint64_t serial = 0;
        const GameObject* go = nullptr;
        PreparedShape2D shape;
    };
    struct Pair {
        uint64_t orderA, orderB;
        uint32_t a, b;  // proxies; a registered first
        uint32_t contact = kNoContact;  // its contact's slot when the pair was in touch already
        uint32_t gen = 0;
    };
    static constexpr uint32_t kNoContact = ~0u;
    // Contact lookup by the pair's serials: open addressing, so that once it has grown to the
    // game's number of contacts, finding, adding and dropping allocate nothing.
    class ContactIndex {
    public:
        uint32_t* Find(uint64_t s1, uint64_t s2);
        void Insert(uint64_t s1, uint64_t s2, uint32_t index);
        void Erase(uint64_t s1, uint64_t s2);

    private:
        static constexpr uint32_t kEmpty = ~0u;
        struct Slot {
            uint64_t lo = 0, hi = 0;
            uint32_t index = kEmpty;
        };
        static constexpr size_t kNone = ~size_t{0};
        size_t Home(uint64_t lo, uint64_t hi) const;
        size_t SlotOf(uint64_t s1, uint64_t s2) const;
        void Grow();
        std::vector<Slot> slots_;
        size_t count_ = 0;
    };
    // Scratch vectors reused across frames; a stack because handlers can nest sends.
    template <class T>
    struct Scratch {
        std::vector<std::unique_ptr<std::vector<T>>> buffers;
        size_t used = 0;
    };
    template <class T>
    class Lease;

    void HandlePress();
    void RefreshProxies();
    void FindPairs();
    // Builds this step's pairs in handler order: last step's contacts that the sweep found again
    // keep their order, and only the pairs new to this step are sorted and merged in.
    void OrderPairs();
    uint32_t AddContact(Collider2D* a, Collider2D* b);
    // Ends the contact in slot i and hands it back; the slot is free for a later one.
    Contact TakeContact(size_t i);
    void SendExits(std::vector<Contact>& ended);
    static bool InPlay(const Collider2D* c);
    // `selfInPlay`: the caller has just found self in play, so its ancestors need no new look.
    void SendTrigger(int kind, Collider2D* self, Collider2D* other, bool selfInPlay = false);
    void SendMouseDown(GameObject* go);

    Engine& engine_;
    int physicsHandler_ = 0;
    int pointerHandler_ = 0;
    std::vector<Collider2D*> colliders_;
    std::vector<Contact> contacts_;  // by slot, live or free
    std::vector<uint32_t> freeContacts_;
    size_t liveContacts_ = 0;
    ContactIndex contactIndex_;
    std::vector<Proxy> proxies_;  // in order of their left edge at the last step
    // The colliders in play by layer and trigger flag, each in left-edge order.
    struct Group {
        int layer = 0;
        bool trigger = false;
        std::vector<uint32_t> members;
    };
    std::vector<Group> groups_;
    std::vector<Pair> pairs_;     // this step's, in handler order
    std::vector<Pair> newPairs_;  // this step's pairs that were not in touch
    std::vector<Pair> lastPairs_;  // the last step's contacts, in handler order
    uint64_t registerCount_ = 0;
    uint64_t contactCount_ = 0;
    Scratch<Contact> contactScratch_;
    Scratch<Ref<Component>> componentScratch_;
    uint32_t ignore_[32] = {};
    int64_t stepCount_ = 0;
};

// The static face of the current engine's world.
class Physics2D {
public:
    static constexpr int AllLayers = LayerMask::Everything;

    // Every collider on the masked layers that the box (centre `origin`, rotated by angleDeg)
    // touches when swept along `direction` for `distance`, nearest first; colliders it overlaps
    // at the start come first with distance 0.
    static std::vector<RaycastHit2D> BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                                int layerMask = AllLayers);
    static void BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance, int layerMask,
                           std::vector<RaycastHit2D>& hits);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = AllLayers);
    static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angleDeg, int layerMask = AllLayers);

    // The layer collision matrix for triggers; every pair collides until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static PhysicsWorld& World();
};

}  // namespace platform
