/*
 * Raises the boss page and a health bar when a boss finds the hero, and passes presses of the
 * pause button on to Game::instance. Awake publishes the HUD through instance and subscribes to
 * BossFoundHero; OnDestroy undoes both. OnMeetBoss opens the page first, then clones a bar under
 * this node and hands it the monster.
 */
#include "battle/ui/GameUi.h"

#include "battle/Game.h"
#include "battle/level/LevelMgrBase.h"
#include "battle/monster/MonsterBase.h"
#include "battle/ui/BigMonsterBloodBelt.h"
#include "battle/ui/MeetBossPage.h"
#include "data/config/LevelConfig.h"
#include "data/model/RoleData.h"
#include "foundation/GameEvent.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {
// The first boss bar's place under the top groups, and the step down for each further bar.
constexpr float kBossBarY = 450;
constexpr float kBossBarStep = 86;
}  // namespace

void GameUi::Awake() {
    instance = this;
    GameEvent::BossFoundHero.AddListener(this, &GameUi::OnMeetBoss);
    if (platform::Button* b = pauseBtn.Get())
        b->onClick.AddListener([] {
            if (Game::instance) Game::instance->OnPauseBtnClick();
        }, this);
}

void GameUi::OnDestroy() {
    GameEvent::BossFoundHero.RemoveListenersOf(this);
    // Another HUD may have put itself in instance by now, so it is cleared only while it still
    // points here.
    if (instance == this) instance = nullptr;
}

void GameUi::OnMeetBoss(MonsterBase* monster) {
    if (!monster) return;
    LevelMgrBase* level = LevelMgrBase::instance;
    // Entrust stages get neither the page nor the bar.
    if (level && level->levelConfig && level->levelConfig->levelType == LevelType::Entrust) return;
    if (WindowMgr::instance)
        if (auto* page = WindowMgr::instance->Show<MeetBossPage>())
            page->UpdateData(monster->monsterData ? monster->monsterData->monsterIcon : "", {});
    ResourcesPrefabLoadMgr* prefabs = ResourcesPrefabLoadMgr::instance;
    auto tmpl = prefabs ? prefabs->GetMonsterBigBlood() : nullptr;
    if (!tmpl) return;
    // Each boss has its own bar; a later one goes under those still up.
    int shown = 0;
    // Counted before the clone is added, or the new bar would count itself. A bar being destroyed
    // can still be a child, so it is skipped. With two bars up, the third lands at 450 - 2 * 86 =
    // 278.
    for (int i = 0; i < GetTransform()->ChildCount(); ++i) {
        platform::GameObject* child = GetTransform()->GetChild(i)->GetGameObject();
        if (!child->IsDestroying() && child->GetComponent<BigMonsterBloodBelt>()) ++shown;
    }
    platform::GameObject* go = tmpl->Instantiate(GetTransform());
    auto* bar = go ? go->GetComponent<BigMonsterBloodBelt>() : nullptr;
    if (!bar) return;
    go->GetRectTransform()->SetAnchoredPosition({0, kBossBarY - kBossBarStep * static_cast<float>(shown)});
    bar->UpdateData(monster);
}

}  // namespace game
