/*
 * Takes a fixed height off the object's local y in Start, so a position set later would overwrite
 * the shift.
 */
#include "home/common/LongScreenTopUiFixer.h"

#include "foundation/FixScreenUtil.h"
#include "platform/scene/Transform.h"

namespace game {

void LongScreenTopUiFixer::Start() {
    if (!FixScreenUtil::IsLongIphoneScreen()) return;
    platform::Transform* t = GetTransform();
    const platform::Vec3 p = t->LocalPosition();
    t->SetLocalPosition({p.x, p.y - FixScreenUtil::FIX_LONG_SCREEN_TOP_DIFF_HEIGHT, 0});
}

}  // namespace game
