/*
 * Dresses the hero model on the prepare page and fills in the battle value and sub-type icons from
 * the pieces EqSvr reports as worn. UpdateEq runs the four steps, and the property step has to
 * precede the battle value, because the text is computed from the roleStateValueMgr that step has
 * just initialised. The model and icon steps query EqSvr for themselves and use nothing from the
 * other steps.
 */
#include "home/equipment/HeroDisplayInPreparePage.h"

#include "battle/hero/HeroAnimationCtrl.h"
#include "data/config/GameConfig.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "data/svr/UserSvr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"

namespace game {

namespace {
constexpr float kFirstDressDelay = 0.1f;

// The worn pieces that have a view: one whose table row is missing adds nothing.
std::vector<std::shared_ptr<EqData>> WornList(const std::shared_ptr<WeaponData>& w, const std::shared_ptr<ArmorData>& a,
                                              const std::shared_ptr<SubWeaponData>& s) {
    std::vector<std::shared_ptr<EqData>> list;
    // The order is weapon, armour, sub-weapon, and null entries are dropped: a weapon and a
    // sub-weapon without armour give a list of two.
    for (std::shared_ptr<EqData> eq : {std::shared_ptr<EqData>(w), std::shared_ptr<EqData>(a), std::shared_ptr<EqData>(s)})
        if (eq) list.push_back(std::move(eq));
    return list;
}
}  // namespace

void HeroDisplayInPreparePage::Awake() {
    // The first dressing runs later, so the callback holds a Ref and does nothing if the component
    // is gone by then.
    platform::Ref<HeroDisplayInPreparePage> self(this);
    auto first = [self] {
        if (HeroDisplayInPreparePage* d = self.Get()) d->UpdateEq();
    };
    if (TimeMgr::instance) TimeMgr::instance->NextFrameDo(first);
    else StartWait(platform::Wait::ForSeconds(kFirstDressDelay), first);
}

void HeroDisplayInPreparePage::UpdateEq() {
    UpdateRoleStateValueMgr();
    UpdateHeroWearEqAppear();
    UpdateBattleValueText();
    UpdateSubTypeIcon();
}

void HeroDisplayInPreparePage::UpdateRoleStateValueMgr() {
    EqSvr& eq = EqSvr::instance();
    auto weapon = eq.GetCurWearWeaponData();
    auto armor = eq.GetCurWearArmorData();
    auto sub = eq.GetCurWearSubWeaponData();
    RolePropertyData property;
    // Without a row for the current level the property keeps its default values, apart from the
    // speed set below.
    if (auto row = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(UserSvr::instance().GetCurLevel()))
        property = ModelExpond::ToRolePropertyData(*row);
    // Set after the conversion, so the configured default speed replaces whatever the row
    // supplied.
    property.moveSpeed = GameConfig::heroDefaultMoveSpeed;
    const auto list = WornList(weapon, armor, sub);
    roleStateValueMgr->Init(nullptr, property, weapon ? weapon->weaponType : WeaponType::None,
                            armor ? armor->armorType : ArmorType::None, &list);
}

void HeroDisplayInPreparePage::UpdateHeroWearEqAppear() {
    HeroAnimationCtrl* ctrl = heroAnimationCtrl.Get();
    if (!ctrl) return;
    EqSvr& eq = EqSvr::instance();
    // An unworn slot passes null instead of being skipped, so the controller is told about all
    // three slots on each refresh.
    ctrl->SetWeaponAppear(eq.GetCurWearWeaponData().get());
    ctrl->SetArmorAppear(eq.GetCurWearArmorData().get());
    ctrl->SetSubWeaponAppear(eq.GetCurWearSubWeaponData().get());
}

void HeroDisplayInPreparePage::UpdateBattleValueText() {
    if (platform::Text* t = battleValueText.Get()) t->text = std::to_string(roleStateValueMgr->ComputedBattleValue());
}

void HeroDisplayInPreparePage::UpdateSubTypeIcon() {
    if (!TexMgr::instance) return;
    EqSvr& eq = EqSvr::instance();
    auto weapon = eq.GetCurWearWeaponData();
    auto armor = eq.GetCurWearArmorData();
    if (platform::Image* img = weaponTypeIconImg.Get(); img && weapon)
        img->sprite = TexMgr::instance->GetEqSubTypeIcon(static_cast<int>(EqType::Weapon), static_cast<int>(weapon->weaponType));
    if (platform::Image* img = armorTypeIconImg.Get(); img && armor)
        img->sprite = TexMgr::instance->GetEqSubTypeIcon(static_cast<int>(EqType::Armor), static_cast<int>(armor->armorType));
}

}  // namespace game
