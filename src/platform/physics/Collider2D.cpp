/*
 * Ties colliders to the physics world, which knows them from enable to disable, and computes their
 * world shapes from the transform on each call, so nothing is cached.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Physics2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {
// Only grows, so serials are not reused and identify a collider among contacts.
uint64_t g_nextSerial = 1;
}

Collider2D::Collider2D() : serial_(g_nextSerial++) {
    SetWantsUpdate(false);
    AddKind(kind::kCollider2D);
}

// Passes false for exits: the derived part is already gone, so handlers must not receive this
// collider.
Collider2D::~Collider2D() {
    // Normally OnDisable has unregistered it already; this covers a free without hooks.
    if (registered_)
        if (Engine* e = Engine::TryCurrent())
            if (auto* world = e->FindService<PhysicsWorld>()) world->Unregister(this, false);
}

void Collider2D::OnEnable() { Engine::Current().Service<PhysicsWorld>().Register(this); }

void Collider2D::OnDisable() {
    if (auto* world = Engine::Current().FindService<PhysicsWorld>()) world->Unregister(this, true);
}

Vec2 Collider2D::WorldCenter() const {
    Vec3 c = GetTransform()->TransformPoint({offset.x, offset.y, 0});
    return {c.x, c.y};
}

Shape2D BoxCollider2D::WorldShape() const {
    Vec3 s = GetTransform()->LossyScale();
    return Shape2D::Box(WorldCenter(), {size.x * s.x, size.y * s.y}, GetTransform()->EulerZ());
}

Shape2D CircleCollider2D::WorldShape() const {
    Vec3 s = GetTransform()->LossyScale();
    // The absolute values keep mirrored objects valid: radius 0.5 at scale (-2, 1) gives 1.
    return Shape2D::Circle(WorldCenter(), radius * std::max(std::fabs(s.x), std::fabs(s.y)));
}

}  // namespace platform
