#pragma once
// The physics stand-in: a per-engine world that keeps the registry of active-and-enabled
// colliders, answers casts and overlap queries, runs the trigger step once a frame (the
// Physics phase: after Update and the waits, before LateUpdate) and turns presses that the UI
// did not take into OnMouseDown on the collider under the pointer. There is no collision
// response: movement is scripted.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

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
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }
    size_t ContactCount() const { return contacts_.size(); }

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    std::vector<RaycastHit2D> BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance, int layerMask) const;
    // The topmost collider at the point: nearest the camera (smallest z), then the last made.
    Collider2D* OverlapPoint(Vec2 point, int layerMask) const;
    Collider2D* OverlapBox(Vec2 point, Vec2 size, float angleDeg, int layerMask) const;

    // One trigger step; the engine runs it in its Physics phase.
    void Step();

private:
    struct Contact {
        Ref<Collider2D> a, b;
        int64_t seenStep = 0;
        bool aKnows = false, bKnows = false;  // each side heard its enter (so it is owed an exit)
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
    bool MayCollide(const Collider2D* a, const Collider2D* b) const;
    static bool InPlay(const Collider2D* c);
    void SendTrigger(int kind, Collider2D* self, Collider2D* other);
    void SendMouseDown(GameObject* go);

    Engine& engine_;
    int physicsHandler_ = 0;
    int pointerHandler_ = 0;
    std::vector<Collider2D*> colliders_;
    std::vector<Contact> contacts_;
    std::vector<Ref<Collider2D>> snapshot_;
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
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = AllLayers);
    static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angleDeg, int layerMask = AllLayers);

    // The layer collision matrix for triggers; every pair collides until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static PhysicsWorld& World();
};

}  // namespace platform
