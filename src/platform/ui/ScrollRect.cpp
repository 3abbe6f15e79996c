/*
 * Moves a content node under a viewport by changing its local position. Drags, wheel steps and the
 * glide after a drag go through MoveContent, which applies the axis switches and reports the new
 * normalized position. CalculateOffset is the shared measure of how far the content sits past an
 * edge: drags use it for resistance, clamping for correction, and LateUpdate for the spring back.
 * OnDrag leaves its last speed in velocity, and LateUpdate glides on it once OnEndDrag clears
 * dragging_.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"

namespace platform {

RectTransform* ScrollRect::View() const {
    if (auto* v = viewport.Get()) return v;
    return GetGameObject()->GetRectTransform();
}

float ScrollRect::CanvasScale() const {
    auto* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    float s = canvas ? canvas->ScreenScale() : 1.0f;
    // Screen pixels per unit of the content's parent.
    auto* c = content.Get();
    // The ratio adds the scaling between the root canvas and the content's parent. With a screen
    // scale of 2 and a parent at half the root's scale, s becomes 1.
    if (canvas && c && c->Parent()) {
        float rootScale = canvas->RootCanvas()->GetTransform()->LossyScale().x;
        float parentScale = c->Parent()->LossyScale().x;
        if (rootScale != 0) s *= parentScale / rootScale;
    }
    // OnDrag divides by this result, so a zero or negative scale falls back to 1.
    return s > 0 ? s : 1.0f;
}

namespace {
// The content's rectangle in the viewport's space (no rotation assumed).
Rect RectIn(const RectTransform* of, const RectTransform* space) {
    Vec3 corners[4];
    of->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite each other. The minimum and the absolute difference keep the
    // size positive even when a negative scale swaps them.
    Vec3 a = space->InverseTransformPoint(corners[0]);
    Vec3 b = space->InverseTransformPoint(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
}  // namespace

// delta is a trial move, so OnDrag can test a position before taking it; callers that have already
// moved the content pass zero. A switched-off axis yields 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    auto* c = content.Get();
    auto* v = View();
    if (!c || !v || movementType == MovementType::Unrestricted) return {};
    Rect view = v->GetRect();
    Rect cr = RectIn(c, v);
    cr.x += delta.x;
    cr.y += delta.y;
    Vec2 off;
    // With a view from 0 to 200 and content 500 wide at -350, the right edge is at 150, so off.x
    // is 50. Content wider than the view can leave a gap on one side only, so the branches never
    // compete.
    if (horizontal) {
        if (cr.width <= view.width) off.x = view.x - cr.x;  // short content sits at the left
        else if (cr.x > view.x) off.x = view.x - cr.x;
        else if (cr.x + cr.width < view.x + view.width) off.x = view.x + view.width - (cr.x + cr.width);
    }
    if (vertical) {
        float top = cr.y + cr.height, viewTop = view.y + view.height;
        if (cr.height <= view.height) off.y = viewTop - top;  // short content sits at the top
        else if (top < viewTop) off.y = viewTop - top;
        else if (cr.y > view.y) off.y = view.y - cr.y;
    }
    // Back into the content parent's units.
    float k = v->LossyScale().x != 0 && c->Parent() ? v->LossyScale().x / c->Parent()->LossyScale().x : 1.0f;
    return off * k;
}

void ScrollRect::MoveContent(Vec2 delta) {
    auto* c = content.Get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec3 p = c->LocalPosition();
    c->SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    if (movementType == MovementType::Clamped) {
        // The content has already moved, so the offset is measured with no trial delta and added
        // on top. This must precede the event, whose listeners then see the clamped position.
        Vec2 off = CalculateOffset({});
        Vec3 q = c->LocalPosition();
        c->SetLocalPosition({q.x + off.x, q.y + off.y, q.z});
    }
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    // LateUpdate stays idle while this is set, so neither spring nor glide fights the pointer.
    // Clearing velocity stops a glide still running.
    dragging_ = true;
    velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    float s = CanvasScale();
    Vec2 d = e.delta * (1.0f / s);
    if (movementType == MovementType::Elastic) {
        // Past an edge the content follows at half the pointer's pace.
        Vec2 off = CalculateOffset(d);
        if (off.x != 0) d.x *= 0.5f;
        if (off.y != 0) d.y *= 0.5f;
    }
    MoveContent(d);
    float dt = Time::UnscaledDeltaTime();
    // Units per second, taken after the elastic halving: 8 units in a 1/60 s frame give 480.
    if (dt > 0) velocity = d * (1.0f / dt);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    Vec2 d = e.scrollDelta * scrollSensitivity;
    if (vertical && !horizontal) d = {0, d.y};
    // Wheel up shows what is above.
    MoveContent({d.x, -d.y});
    // Elastic content is also put back at the edge at once, so the wheel doesn't start a spring.
    if (movementType != MovementType::Unrestricted) {
        Vec2 off = CalculateOffset({});
        auto* c = content.Get();
        if (c) {
            Vec3 q = c->LocalPosition();
            c->SetLocalPosition({q.x + off.x, q.y + off.y, q.z});
        }
    }
}

void ScrollRect::LateUpdate() {
    auto* c = content.Get();
    if (!c || dragging_) return;
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 off = CalculateOffset({});
    Vec3 p = c->LocalPosition();
    if (movementType == MovementType::Elastic && (off.x != 0 || off.y != 0)) {
        // Spring back to the edge.
        float k = std::min(1.0f, dt / std::max(elasticity, 0.001f));
        // k is the share of the gap closed this frame: with elasticity 0.1 and a 1/60 s frame it
        // is about 0.17, so a gap of 60 shrinks by 10. Its cap of 1 prevents overshooting on long
        // frames.
        c->SetLocalPosition({p.x + off.x * k, p.y + off.y * k, p.z});
        velocity = {};
        onValueChanged.Invoke(NormalizedPosition());
        return;
    }
    if (inertia && (std::fabs(velocity.x) > 1 || std::fabs(velocity.y) > 1)) {
        // The power makes the slowdown independent of frame rate: at a rate of 0.135, a speed of
        // 1000 drops to 135 after one second, however many frames that took.
        velocity = velocity * std::pow(decelerationRate, dt);
        MoveContent(velocity * dt);
        Vec2 after = CalculateOffset({});
        if (movementType == MovementType::Clamped && (after.x != 0 || after.y != 0)) velocity = {};
    } else {
        velocity = {};
    }
}

Vec2 ScrollRect::NormalizedPosition() const {
    auto* c = content.Get();
    auto* v = View();
    if (!c || !v) return {};
    Rect view = v->GetRect();
    Rect cr = RectIn(c, v);
    Vec2 n;
    // Content 500 wide in a view of 200 has 300 to travel, so a left edge 150 before the view's
    // gives 0.5. Content that fits reports 0 across and 1 up, matching the left and top rest
    // positions in CalculateOffset.
    n.x = cr.width > view.width ? (view.x - cr.x) / (cr.width - view.width) : 0;
    n.y = cr.height > view.height ? (view.y - cr.y) / (cr.height - view.height) : 1;
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    auto* c = content.Get();
    auto* v = View();
    if (!c || !v) return;
    Rect view = v->GetRect();
    Rect cr = RectIn(c, v);
    Vec2 d;
    // Inverts the formula in NormalizedPosition. An axis whose content fits keeps d at 0, and n
    // isn't clamped here.
    if (cr.width > view.width) d.x = (view.x - n.x * (cr.width - view.width)) - cr.x;
    if (cr.height > view.height) d.y = (view.y - n.y * (cr.height - view.height)) - cr.y;
    float k = v->LossyScale().x != 0 && c->Parent() ? v->LossyScale().x / c->Parent()->LossyScale().x : 1.0f;
    Vec3 p = c->LocalPosition();
    c->SetLocalPosition({p.x + d.x * k, p.y + d.y * k, p.z});
    velocity = {};
    onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace platform
