#pragma once
// Clips everything below its node to the node's rectangle, for drawing and for pointer rays.
// The node's own image is drawn unless showMaskGraphic is off.
#include "platform/scene/Component.h"

namespace platform {

class Mask : public Component {
public:
    Mask() {
        SetWantsUpdate(false);
        AddKind(kind::kMask);
    }
    bool showMaskGraphic = true;
};

}  // namespace platform
