// The battle hero's template: body collider, skill controller and role on the root (tag "Hero",
// layer 9), the skeleton with its player in a child, and the centre marker.
#include "battle/hero/HeroAnimationCtrl.h"
#include "battle/hero/HeroCollider.h"
#include "battle/hero/HeroMain.h"
#include "battle/hero/HeroSkillCtrl.h"
#include "battle/RoleLayers.h"
#include "data/config/PrefabPathConfig.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {

constexpr int kHeroLayer = RoleLayers::kHero;
// The hero's root stands 0.3 above the monsters' road line (MonsterMgrBase::monsterInitY); only
// the drawing steps down onto it, so the hit boxes and every range stay where the balance has them.
constexpr float kDrawnGroundY = -0.3f;

const bool heroTemplateRegistered = platform::Templates::Register(PrefabPathConfig::HERO, [](platform::GameObject& root) {
    root.SetTag("Hero");
    root.SetLayer(kHeroLayer);
    auto* body = root.AddComponent<platform::BoxCollider2D>();
    body->size = {0.6f, 1.5f};
    body->offset = {0, 0.75f};
    root.AddComponent<HeroCollider>();
    root.AddComponent<HeroSkillCtrl>();

    platform::GameObject* skeleton = platform::GameObject::Create("skeleton", root.GetTransform());
    skeleton->SetLayer(kHeroLayer);
    skeleton->GetTransform()->SetLocalPosition({0, kDrawnGroundY, 0});
    auto* ske = skeleton->AddComponent<platform::SkeletonAnimation>();
    ske->SetSkeletonData(PrefabPathConfig::HERO_SKELETON);
    auto* aniCtrl = skeleton->AddComponent<HeroAnimationCtrl>();
    aniCtrl->skeAnim = platform::Ref<platform::SkeletonAnimation>(ske);

    platform::GameObject* centre = platform::GameObject::Create("centerPoint", root.GetTransform());
    centre->GetTransform()->SetLocalPosition({0, 0.75f, 0});

    auto* hero = root.AddComponent<HeroMain>();
    hero->centerPoint = centre;
    hero->aniCtrl = aniCtrl;
    hero->animListener = aniCtrl;
});

}  // namespace

}  // namespace game
