/*
 * Drives the hero of the idle battle: it walks in, then checks again and again for a monster to
 * strike or a buff to play. The check only picks a target and switches the state; the strike
 * itself is DoAtk, whose "hit" callback passes the blow to the target. Worn equipment is read from
 * EqSvr at setup and again on each change event, then shown through the animation controller.
 * UpdateData has to run before StartEntry, because it builds the states that the walk switches
 * between.
 */
#include "home/battle/MainPageBattleHero.h"

#include "battle/GameEffectMgr.h"
#include "battle/hero/HeroAnimationCtrl.h"
#include "data/model/EqData.h"
#include "data/svr/EqSvr.h"
#include "data/svr/LevelSvr.h"
#include "foundation/RandomUtil.h"
#include "foundation/SvrEvent.h"
#include "framework/TimeMgr.h"
#include "home/battle/MainPageBattleMgr.h"
#include "home/battle/MainPageBattleMonster.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {
constexpr float kEntryX = -1;
// Measured along local x. The hero stops at -1 and monsters are placed at 1, a distance of 2, so a
// new monster is in range at once.
constexpr float kAtkRange = 4;
constexpr float kBuffChance = 0.2f;
constexpr float kDressDelay = 0.1f;
}  // namespace

void MainPageBattleHero::Awake() { SvrEvent::EqChange.AddListener(this, &MainPageBattleHero::OnWearEqChange); }

void MainPageBattleHero::OnDestroy() { SvrEvent::EqChange.RemoveListener(this, &MainPageBattleHero::OnWearEqChange); }

// The base call builds the state machine. The role data may be null, as the manager passes it,
// since neither this class nor the base reads it.
void MainPageBattleHero::UpdateData(std::shared_ptr<MonsterRoleData> monsterRoleData, MainPageBattleMgr* mainPageBattleMgr1) {
    MainPageBattleRole::UpdateData(std::move(monsterRoleData), mainPageBattleMgr1);
    EqSvr& eq = EqSvr::instance();
    weaponData = eq.GetCurWearWeaponData();
    armorData = eq.GetCurWearArmorData();
    subWeaponData = eq.GetCurWearSubWeaponData();
    platform::Ref<MainPageBattleHero> self(this);
    // The closure holds a Ref instead of this, because the hero may be destroyed before the delay
    // ends. It reads the equipment fields when it fires, so a change made during the wait is shown
    // too.
    auto dress = [self] {
        if (MainPageBattleHero* h = self.Get()) h->PutOnWornEq();
    };
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(kDressDelay, dress);
    else
        StartWait(platform::Wait::ForSeconds(kDressDelay), dress);
}

void MainPageBattleHero::PutOnWornEq() {
    HeroAnimationCtrl* ctrl = heroAnimationCtrl.Get();
    if (!ctrl) return;
    ctrl->SetWeaponAppear(weaponData.get());
    ctrl->SetArmorAppear(armorData.get());
    ctrl->SetSubWeaponAppear(subWeaponData.get());
}

void MainPageBattleHero::StartEntry() {
    platform::Transform* t = GetTransform();
    // The manager adds no monster at 1-1 either, so the check loop is not started and the hero
    // just idles.
    if (LevelSvr::instance().GetCurChpaterId() == 1 && LevelSvr::instance().GetCurLevelId() == 1) {
        t->SetLocalPosition({kEntryX, t->LocalPosition().y, 0});
        PlayAnim(HeroAniName::idle1, true, nullptr);
        return;
    }
    Move(kEntryX, [this] { StartIntervalCheckAtk(); });
}

void MainPageBattleHero::PlayAnim(const std::string& animName, bool isLoop, Action complete) {
    if (HeroAnimationCtrl* ctrl = heroAnimationCtrl.Get()) ctrl->PlayAni(animName, isLoop, std::move(complete));
}

// Takes the first monster in list order that is in range, not the nearest. The distance is signed,
// so a monster to the left of the hero counts as in range.
void MainPageBattleHero::CheckAndDoAtk() {
    MainPageBattleMgr* mgr = mainPageBattleMgr.Get();
    if (!mgr) return;
    const float x = GetTransform()->LocalPosition().x;
    for (const auto& ref : mgr->monsterList) {
        MainPageBattleMonster* m = ref.Get();
        if (!m || m->GetTransform()->LocalPosition().x - x >= kAtkRange) continue;
        // Set before the switch, which does nothing if the hero is already attacking. The "hit"
        // callback reads the target when it fires, so a strike under way lands on the newly chosen
        // one.
        targetAtkRole = m;
        SwitchState(MainPageRoleStateEnum::Atk);
        return;
    }
    // A buff starts only from Idle, so it cannot cut off a strike or the walk.
    if (curState != MainPageRoleStateEnum::Idle) return;
    const std::string* picked = nullptr;
    // The rolls run in turn, each only if the one before failed. At 0.2 each, buff2 comes up 20%
    // of the time, buff1 16%, buff3 12.8%, and nothing 51.2%.
    if (RandomUtil::DoRand(kBuffChance)) picked = &HeroAniName::buff2;
    else if (RandomUtil::DoRand(kBuffChance)) picked = &HeroAniName::buff1;
    else if (RandomUtil::DoRand(kBuffChance)) picked = &HeroAniName::buff3;
    if (!picked) return;
    curPlaySkillAnimName = *picked;
    SwitchState(MainPageRoleStateEnum::Skill);
}

void MainPageBattleHero::HandleBeHit() {
    if (GameEffectMgr::instance) GameEffectMgr::instance->PlayBeHit1Effect(GetTransform()->Position() + platform::Vec3{0, 0.7f, 0});
}

void MainPageBattleHero::DoAtk(Action complete) {
    HeroAnimationCtrl* ctrl = heroAnimationCtrl.Get();
    if (!ctrl) return;
    ctrl->PlayAni(RandomUtil::RandomInList(heroAtkAnimNameList), false, std::move(complete));
    ctrl->callBack1.AddListener(this, "hit", [this] {
        if (MainPageBattleRole* target = targetAtkRole.Get()) target->Hit();
    });
}

AnimationListener* MainPageBattleHero::GetAnimListener() const { return heroAnimationCtrl.Get(); }

// Only the type of the changed piece is used; what is worn now is read afresh from EqSvr. The
// field is updated even without a controller, so that a later PutOnWornEq shows the right piece.
void MainPageBattleHero::OnWearEqChange(std::shared_ptr<EqData> eqData) {
    if (!eqData) return;
    HeroAnimationCtrl* ctrl = heroAnimationCtrl.Get();
    EqSvr& eq = EqSvr::instance();
    switch (eqData->eqType) {
        case EqType::Weapon:
            weaponData = eq.GetCurWearWeaponData();
            if (ctrl) ctrl->SetWeaponAppear(weaponData.get());
            break;
        case EqType::Armor:
            armorData = eq.GetCurWearArmorData();
            if (ctrl) ctrl->SetArmorAppear(armorData.get());
            break;
        case EqType::SubWeapon:
            subWeaponData = eq.GetCurWearSubWeaponData();
            if (ctrl) ctrl->SetSubWeaponAppear(subWeaponData.get());
            break;
        default: break;
    }
}

}  // namespace game
