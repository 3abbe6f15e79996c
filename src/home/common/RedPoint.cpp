/*
 * Shows or hides a dot image for one RedPointPos, driven by the service's check and two events it
 * listens to from Start to OnDestroy. Only the child image is switched, so the component on the
 * root stays active and keeps listening.
 */
#include "home/common/RedPoint.h"

#include "data/svr/RedPointSvr.h"
#include "foundation/SvrEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

void RedPoint::Start() {
    SvrEvent::RedPointClearEvent.AddListener(this, &RedPoint::OnRedPointClear);
    SvrEvent::RedPointShowEvent.AddListener(this, &RedPoint::OnRedPointShow);
    ShowWhenServiceSays();
}

void RedPoint::OnDestroy() {
    SvrEvent::RedPointClearEvent.RemoveListenersOf(this);
    SvrEvent::RedPointShowEvent.RemoveListenersOf(this);
}

RedPoint* RedPoint::AddTo(platform::GameObject* holder, RedPointPos pos, platform::Vec2 at) {
    // A missing holder or a failed template gives null, so callers must test the result before
    // using it.
    if (!holder) return nullptr;
    platform::GameObject* go = platform::Templates::Instantiate(kTemplatePath, holder->GetTransform());
    if (!go) return nullptr;
    go->GetRectTransform()->SetAnchoredPosition(at);
    auto* point = go->GetComponent<RedPoint>();
    // Must be set before Start, which asks the service about this position; until then it holds
    // the default, EntrustEnter.
    point->redPointPos = pos;
    return point;
}

void RedPoint::OnRedPointClear(RedPointPos pos) {
    if (pos != redPointPos) return;
    if (platform::Image* dot = redPointImg.Get()) dot->GetGameObject()->SetActive(false);
}

// The event's position is ignored: any show event makes the dot ask again about its own.
void RedPoint::OnRedPointShow(RedPointPos) { ShowWhenServiceSays(); }

void RedPoint::ShowWhenServiceSays() {
    if (!RedPointSvr::instance().CheckIsShowRedPoint(redPointPos)) return;
    if (platform::Image* dot = redPointImg.Get()) dot->GetGameObject()->SetActive(true);
}

namespace {
// A small dot, hidden until the service asks for it; the holder sets the position.
REGISTER_TEMPLATE(RedPoint::kTemplatePath, true, [](platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({32, 32});
    auto* point = root.AddComponent<RedPoint>();
    platform::GameObject* dot = UiFactory::FullScreen(&root, "redPointImg");
    point->redPointImg = UiFactory::AddImage(dot, "Texture/widgets/red_point");
    point->redPointImg->raycastTarget = false;
    // Only the child is off; the root must stay active for Start to run.
    dot->SetActive(false);
});
}  // namespace
}  // namespace game
