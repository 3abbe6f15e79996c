#pragma once
// The idle battle on the home page's main tab: the hero fighting an endless row of monsters,
// purely for show (no damage, nothing granted, nothing saved). Its template is
// MainPageBattleMgr::kTemplatePath; the main page places the copy at the scene's root (not under a
// page that it deactivates: hidden, the battle runs on out of view) and shows and hides it.
#include <memory>
#include <string>
#include <vector>

#include "home/main/IShowAndHide.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace game {

class MainPageBattleHero;
class MainPageBattleMonster;
struct MonsterRoleData;

class MainPageBattleMgr : public platform::Component, public IShowAndHide {
public:
    static inline const std::string kTemplatePath = "Prefab/MainPageBattle/MainPageBattle";
    // Where Hide puts the battle, out of view.
    static constexpr platform::Vec3 kHiddenPos{10, 10, 10};

    static inline MainPageBattleMgr* instance = nullptr;

    platform::Ref<MainPageBattleHero> mainPageBattleHero;
    std::vector<platform::Ref<MainPageBattleMonster>> monsterList;
    bool isPause = false;
    int monsterCount = 0;

    void Show() override;
    void Hide() override;
    void Init();
    void AddOneMonster();
    // Null, with a warning, when not even the default monster's template can be built: that
    // monster is skipped and not counted.
    MainPageBattleMonster* CreateMonster(std::shared_ptr<MonsterRoleData> monsterRoleData);
    void OnMonsterHit(MainPageBattleMonster* monster);
    void OnMonsterDie(MainPageBattleMonster* monster);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
