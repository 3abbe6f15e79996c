#pragma once
// Position, scale and rotation of a GameObject relative to its parent, and the hierarchy. The
// rotation is about z (in the picture's plane) and about the vertical axis y: a flat picture
// turned about y is seen squashed horizontally by the cosine of the angle (edge-on at 90).
#include <string_view>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

class Transform : public Component {
public:
    Transform() { SetWantsUpdate(false); }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        if (Kinds() & kind::kRectTransform) Moved();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if ((Kinds() & kind::kRectTransform) && !(s == localScale_)) UiTouched();
        localScale_ = s;
    }
    // Degrees, counter-clockwise, not wrapped: additive rotations past 360 stay as given.
    float LocalEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees) {
        if ((Kinds() & kind::kRectTransform) && degrees != localEulerZ_) UiTouched();
        localEulerZ_ = degrees;
    }
    // Degrees about the vertical axis, local only: applied after the scale and before the z
    // turn. A flat object has no depth, so only the cosine shows; re-parenting keeps the local
    // value and LossyScale leaves it out.
    float LocalEulerY() const { return localEulerY_; }
    void SetLocalEulerY(float degrees);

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
    // This transform as a RectTransform, or null.
    RectTransform* AsRect() const;

protected:
    // After SetParent moved this node.
    virtual void OnParentChanged() {}

private:
    // A UI node moved: layout places the children of layout groups, so it reruns for those.
    void Moved();
    void UiTouched();

    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::One();
    float localEulerZ_ = 0;
    float localEulerY_ = 0;
    float cosY_ = 1;  // the horizontal squash of localEulerY_
};

// A transform for UI nodes: a rectangle placed by anchors in its parent's rectangle.
//   size     = parent size * (anchorMax - anchorMin) + sizeDelta
//   position = the pivot's offset (anchoredPosition) from the anchor reference point, which is
//              the point between the anchors picked by the pivot.
// The local position stays the stored value (tweens and world maths use it); the anchored
// position is kept when the parent's rectangle or this node's anchors or pivot change.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() { AddKind(kind::kRectTransform); }

    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax_); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin_, max); }
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // The parent rectangle, or null at a UI root.
    RectTransform* ParentRect() const;
    Vec2 Size() const;
    // This node's rectangle in its own space; the pivot sits at the origin.
    Rect GetRect() const;
    // Changes sizeDelta so that the size along the axis becomes `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors at its corners, no size delta, no offset.
    void Stretch();
    // World corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;

protected:
    void OnParentChanged() override { refKnown_ = false; }

private:
    Vec2 AnchorReference() const;
    // Moves the local position along with the anchor reference point.
    void Sync() const;
    void SyncChildren() const;

    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    mutable Vec2 appliedRef_{};
    mutable bool refKnown_ = false;
};

inline RectTransform* Transform::AsRect() const {
    return (Kinds() & kind::kRectTransform) ? static_cast<RectTransform*>(const_cast<Transform*>(this)) : nullptr;
}

}  // namespace platform
