#pragma once
// The battle-prepare page: the stage about to be played (title, goal, the announced monsters),
// the hero as equipped, the equipment board that wears a piece on a click, the weapon-versus-
// armour restraint hint of both sides, start and back. Its display scene (`gameScene`, a world
// object of its own) holds the hero and monster models and is shown and hidden with the page.
// The level comes from LevelSvr::curLevelConfig, read at every initialisation.
#include <memory>
#include <vector>

#include "data/config/LevelConfig.h"
#include "data/model/EqData.h"
#include "data/model/RoleData.h"
#include "foundation/Event.h"
#include "home/main/IShowAndHide.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class EqDisplayBoardForBattlePrepare;
class EqUiItem;
class HeroDisplayInPreparePage;
class PrepareBattleMonsterDisplay;

// Results of the two restraint checks.
struct RestraintCheck {
    static constexpr int Invalid = 0;
    static constexpr int Restrains = 1;   // the attacker's weapon beats the defender's armour
    static constexpr int Restrained = 2;  // the attacker's weapon is weakened
    static constexpr int None = 3;
};

class BattlePreparePageMain : public platform::Component, public IShowAndHide {
public:
    static constexpr const char* kTemplatePath = "Prefab/BattlePrepare/BattlePreparePageMain";
    static inline BattlePreparePageMain* instance = nullptr;
    static inline Event<> showBattlePreparePageEvent;

    template <class T>
    using Ref = platform::Ref<T>;

    std::vector<Ref<PrepareBattleMonsterDisplay>> monsterDisplayList;
    Ref<platform::Button> startBtn, backBtn, infoBtn;
    Ref<platform::Text> levelText;
    Ref<HeroDisplayInPreparePage> heroDisplayInPreparePage;
    Ref<EqDisplayBoardForBattlePrepare> eqDisplayBoard;
    Ref<platform::GameObject> gameScene;
    Ref<platform::Image> goalTimeImg, goalMonsterImg;
    Ref<platform::Text> goalText;
    Ref<platform::Button> suppressLeftBtn, suppressRightBtn, suppressLeftBottomBtn, suppressRightBottomBtn, clickToCloseBtn;
    Ref<platform::GameObject> leftDetail, rightDetail;
    Ref<platform::GameObject> leftWeaponRestraint, leftArmorRestraint, rightWeaponRestraint, rightArmorRestraint;
    Ref<platform::Image> leftDetailHeroWeaponSubTypeImg, leftDetailHeroArmorSubTypeImg, leftDetailMonsterWeaponSubTypeImg,
        leftDetailMonsterArmorSubTypeImg, rightDetailHeroWeaponSubTypeImg, rightDetailHeroArmorSubTypeImg,
        rightDetailMonsterWeaponSubTypeImg, rightDetailMonsterArmorSubTypeImg;

    std::shared_ptr<LevelConfig> levelConfig;
    std::vector<std::shared_ptr<MonsterRoleData>> monsterDataList;
    std::shared_ptr<WeaponData> heroWeaponData;
    std::shared_ptr<ArmorData> heroArmorData;
    bool hasInit = false;
    bool startBtnHasClick = false;

    BattlePreparePageMain() { SetWantsUpdate(false); }

    void Show() override;
    void Hide() override;
    void Init();
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData);

    // RestraintCheck values, against the first display monster; None without one.
    int CheckHeroWeaponRestraint() const;
    int CheckMonsterWeaponRestraint() const;
    // A suppress factor as a RestraintCheck value, by exact single-precision equality.
    static int ClassifySuppressValue(float value);

    void ShowTopBarRestraintImg();
    void UpdateLeftSuppressBtnHasRestraint();
    void UpdateRightSuppressBtnHasRestraint();

    void OnStartBtnClick();
    // A stage whose battle would load a record that breaks a table rule is not entered: a toast,
    // and a headless run stops with exit code 5. True when it was refused.
    static bool RefuseBrokenStage(const LevelConfig* level);
    void OnBackBtnClick();
    void OnInfoBtnClick();
    void OnClickLeftSuppressBtnHasRestraint();
    void OnClickRightSuppressBtnHasRestraint();
    void OnClickCloseRestraintDetail();

    // For the tutorials.
    EqUiItem* GetNewerArmorEqUiItemForTutorial();
    EqUiItem* GetNewerSubWeaponEqUiItemForTutorial();
    EqUiItem* GetFirstQuickWeaponForTutorial();
    PrepareBattleMonsterDisplay* GetFirstMonsterDisplayForTutorial();
    void ClickEqUiItemForTutorial(EqUiItem* eqUiItem);
    void HideBackBtnForTutorial();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void InitBoard();
    void UpdateMonsterDisplays();
    void UpdateTitleAndGoal();
    const MonsterRoleData* FirstMonster() const;
};

}  // namespace game
