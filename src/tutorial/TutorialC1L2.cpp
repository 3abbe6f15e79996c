/*
 * Teaches stage 1-2 in two halves, one on the battle-prepare page and one in the battle. On the
 * page, a copy of the armour cell takes the press and passes it to the real cell, and the real
 * start button then leads to the battle. There the first hurt arms a check in Update, which opens
 * the skill prompt once the hero is no longer flying. The skill press and the win both finish
 * through EndOnce, where a shared flag lets only the first one through. The controls and hero
 * values listened to are remembered so that their listeners can be dropped at the end or on
 * destruction.
 */
#include "tutorial/TutorialC1L2.h"

#include "battle/CameraMgr.h"
#include "battle/Game.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "battle/ui/BattleBoard.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/TutorialSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AnalysisMgr.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialStepUtil.h"
#include "tutorial/TutorialTemplateKit.h"

namespace game {

using TutorialStep::Show;

void TutorialC1L2::StartTutorial(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    BattlePreparePageMain::showBattlePreparePageEvent.AddListener(this, &TutorialC1L2::OnShowBattlePreparePage);
}

// Runs once: it unsubscribes itself, so showing the page again does not repeat step 1.
void TutorialC1L2::OnShowBattlePreparePage() {
    Report(&AnalysisMgr::TutorialNewerEvent7);
    BattlePreparePageMain::showBattlePreparePageEvent.RemoveListener(this, &TutorialC1L2::OnShowBattlePreparePage);
    if (BattlePreparePageMain* page = BattlePreparePageMain::instance) page->HideBackBtnForTutorial();
    Step1();
}

void TutorialC1L2::Step1() {
    ShowMask(0.7f);
    // The page fills its board 0.1 s after it is shown.
    TutorialStep::Later(this, 0.1f, [this] {
        // The second wait brings the total to about 0.2 s, past the page's own 0.1 s fill; after
        // one wait alone the armour cell might not be there yet.
        TutorialStep::Later(this, 0.1f, [this] {
            BattlePreparePageMain* page = BattlePreparePageMain::instance;
            EqUiItem* real = page ? page->GetNewerArmorEqUiItemForTutorial() : nullptr;
            if (!real) {
                DebugLogUtil::LogError("TutorialC1L2: no newcomer armour on the battle-prepare page");
                return;
            }
            // Remembered so that the press on the copy goes to the very cell it was laid over.
            realArmorCell_ = real;
            Show(step1, true);
            if (EqUiItem* copy = armorEqUiItem.Get()) {
                TutorialStep::MoveTo(copy->GetTransform(), real);
                // Passing this as the handler brings the press on the copy to
                // HandleEqUiItemBeClick.
                copy->UpdateData(real->eqData, this);
                // Named after its field again, not after the piece, so a press finds it by path.
                copy->GetGameObject()->SetName("armorEqUiItem");
            }
        });
    });
}

void TutorialC1L2::HandleEqUiItemBeClick(std::shared_ptr<EqData> /*eqData*/, EqUiItem* /*eqUiItem*/) {
    HideMask();
    Show(step1, false);
    BattlePreparePageMain* page = BattlePreparePageMain::instance;
    if (!page) return;
    EqUiItem* real = realArmorCell_.Get();
    // The remembered cell may have gone since step 1, so the page is asked for it again.
    if (!real) real = page->GetNewerArmorEqUiItemForTutorial();
    page->ClickEqUiItemForTutorial(real);
    if (platform::Button* start = page->startBtn.Get()) {
        prepareStartBtn_ = start;
        // Added beside the button's own listeners: the page still starts the battle itself, and
        // the tutorial only learns of the press.
        start->onClick.AddListener([this] { OnPrepareStartBtnClick(); }, this);
    }
    Report(&AnalysisMgr::TutorialNewerEvent8);
}

void TutorialC1L2::OnPrepareStartBtnClick() {
    if (platform::Button* start = prepareStartBtn_.Get()) start->onClick.RemoveListenersOf(this);
    prepareStartBtn_.Reset();
    // Other scenes are passed over; the listener stays until the battle scene arrives and
    // OnBattleScene stops it.
    OnSceneSwitch([this](SceneEnum scene) {
        if (scene == SceneEnum::Game) OnBattleScene();
    });
}

void TutorialC1L2::OnBattleScene() {
    Report(&AnalysisMgr::TutorialNewerEvent9);
    StopSceneSwitch();
    // The normal win window follows; the tutorial only ends with it.
    if (LevelMgrBase* level = LevelMgrBase::instance)
        level->gameWinEvent.AddListener(this, &TutorialC1L2::OnGameWin);
    EndAtHomeUnlessWon();
    TutorialStep::Later(this, 0.1f, [this] {
        HeroMain* hero = HeroMain::instance;
        if (!hero || !hero->roleStateValueMgr) {
            DebugLogUtil::LogError("TutorialC1L2: no hero in the battle");
            return;
        }
        // Held weakly, so the tutorial does not keep the hero's values alive after the battle has
        // let go of them.
        heroStore_ = hero->roleStateValueMgr;
        hero->roleStateValueMgr->roleGetHurtEvent.AddListener(this, &TutorialC1L2::OnHeroGetHurt);
    });
}

// Only the first hurt counts. It drops its own listener and sets the counter to 0, which wakes the
// check in Update.
void TutorialC1L2::OnHeroGetHurt(float /*damage*/) {
    if (auto store = heroStore_.lock()) store->roleGetHurtEvent.RemoveListenersOf(this);
    heroStore_.reset();
    airCheckFrames_ = 0;
}

// The air check: from the frame after the first hurt, the first frame the hero is not flying.
void TutorialC1L2::Update() {
    if (airCheckFrames_ < 0) return;
    // With the counter at 0, the first frame only raises it to 1 and leaves; the next frame sees 1
    // and reads the hero's state for the first time.
    if (airCheckFrames_++ == 0) return;
    HeroMain* hero = HeroMain::instance;
    if (hero && hero->curState == HeroStateEnum::StrikeFly) return;
    // Switched off before step 3 so that the prompt opens once; if the hero is gone, the check
    // ends without a prompt.
    airCheckFrames_ = -1;
    if (hero) Step3();
}

void TutorialC1L2::Step3() {
    ShowMask(0.7f);
    Game::PauseGame();
    Show(step3, true);
    if (CameraMgr::instance) CameraMgr::instance->SetUiCameraPosToTopCamera();
    if (HeroMain::instance) HeroMain::instance->CompleteAllSkillCd();
    // The game is already paused here, so this wait has to be the kind that runs during a pause.
    TutorialStep::LaterNoPause<TutorialC1L2>(this, 0.01f, [](TutorialC1L2& t) {
        HeroMain* hero = HeroMain::instance;
        // Sets MP to 5 rather than adding 5, so a hero with 2 or with 9 has 5 afterwards.
        if (hero && hero->roleStateValueMgr) hero->roleStateValueMgr->curMp = 5;
        BattleBoard* board = BattleBoard::instance;
        // The list counts from 0 and the skill buttons from 1: index 1 is the button that
        // OnSkillBtnClick(2) presses later, and it needs at least two entries.
        BattleBoardSkillBtn* skill2 = board && board->btnList.size() > 1 ? board->btnList[1].Get() : nullptr;
        if (skill2) {
            TutorialStep::MoveTo(t.step3SkillBtnContainer ? t.step3SkillBtnContainer->GetTransform() : nullptr,
                                 skill2->btn.Get());
            if (platform::Image* img = t.step3SkillBtnImg.Get(); img && skill2->skillIconImg) {
                img->sprite = skill2->skillIconImg->sprite;
                // Without a sprite the picture stays off, so no blank square covers the button.
                img->SetEnabled(img->sprite != nullptr);
            }
        }
        if (platform::Button* copy = t.step3SkillBtn.Get())
            copy->onClick.AddListener([&t] { t.OnStep3SkillBtnClick(); }, &t);
    });
}

void TutorialC1L2::OnStep3SkillBtnClick() {
    if (platform::Button* copy = step3SkillBtn.Get()) copy->onClick.RemoveListenersOf(this);
    // The battle runs again before the skill button is pressed, so the press does not fall into
    // the pause.
    Game::ResumeGame();
    if (BattleBoard::instance) BattleBoard::instance->OnSkillBtnClick(2);
    // The pass is earned by the skill press, not by the win, so losing the battle afterwards does
    // not take it back.
    TutorialSvr::instance().RecordTutorialHasPass(chapterId, stageId);
    Report(&AnalysisMgr::TutorialNewerEvent10);
    EndOnce();
}

void TutorialC1L2::OnGameWin() {
    BattleWon();
    // Won before the prompt: the stage is behind the player, so no pass and no second run.
    EndOnce();
}

void TutorialC1L2::EndOnce() {
    if (tutorialHasEnd) return;
    // Set before the clean-up, so a call that arrives while the tutorial is ending turns back at
    // the check above.
    tutorialHasEnd = true;
    DropOwnListeners();
    EndTutorial();
}

// Called by EndOnce and again by OnDestroy, at whatever step the tutorial has reached, so each
// remembered object is checked before use.
void TutorialC1L2::DropOwnListeners() {
    BattlePreparePageMain::showBattlePreparePageEvent.RemoveListener(this, &TutorialC1L2::OnShowBattlePreparePage);
    if (platform::Button* start = prepareStartBtn_.Get()) start->onClick.RemoveListenersOf(this);
    if (platform::Button* copy = step3SkillBtn.Get()) copy->onClick.RemoveListenersOf(this);
    if (auto store = heroStore_.lock()) store->roleGetHurtEvent.RemoveListenersOf(this);
    heroStore_.reset();
    // Stops a pending air check, so a hurt just before the end cannot open the prompt afterwards.
    airCheckFrames_ = -1;
}

void TutorialC1L2::OnDestroy() {
    DropOwnListeners();
    TutorialBase::OnDestroy();
}

// ---- template --------------------------------------------------------------------------------

namespace {

using platform::GameObject;
using platform::UiFactory;
namespace Kit = TutorialKit;

void BuildTutorialC1L2(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* t = root.AddComponent<TutorialC1L2>();

    GameObject* s1 = Kit::StepPanel(root, "step1");
    Kit::Caption(s1, "新手护甲到手啦！\n点击它穿上，再去战斗。", {0, 330});
    if (GameObject* cell = platform::Templates::Instantiate(EqUiItem::kPrefabPath, s1->GetTransform())) {
        cell->SetName("armorEqUiItem");
        // A child of the cell, so the light moves along when step 1 lays the copy over the real
        // armour.
        Kit::Callout(cell, "light", {152, 152});
        t->armorEqUiItem = cell->GetComponent<EqUiItem>();
    }
    t->step1 = s1;

    GameObject* s3 = Kit::StepPanel(root, "step3");
    // Step 3 moves this holder over the real skill button, and the button and its picture follow
    // as its children.
    GameObject* holder = UiFactory::Node(s3, "step3SkillBtnContainer", {0, -600}, {124, 124});
    platform::Button* skill = Kit::CopyButton(holder, "step3SkillBtn", {124, 124}, "", "Texture/ui/hud_skill_btn");
    platform::Image* icon = UiFactory::AddImage(UiFactory::Node(skill->GetGameObject(), "step3SkillBtnImg", {0, 0}, {92, 92}));
    // The picture lies on top of the button and must let presses through to it.
    icon->raycastTarget = false;
    // Stays off until step 3 copies the real skill's icon into it.
    icon->SetEnabled(false);
    // The lit frame stays over the picture.
    if (platform::Transform* light = skill->GetTransform()->Find("light")) light->SetAsLastSibling();
    t->step3SkillBtn = skill;
    t->step3SkillBtnImg = icon;
    t->step3SkillBtnContainer = holder;
    Kit::Caption(s3, "被打中了！\n点击护甲技能，保护自己！", {0, 120});
    t->step3 = s3;
}

REGISTER_TEMPLATE(TutorialC1L2::kPrefabPath, true, BuildTutorialC1L2);

}  // namespace
}  // namespace game
