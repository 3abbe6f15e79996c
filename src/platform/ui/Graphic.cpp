/*
 * Finds a graphic's rectangle and canvas through its node at each call, keeping no pointer to
 * either.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

RectTransform* Graphic::GetRectTransform() const { return GetGameObject()->GetRectTransform(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject()->GetComponentInParent<Canvas>(); }

}  // namespace platform
