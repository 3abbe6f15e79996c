/*
 * Runs the lesson as a chain of callbacks, each stage arming the next: a switch into the game
 * scene leads to a delayed battle takeover, the win to a chest drop, and the chest to a page. A
 * press on the full-screen button over that page ends the lesson, goes home and records the pass.
 * The builder at the end makes the page and stores its objects in the component's fields, which
 * must be filled before the page is shown.
 */
#include "tutorial/TutorialC1L3.h"

#include "data/svr/TutorialSvr.h"
#include "framework/AnalysisMgr.h"
#include "framework/MainMgr.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialStepUtil.h"
#include "tutorial/TutorialTemplateKit.h"

namespace game {

void TutorialC1L3::StartTutorial(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    OnSceneSwitch([this](SceneEnum scene) {
        if (scene == SceneEnum::Game) OnBattleScene();
    });
    Report(&AnalysisMgr::TutorialNewerEvent11);
}

void TutorialC1L3::OnBattleScene() {
    // Only the first battle is handled: the subscription goes before the takeover is scheduled, so
    // a later switch into the game scene cannot start a second one.
    StopSceneSwitch();
    Report(&AnalysisMgr::TutorialNewerEvent12);
    EndAtHomeUnlessWon();
    TutorialStep::Later(this, 0.1f, [this] { TakeOverBattle([this] { OnGameWin(); }); });
}

void TutorialC1L3::OnGameWin() {
    TutorialStep::Later(this, 1, [this] { DropChestThen([this] { ShowGetSubWeaponPage(); }); });
}

void TutorialC1L3::ShowGetSubWeaponPage() {
    TutorialStep::Show(getSubWeaponPage, true);
    Report(&AnalysisMgr::TutorialNewerEvent13);
    ShowMask(0.7f);
    BindFullScreenBtnClickAndShow([this] {
        // Copied first, so the calls after EndTutorial use no field of this object.
        const int chapter = chapterId, stage = stageId;
        EndTutorial();
        if (MainMgr::instance) MainMgr::instance->GoHome(nullptr);
        TutorialSvr::instance().RecordTutorialHasPass(chapter, stage);
    });
}

// ---- template --------------------------------------------------------------------------------

namespace {

using platform::GameObject;
using platform::UiFactory;
namespace Kit = TutorialKit;

void BuildTutorialC1L3(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* t = root.AddComponent<TutorialC1L3>();

    GameObject* page = Kit::StepPanel(root, "getSubWeaponPage");
    GameObject* card = UiFactory::Node(page, "card", {0, 60}, {420, 460});
    // The card's own graphics give up raycasts, so a press on them is left for the full-screen
    // button.
    UiFactory::AddPanel(card, {0.96f, 0.9f, 0.76f, 1})->raycastTarget = false;
    GameObject* title = UiFactory::Node(card, "title", {0, 180}, {380, 60});
    UiFactory::AddText(title, "获得副武器", 40, {0.35f, 0.22f, 0.1f, 1})->raycastTarget = false;
    // Its centre is 170 below the title's, and the half-heights of 30 and 110 leave a gap of 30
    // between them.
    GameObject* bottom = UiFactory::Node(card, "bottom", {0, 10}, {220, 220});
    UiFactory::AddImage(bottom, "Texture/eq_item_bottom/R")->raycastTarget = false;
    Kit::Callout(bottom, "light", {248, 248});
    GameObject* picture = UiFactory::Node(bottom, "subWeaponImg", {0, 8}, {180, 180});
    platform::Image* img = UiFactory::AddImage(picture, "Texture/eq_icon/eq_25001");
    img->preserveAspect = true;
    img->raycastTarget = false;
    t->subWeaponImg = img;
    GameObject* name = UiFactory::Node(card, "name", {0, -160}, {380, 50});
    UiFactory::AddText(name, "新兵药囊", 34, {0.35f, 0.22f, 0.1f, 1})->raycastTarget = false;
    Kit::Caption(page, "宝箱里是一件副武器！\n下一关出发前记得穿上它。", {0, -350});
    t->getSubWeaponPage = page;
}

REGISTER_TEMPLATE(TutorialC1L3::kPrefabPath, true, BuildTutorialC1L3);

}  // namespace
}  // namespace game
