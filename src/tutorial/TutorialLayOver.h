#pragma once
// Laying a tutorial's copy over the real control it stands for: the copy's centre goes to the
// control's centre and, for two UI nodes, the copy is scaled to the control's size. Both read
// world space, so it holds whichever canvas the control is on.
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tutorial/TutorialStepUtil.h"

namespace game::TutorialLayOver {

// The centre of a node: its rectangle's centre for a UI node, its position otherwise.
inline platform::Vec3 Centre(const platform::Transform* t) {
    if (const platform::RectTransform* rt = t->AsRect()) {
        platform::Vec3 c[4];
        rt->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, t->Position().z};
    }
    return t->Position();
}

inline void Over(platform::Transform* copy, const platform::Transform* real) {
    if (!copy || !real) return;
    TutorialStep::FollowCamera(copy);
    TutorialStep::FollowCamera(real);
    const platform::RectTransform* from = real->AsRect();
    platform::RectTransform* to = copy->AsRect();
    if (from && to) {
        platform::Vec3 a[4], b[4];
        from->GetWorldCorners(a);
        copy->SetLocalScale({1, 1, 1});
        to->GetWorldCorners(b);
        const float w = b[2].x - b[0].x, h = b[2].y - b[0].y;
        if (w > 0 && h > 0) copy->SetLocalScale({(a[2].x - a[0].x) / w, (a[2].y - a[0].y) / h, 1});
    }
    // The copy's pivot is its centre (the kit builds them so).
    const platform::Vec3 at = Centre(real);
    copy->SetPosition({at.x, at.y, copy->Position().z});
}

inline void Over(platform::GameObject* copy, const platform::Component* real) {
    if (copy && real) Over(copy->GetTransform(), real->GetTransform());
}

}  // namespace game::TutorialLayOver
