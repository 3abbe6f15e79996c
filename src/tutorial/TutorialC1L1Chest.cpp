/*
 * Hops a chest sprite in place, tells the caller when it lands and removes it a second later.
 */
#include "tutorial/TutorialC1L1Chest.h"

#include "data/config/PrefabPathConfig.h"
#include "framework/DelayUtil.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"

namespace game {

void TutorialC1L1Chest::Drop(platform::Vec3 pos, std::function<void()> complete) {
    platform::Transform* t = GetTransform();
    t->SetPosition(pos);
    // The tween and the delay can outlive the chest, so both check this reference. If the chest is
    // gone before landing, complete is not called.
    platform::Ref<TutorialC1L1Chest> self(this);
    // The jump ends at the position it starts from, so the chest comes down where it was put.
    platform::TweenHandle tween = platform::Tweens::Jump(t, pos, 4, 1, 1).SetTarget(GetGameObject());
    tween.OnComplete([self, complete = std::move(complete)] {
        if (!self) return;
        DelayUtil::DelayToDo(self.Get(), 1, [self] {
            if (self) platform::Destroy(self->GetGameObject());
        });
        if (complete) complete();
    });
}

namespace {

REGISTER_TEMPLATE(PrefabPathConfig::TUTORIAL_C1_L1_Chest, false, [](platform::GameObject& root) {
    auto* r = root.AddComponent<platform::SpriteRenderer>();
    r->sprite = platform::Resources::LoadSprite("Texture/item_icon/chest_newbie");
    r->sortingLayerName = "Game";
    r->sortingOrder = 50;
    root.AddComponent<TutorialC1L1Chest>();
});

}  // namespace
}  // namespace game
