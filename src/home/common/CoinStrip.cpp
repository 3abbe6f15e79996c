/*
 * Shows the player's coin total in a text. The change event is only a signal to redraw, and the
 * number is read from UserSvr each time.
 */
#include "home/common/CoinStrip.h"

#include "data/svr/UserSvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/SvrEvent.h"
#include "home/common/ResourceStripTemplate.h"
#include "platform/scene/Templates.h"

namespace game {

void CoinStrip::Awake() { SvrEvent::CoinChange.AddListener(this, &CoinStrip::UpdateData); }

// The event reports later changes only, so the first total is drawn here.
void CoinStrip::Start() { UpdateData(0); }

void CoinStrip::OnDestroy() { SvrEvent::CoinChange.RemoveListenersOf(this); }

void CoinStrip::UpdateData(int) {
    if (platform::Text* t = numText.Get()) t->text = ClassExpond::ConvertUnit(UserSvr::instance().GetCurCoin());
}

namespace {
REGISTER_TEMPLATE(CoinStrip::kTemplatePath, true, [](platform::GameObject& root) {
    root.AddComponent<CoinStrip>()->numText = BuildResourceStrip(root, "Texture/item_icon/coin");
});
}  // namespace
}  // namespace game
