#pragma once
// Colliders of the physics stand-in. The world shape follows the object's world position,
// lossy scale and z rotation: boxes scale per axis and rotate, circles scale by the larger of
// |x| and |y|. Only active-and-enabled colliders take part (casts, triggers, presses); the
// physics world keeps them in its registry from OnEnable to OnDisable.
#include <cstddef>
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/Shape2D.h"
#include "platform/scene/Component.h"

namespace platform {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset;
    // A trigger sends enter/stay/exit to both objects; nothing here pushes anything apart.
    bool isTrigger = false;

    virtual Shape2D WorldShape() const = 0;
    bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
    // Creation order, the tie-break between colliders at the same depth (later wins).
    uint64_t Serial() const { return serial_; }

protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;
    // The world centre of `offset`.
    Vec2 WorldCenter() const;

private:
    friend class PhysicsWorld;
    uint64_t serial_;
    bool registered_ = false;
    // Kept by the world while registered: its place in the registry and in the trigger step's
    // list, the order of registration (the step's and the casts' order) and its live contacts.
    size_t registryIndex_ = 0;
    size_t proxyIndex_ = 0;
    uint64_t registerOrder_ = 0;
    uint32_t contactCount_ = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1, 1};
    Shape2D WorldShape() const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    Shape2D WorldShape() const override;
};

}  // namespace platform
