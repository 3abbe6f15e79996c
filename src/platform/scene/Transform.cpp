/*
 * Converts points between local and world space, moves objects within the tree and works out
 * rectangles from anchors, pivot and size. World values are not stored: they are computed on each
 * call by recursing through Parent(). A rectangle keeps a local position and the anchor reference
 * it was last matched to, and Sync shifts the position when that reference has changed. Setters
 * that alter a reference therefore sync before and after the change.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Transform* Transform::Parent() const {
    GameObject* p = GetGameObject()->parent_;
    return p ? p->GetTransform() : nullptr;
}

void Transform::SetLocalEulerY(float degrees) {
    if ((Kinds() & kind::kRectTransform) && degrees != localEulerY_) GameObject::UiChanged();
    localEulerY_ = degrees;
    cosY_ = degrees == 0 ? 1.0f : std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
}

// Applies scale, then the Y turn as a squeeze of x, then the Z rotation, then the offset, and
// passes the result up to the parent. With scale 2, Z at 90 and position (10, 0), the point (1, 0)
// becomes (2, 0), (0, 2) and then (10, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled = local.Scaled(localScale_);
    scaled.x *= cosY_;
    Vec3 inParent = localPosition_ + Rotate(scaled, localEulerZ_);
    Transform* p = Parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, parents first, so the two must change together. An axis
// scaled to 0 gives 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Transform* p = Parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec3 d = Rotate(inParent - localPosition_, -localEulerZ_);
    // Seen edge-on nothing is under a point: an infinite x lies outside every rectangle.
    if (cosY_ != 1) d.x = std::fabs(cosY_) < 1e-4f ? std::numeric_limits<float>::infinity() : d.x / cosY_;
    return {SafeDiv(d.x, localScale_.x), SafeDiv(d.y, localScale_.y), SafeDiv(d.z, localScale_.z)};
}

Vec3 Transform::Position() const {
    Transform* p = Parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::UiTouched() { GameObject::UiChanged(); }

void Transform::Moved() {
    GameObject::UiChanged();
    GameObject* p = GetGameObject()->parent_;
    if (p && (p->ComponentKinds() & kind::kLayoutGroup)) p->MarkLayoutDirty();
}

float Transform::EulerZ() const {
    Transform* p = Parent();
    return localEulerZ_ + (p ? p->EulerZ() : 0.0f);
}

void Transform::SetEulerZ(float worldDegrees) {
    Transform* p = Parent();
    SetLocalEulerZ(worldDegrees - (p ? p->EulerZ() : 0.0f));
}

Vec3 Transform::LossyScale() const {
    Transform* p = Parent();
    return p ? p->LossyScale().Scaled(localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    if (parent == Parent()) return;
    // IsChildOf counts the transform itself, so this also refuses to make an object its own
    // parent.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: '" + go->Name() + "' cannot become a child of its own descendant");
        return;
    }
    // World values must be read before the detach, which changes the chain they are computed from.
    // The same holds for the scene, since DetachFromOwner clears scene_.
    Vec3 worldPos = Position();
    float worldRot = EulerZ();
    Vec3 worldScale = LossyScale();
    Scene* scene = go->GetScene();
    auto self = go->DetachFromOwner();
    go->AttachTo(parent ? parent->GetGameObject() : nullptr, scene, std::move(self));
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerZ(worldRot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    OnParentChanged();
    // Comes last so that enable and disable hooks see the object already in its new place.
    go->RefreshActive(parent ? parent->GetGameObject()->ActiveInHierarchy() : true);
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
    auto& ch = GetGameObject()->children_;
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return ch[index]->GetTransform();
}

namespace {
template <class V>
int IndexIn(const V& owner, const GameObject* go) {
    for (size_t i = 0; i < owner.size(); ++i)
        if (owner[i].get() == go) return static_cast<int>(i);
    return -1;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject* go = GetGameObject();
    return go->parent_ ? IndexIn(go->parent_->children_, go) : IndexIn(go->scene_->roots_, go);
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = GetGameObject();
    auto& owner = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    int from = GetSiblingIndex();
    // The index is the final position: moving A to 2 in A B C D gives B C A D. Values that are too
    // large, such as the one from SetAsLastSibling, become the last index.
    index = std::clamp(index, 0, static_cast<int>(owner.size()) - 1);
    if (from == index) return;
    auto self = std::move(owner[from]);
    owner.erase(owner.begin() + from);
    owner.insert(owner.begin() + index, std::move(self));
    go->TreeChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments are skipped, so "/A//B" finds the same as "A/B", and an empty path
        // returns this transform.
        if (seg.empty()) continue;
        const Transform* next = nullptr;
        for (auto& ch : cur->GetGameObject()->children_)
            if (ch->Name() == seg) {
                next = ch->GetTransform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

// ---- RectTransform -----------------------------------------------------------

RectTransform* RectTransform::ParentRect() const {
    Transform* p = Parent();
    return p ? p->AsRect() : nullptr;
}

Vec2 RectTransform::Size() const {
    RectTransform* p = ParentRect();
    if (!p) return sizeDelta_;
    Vec2 ps = p->Size();
    // A parent 200 wide with anchors at 0.25 and 0.75 and a delta of 20 gives 200 * 0.5 + 20 =
    // 120.
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::GetRect() const {
    Vec2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point in the parent's space from which the anchored position is measured. For a parent 200
// wide with its pivot at 0.5, pr.x is -100, so anchors at 1 give -100 + 200 = 100.
Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = ParentRect();
    if (!p) return {};
    Rect pr = p->GetRect();
    return {pr.x + pr.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), pr.y + pr.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

void RectTransform::Sync() const {
    Vec2 ref = AnchorReference();
    // The first call only records the reference. Afterwards a change from 100 to 150 moves a local
    // x of 90 to 140, which keeps the anchored x at -10.
    if (!refKnown_) {
        appliedRef_ = ref;
        refKnown_ = true;
        return;
    }
    if (ref == appliedRef_) return;
    auto* self = const_cast<RectTransform*>(this);
    Vec3 p = self->LocalPosition();
    self->SetLocalPosition({p.x + ref.x - appliedRef_.x, p.y + ref.y - appliedRef_.y, p.z});
    appliedRef_ = ref;
}

void RectTransform::SyncChildren() const {
    for (int i = 0, n = ChildCount(); i < n; ++i)
        if (auto* c = GetChild(i)->AsRect()) {
            c->Sync();
            c->SyncChildren();
        }
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    Vec3 p = LocalPosition();
    return {p.x - appliedRef_.x, p.y - appliedRef_.y};
}

void RectTransform::SetAnchoredPosition(Vec2 a) {
    Sync();
    SetLocalPosition({appliedRef_.x + a.x, appliedRef_.y + a.y, LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 s) {
    if (s == sizeDelta_) return;
    // Settles the children against the old size first: a child with no recorded reference would
    // otherwise record the new one and not move. This object's own reference does not depend on
    // its size, so it needs no Sync.
    SyncChildren();
    sizeDelta_ = s;
    GetGameObject()->MarkLayoutDirty();
    SyncChildren();
}

void RectTransform::SetPivot(Vec2 p) {
    if (p == pivot_) return;
    // The pivot feeds both this object's reference and, through GetRect, those of its children, so
    // both are synced.
    Sync();
    SyncChildren();
    pivot_ = p;
    GetGameObject()->MarkLayoutDirty();
    Sync();
    SyncChildren();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Sync();
    SyncChildren();
    anchorMin_ = min;
    anchorMax_ = max;
    GetGameObject()->MarkLayoutDirty();
    Sync();
    SyncChildren();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* p = ParentRect();
    Vec2 ps = p ? p->Size() : Vec2{};
    Vec2 d = sizeDelta_;
    // Solves Size() for the delta: for a size of 150 in a parent 200 wide with anchors 0 to 1, the
    // delta is 150 - 200 = -50.
    if (axis == Axis::Horizontal) d.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else d.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::Stretch() {
    // SetAnchors keeps the anchored position and the size delta, so both still have to be zeroed
    // to fill the parent exactly.
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = GetRect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

}  // namespace platform
