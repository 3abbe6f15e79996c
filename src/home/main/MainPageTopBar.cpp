#include "home/main/MainPageTopBar.h"

#include "foundation/FixScreenUtil.h"
#include "framework/WindowMgr.h"

namespace game {

namespace {
// The top bar's row in world units: canvas units from the screen's top edge, a tall screen's
// bar sitting lower.
platform::Vec3 FallbackPoint(float x, float belowTop) {
    const float h = WindowMgr::instance ? WindowMgr::instance->GetViewPortHeight() : 0;
    const float d = FixScreenUtil::IsLongIphoneScreen() ? -static_cast<float>(FixScreenUtil::FIX_LONG_SCREEN_TOP_DIFF_HEIGHT) : 0;
    return {x, (h * 0.5f - belowTop + d) / 100.0f, 0};
}
}  // namespace

platform::Vec3 MainPageTopBar::GetHeadPos() const {
    const platform::Transform* t = settingBtn.Get();
    return t ? t->Position() : GetTransform()->Position();
}

platform::Vec3 MainPageTopBar::GetDiamondPos() const {
    const platform::Transform* t = diamondTransform.Get();
    return t ? t->Position() : GetTransform()->Position();
}

platform::Vec3 MainPageTopBar::GetHeadIconPos() {
    if (instance) return instance->GetHeadPos();
    return FallbackPoint(-3, 70);
}

platform::Vec3 MainPageTopBar::GetDiamondIconPos() {
    if (instance) return instance->GetDiamondPos();
    return FallbackPoint(2, 20);
}

}  // namespace game
