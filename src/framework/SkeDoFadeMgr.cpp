/*
 * Fades a coloured object by attaching a handler to a target; the handler lowers the alpha at each
 * Update and then destroys itself.
 */
#include "framework/SkeDoFadeMgr.h"

namespace game {

void SkeDoFadeHandler::UpdateData(platform::Ref<platform::IColored> ske1, std::function<void()> complete1) {
    ske = std::move(ske1);
    complete = std::move(complete1);
}

void SkeDoFadeHandler::Update() {
    // Keeps complete to a single run even if Update is called again before the destruction takes
    // effect.
    if (done_) return;
    platform::IColored* s = ske.Get();
    if (!s) {
        // The coloured object is gone, so the handler ends without running complete.
        done_ = true;
        platform::Destroy(this);
        return;
    }
    platform::Color c = s->GetColor();
    c.a -= 0.05f;
    s->SetColor(c);
    if (c.a <= 0) {
        done_ = true;
        if (complete) complete();
        platform::Destroy(this);
    }
}

void SkeDoFadeMgr::SkeDoFade(platform::GameObject* target, platform::Ref<platform::IColored> ske, std::function<void()> complete) {
    if (!target) return;
    auto* h = target->AddComponent<SkeDoFadeHandler>();
    h->UpdateData(std::move(ske), std::move(complete));
}

}  // namespace game
