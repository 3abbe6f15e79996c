#pragma once
// A viewport onto larger content that the pointer drags (and the mouse wheel scrolls).
// The content stays inside the viewport edges (clamped), or springs back to them (elastic);
// a released drag keeps its speed and slows down.
#include "platform/core/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this node
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 30;
    Vec2 velocity;
    UiEvent<Vec2> onValueChanged;

    // 0 is the left / bottom end, 1 the right / top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, NormalizedPosition().y}); }
    void StopMovement() { velocity = {}; }
    bool Dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // How far the content must move to sit inside the viewport, in content-parent units.
    Vec2 CalculateOffset(Vec2 delta) const;
    void MoveContent(Vec2 delta);
    float CanvasScale() const;

    bool dragging_ = false;
    Vec2 lastContentPos_;
};

}  // namespace platform
