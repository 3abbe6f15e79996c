/*
 * Plays a monster of the idle battle on a bare skeleton, with its animation events coming from an
 * AnimationListener. The check loop switches to the attack state without measuring distance, and
 * DoAtk lands the blow from the "hit" event. Hits taken arrive through the base's Hit, which
 * counts them before HandleBeHit decides between effect, stagger and death. PlayAnim wipes the
 * listeners each time, so callbacks for an animation have to be added after it starts.
 */
#include "home/battle/MainPageBattleMonster.h"

#include "battle/GameEffectMgr.h"
#include "battle/monster/MonsterBase.h"
#include "battle/role/AnimationListener.h"
#include "framework/TimeMgr.h"
#include "home/battle/MainPageBattleHero.h"
#include "home/battle/MainPageBattleMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {
constexpr float kAnimSpeed = 1.2f;
constexpr int kDeadAfterHits = 4;  // the fifth hit kills
}  // namespace

void MainPageBattleMonster::Awake() {
    platform::GameObject* go = GetGameObject();
    skeAnim = go->GetComponentInChildren<platform::SkeletonAnimation>(true);
    animationListener = go->GetComponentInChildren<AnimationListener>(true);
}

void MainPageBattleMonster::UpdateData(std::shared_ptr<MonsterRoleData> monsterRoleData, MainPageBattleMgr* mainPageBattleMgr1) {
    // Copied before the move below, which leaves the parameter empty.
    monsterData = monsterRoleData;
    MainPageBattleRole::UpdateData(std::move(monsterRoleData), mainPageBattleMgr1);
}

// Call it after UpdateData: the loop switches states, and without the built state table a switch
// does nothing. The closure checks its Ref because the monster may be gone when the delay ends.
void MainPageBattleMonster::StartAction(float delayTime) {
    platform::Ref<MainPageBattleMonster> self(this);
    auto start = [self] {
        if (MainPageBattleMonster* m = self.Get()) m->StartIntervalCheckAtk();
    };
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(delayTime, start);
    else
        StartWait(platform::Wait::ForSeconds(delayTime), start);
}

void MainPageBattleMonster::PlayAnim(const std::string& animName, bool isLoop, Action complete) {
    AnimationListener* listener = animationListener.Get();
    // Drops the callbacks of the animation being replaced, so that an interrupted strike neither
    // hits nor completes later.
    if (listener) listener->ClearAllListener();
    platform::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske) return;
    ske->State().ClearTracks();
    ske->State().SetAnimation(0, animName, isLoop);
    if (!complete || !listener) return;
    listener->HookSkeleton();
    // Set only for plays with a completion, and it stays for those that follow. At 1.2 an
    // animation of 1.2 seconds takes 1 second.
    ske->timeScale = kAnimSpeed;
    listener->completeCallBack.AddListener(this, "complete", std::move(complete));
}

void MainPageBattleMonster::CheckAndDoAtk() {
    MainPageBattleMgr* mgr = mainPageBattleMgr.Get();
    // Without a hero the target is null: the attack still plays, and its "hit" event then does
    // nothing.
    targetAtkRole = mgr ? mgr->mainPageBattleHero.Get() : nullptr;
    SwitchState(MainPageRoleStateEnum::Atk);
}

void MainPageBattleMonster::DoAtk(Action complete) {
    // PlayAnim has to come before the "hit" listener is added, since it clears the listeners; the
    // other way round the strike would never land.
    PlayAnim(GetAtkAnimName(), false, std::move(complete));
    if (AnimationListener* listener = animationListener.Get())
        listener->callBack1.AddListener(this, "hit", [this] {
            if (MainPageBattleRole* target = targetAtkRole.Get()) target->Hit();
        });
}

void MainPageBattleMonster::HandleBeHit() {
    if (GameEffectMgr::instance) GameEffectMgr::instance->PlayBeHit2Effect(GetTransform()->Position() + platform::Vec3{0, 0.7f, 0});
    if (MainPageBattleMgr* mgr = mainPageBattleMgr.Get()) mgr->OnMonsterHit(this);
    // An attack under way is not broken off by a hit, and a dead monster does not stagger.
    if (curState != MainPageRoleStateEnum::Atk && curState != MainPageRoleStateEnum::Dead) SwitchState(MainPageRoleStateEnum::BeHit);
    // Hit has already raised the count: the fourth hit gives 4 > 4, which is false, and the fifth
    // gives 5 > 4. Outside an attack the last hit enters BeHit and then goes straight on to Dead.
    // Further hits ask for Dead again, which SwitchState ignores.
    if (hitTime > kDeadAfterHits) Die();
}

std::string MainPageBattleMonster::GetWalkAnimName() const { return MonsterAniName::walk; }
std::string MainPageBattleMonster::GetIdleAnimName() const { return MonsterAniName::idle; }
std::string MainPageBattleMonster::GetAtkAnimName() const { return MonsterAniName::atk; }
std::string MainPageBattleMonster::GetBtHitAnimName() const { return MonsterAniName::beHit; }
std::string MainPageBattleMonster::GetDieAnimName() const { return MonsterAniName::dead; }

void MainPageBattleMonster::Remove() {
    platform::GameObject* go = GetGameObject();
    // Keeps a second call from destroying an object that is already on its way out.
    if (go && !go->IsDestroying()) platform::Destroy(go);
}

}  // namespace game
