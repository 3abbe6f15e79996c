#pragma once
// Something a canvas draws: a colour, and whether it takes pointer rays.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component, public IColored {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) this node.
    Canvas* GetCanvas() const;

protected:
    Graphic() {
        SetWantsUpdate(false);
        AddKind(kind::kGraphic);
    }
};

}  // namespace platform
