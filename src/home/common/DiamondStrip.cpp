/*
 * Keeps one text on the player's diamond total from UserSvr: filled in Start, read again on each
 * change event.
 */
#include "home/common/DiamondStrip.h"

#include "data/svr/UserSvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/SvrEvent.h"
#include "home/common/ResourceStripTemplate.h"
#include "platform/scene/Templates.h"

namespace game {

void DiamondStrip::Awake() { SvrEvent::DIamondChange.AddListener(this, &DiamondStrip::OnDiamondChange); }

void DiamondStrip::Start() { UpdateData(UserSvr::instance().GetCurDiamond()); }

// The event outlives the strip, so the listener added in Awake is taken off when the strip goes.
void DiamondStrip::OnDestroy() { SvrEvent::DIamondChange.RemoveListenersOf(this); }

void DiamondStrip::UpdateData(int num) {
    if (platform::Text* t = numText.Get()) t->text = ClassExpond::ConvertUnit(num);
}

// Reading the total again keeps the text right whatever amount the event carries.
void DiamondStrip::OnDiamondChange(int) { UpdateData(UserSvr::instance().GetCurDiamond()); }

namespace {
REGISTER_TEMPLATE(DiamondStrip::kTemplatePath, true, [](platform::GameObject& root) {
    root.AddComponent<DiamondStrip>()->numText = BuildResourceStrip(root, "Texture/item_icon/diamond");
});
}  // namespace
}  // namespace game
