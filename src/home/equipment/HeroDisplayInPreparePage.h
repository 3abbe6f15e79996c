#pragma once
// The hero on the battle-prepare page: the model dressed in the worn pieces, the battle value
// the hero would start a battle with, and the worn weapon's and armour's sub-type icons.
#include <memory>

#include "data/model/RoleStateValueMgr.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class HeroAnimationCtrl;

class HeroDisplayInPreparePage : public platform::Component {
public:
    platform::Ref<HeroAnimationCtrl> heroAnimationCtrl;
    platform::Ref<platform::Text> battleValueText;
    platform::Ref<platform::Image> weaponTypeIconImg, armorTypeIconImg;
    std::unique_ptr<RoleStateValueMgr> roleStateValueMgr = std::make_unique<RoleStateValueMgr>();

    HeroDisplayInPreparePage() { SetWantsUpdate(false); }

    void UpdateEq();
    void UpdateRoleStateValueMgr();
    void UpdateHeroWearEqAppear();
    void UpdateBattleValueText();
    void UpdateSubTypeIcon();

protected:
    void Awake() override;
};

}  // namespace game
