#pragma once
// Position, scale and z rotation of a GameObject relative to its parent, and the hierarchy.
#include <string_view>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Transform : public Component {
public:
    Transform() { SetWantsUpdate(false); }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    // Degrees, counter-clockwise, not wrapped: additive rotations past 360 stay as given.
    float LocalEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees) { localEulerZ_ = degrees; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float EulerZ() const;
    void SetEulerZ(float worldDegrees);
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const;
    // Moves this object under `parent` (null: scene root). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by a path of names ("a/b/c"), searching direct children at each step.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

private:
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::One();
    float localEulerZ_ = 0;
};

// A transform for UI nodes: adds a size and a pivot. The anchored position is the local position.
class RectTransform : public Transform {
public:
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    Vec2 AnchoredPosition() const { return {LocalPosition().x, LocalPosition().y}; }
    void SetAnchoredPosition(Vec2 p) { SetLocalPosition({p.x, p.y, LocalPosition().z}); }

private:
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
};

}  // namespace platform
