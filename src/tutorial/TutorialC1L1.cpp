/*
 * Scripts the first battle in six steps: two at home, two in the battle and two after the win. A
 * step shows its panel and leaves a callback that hides it and starts the next, set off by a tap,
 * a button press, a scene switch, a monster in reach or the win. The battle is paused while the
 * callouts and the skill press wait for the player. The template builder at the end makes the
 * panels and fills the fields the steps read, so the two must change together.
 */
#include "tutorial/TutorialC1L1.h"

#include <cmath>

#include "battle/CameraMgr.h"
#include "battle/Game.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "battle/monster/MonsterBase.h"
#include "battle/ui/BattleBoard.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "battle/ui/BattleMpStrip.h"
#include "battle/ui/GameUi.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/TutorialSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "framework/AnalysisMgr.h"
#include "framework/MainMgr.h"
#include "home/main/MainPage.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/TutorialStepUtil.h"
#include "tutorial/TutorialTemplateKit.h"

namespace game {

using TutorialStep::Show;

namespace {

// Counts from zero, so skill 1 is index 0; the index must not be negative. Gives null without a
// board or such a button, and callers check for that.
BattleBoardSkillBtn* SkillBtn(int index) {
    BattleBoard* board = BattleBoard::instance;
    if (!board || index >= static_cast<int>(board->btnList.size())) return nullptr;
    return board->btnList[index].Get();
}

}  // namespace

// Turns points per second into seconds per point: 0.2 gives "5". Halves go to the even number in
// the default rounding mode, so 0.4 (2.5 s) gives "2". A speed of zero or less gives "0" and is
// never divided by.
std::string TutorialC1L1::MpSecondsText(float curMpRecoverSpeed) {
    if (curMpRecoverSpeed <= 0) return "0";
    return std::to_string(static_cast<long long>(std::nearbyint(1.0f / curMpRecoverSpeed)));
}

void TutorialC1L1::StartTutorial(int chapterId1, int stageId1) {
    TutorialBase::StartTutorial(chapterId1, stageId1);
    Step1();
}

void TutorialC1L1::Step1() {
    Report(&AnalysisMgr::TutorialNewerEvent2);
    Show(step1, true);
    BindFullScreenBtnClickAndShow([this] {
        Show(step1, false);
        Step2();
    });
}

void TutorialC1L1::Step2() {
    Report(&AnalysisMgr::TutorialNewerEvent3);
    platform::Button* copy = step2Btn.Get();
    // The player presses a copy laid over the real start button. It is moved before the finger is
    // shown, since the finger is placed from the copy's position.
    if (copy && MainPage::instance) copy->GetTransform()->SetPosition(MainPage::instance->GetStartBtnPos());
    Show(step2, true);
    if (copy) {
        TutorialMgr::instance().ShowBtnClickTipsLight(copy->GetTransform()->Position(), {0, 0, 0});
        copy->onClick.AddListener(
            [this] {
                // Removed on the first press, so a second one can't start the battle twice.
                // Removing a listener from inside its own call works because UiEvent raises a
                // snapshot, which keeps this lambda alive until it returns.
                step2Btn->onClick.RemoveListenersOf(this);
                TutorialMgr::instance().HideBtnClickTipsLight();
                if (MainPage::instance) MainPage::instance->ShowPrepareBattlePage(nullptr, true);
                else DebugLogUtil::LogError("TutorialC1L1: no home page to start the battle from");
                Show(step2, false);
                OnSceneSwitch([this](SceneEnum scene) {
                    // Other scenes leave the listener waiting; only the battle scene moves on.
                    if (scene == SceneEnum::Game) Step3();
                });
            },
            this);
    }
}

void TutorialC1L1::Step3() {
    // Dropped first, so entering a battle scene again can't run this step a second time.
    StopSceneSwitch();
    // Lost or left, the battle brings the player home to this stage's tutorial from the start.
    EndAtHomeUnlessWon();
    TutorialStep::Later(this, 0.1f, [this] {
        // Looked up only once the delay is over. If the hero or its state is missing, the step
        // logs and stops here, before anything is paused.
        HeroMain* hero = HeroMain::instance;
        if (!hero || !hero->roleStateValueMgr) {
            DebugLogUtil::LogError("TutorialC1L1: no hero in the battle");
            return;
        }
        // Stays off until step 4 switches it on again for the press it asks for.
        hero->SwitchSkillEnableById(1, false);
        Report(&AnalysisMgr::TutorialNewerEvent4);
        hero->roleStateValueMgr->curMp = 5;
        hero->roleStateValueMgr->curAdDefenceValue = 100000;
        Game::PauseGame();
        if (CameraMgr::instance) CameraMgr::instance->SetUiCameraPosToTopCamera();
        // The battle is paused by now, so the callouts go through the no-pause delay, after the
        // camera has been set.
        TutorialStep::LaterNoPause<TutorialC1L1>(this, 0, [](TutorialC1L1& t) { t.ShowStep3Callouts(); });
    });
}

// Lays each callout over the part of the battle screen it explains. Where GameUi, the board or the
// skill button is missing, the callouts that depend on it stay where the template put them.
void TutorialC1L1::ShowStep3Callouts() {
    Show(step3, true);
    if (GameUi* ui = GameUi::instance) {
        TutorialStep::MoveTo(step3Pause ? step3Pause->GetTransform() : nullptr, ui->pauseBtn.Get());
        TutorialStep::MoveTo(step3Time ? step3Time->GetTransform() : nullptr, ui->timeStrike.Get());
        TutorialStep::MoveTo(step3MonsterNum ? step3MonsterNum->GetTransform() : nullptr, ui->monsterStrike.Get());
    }
    if (BattleBoard* board = BattleBoard::instance; board && board->mpStrip)
        TutorialStep::MoveTo(step3Mp ? step3Mp->GetTransform() : nullptr, board->mpStrip->mpNumText.Get());
    if (BattleBoardSkillBtn* skill1 = SkillBtn(0))
        TutorialStep::MoveTo(step3SkillMp ? step3SkillMp->GetTransform() : nullptr, skill1->needMpText.Get());
    if (platform::Text* t = step3MonsterNumText.Get())
        t->text = LevelMgrBase::instance ? std::to_string(LevelMgrBase::instance->levelCurMonsterNum) : "0";
    if (platform::Text* t = step3MpText.Get()) {
        // The text is overwritten below, so the template's wording with its placeholders is kept
        // from the first showing; a second one would otherwise find nothing to fill in.
        if (mpFormat_.empty()) mpFormat_ = t->text;
        const HeroMain* hero = HeroMain::instance;
        const float speed = hero && hero->roleStateValueMgr ? hero->roleStateValueMgr->curMpRecoverSpeed : 0;
        // At a speed of 0.2, {0} becomes 5 and {1} becomes 1.
        t->text = Format(mpFormat_, {MpSecondsText(speed), "1"});
    }
    BindFullScreenBtnClickAndShow([this] {
        Show(step3, false);
        Game::ResumeGame();
        // The tap leaves the mask up, so it is taken away here for the fight to be seen.
        HideMask();
        reachCheck_ = true;
        // Checked at once, so a monster already in reach starts step 4 on this very tap. That is
        // why the panel, pause and mask are dealt with before it: step 4 sets its own.
        Update();
    });
}

// Idle until step 3's tap sets reachCheck_. The flag is cleared before Step4 is called, so the
// step runs once however long the monster stays in reach.
void TutorialC1L1::Update() {
    if (!reachCheck_) return;
    HeroMain* hero = HeroMain::instance;
    MonsterBase* monster = hero ? hero->GetMonsterInAtkDistance() : nullptr;
    if (!monster) return;
    reachCheck_ = false;
    Step4(monster);
}

// Needs a living hero: Update got the monster from one, so it isn't checked again here.
void TutorialC1L1::Step4(MonsterBase* monster) {
    HeroMain* hero = HeroMain::instance;
    ShowMask(0.7f);
    hero->SwitchSkillEnableById(1, true);
    Show(step4, true);
    Game::PauseGame();
    hero->CompleteAllSkillCd();
    if (CameraMgr::instance) CameraMgr::instance->SetUiCameraPosToTopCamera();
    // Hooked while the battle is still paused, so even a win by the very first cast reaches step
    // 5.
    TakeOverBattle([this] { Step5(); });
    // Stored before the call below, which reads the monster from this field.
    step4Monster_ = monster;
    RaiseAboveMask(true);
    TutorialStep::LaterNoPause<TutorialC1L1>(this, 0, [](TutorialC1L1& t) {
        BattleBoardSkillBtn* skill1 = SkillBtn(0);
        platform::Button* copy = t.step4SkillBtn.Get();
        if (!copy) return;
        if (skill1) {
            // The holder moves and the copy goes with it, so this has to come before the finger is
            // placed from the copy's position. Without the real button the copy stays at its
            // template place and can still be pressed.
            TutorialStep::MoveTo(t.step4SkillBtnGameobj ? t.step4SkillBtnGameobj->GetTransform() : nullptr, skill1->btn.Get());
            // The copy wears the real button's skill picture.
            auto* icon = copy->GetTransform()->Find("skillIconImg");
            platform::Image* img = icon ? icon->GetGameObject()->GetComponent<platform::Image>() : nullptr;
            if (img && skill1->skillIconImg) {
                img->sprite = skill1->skillIconImg->sprite;
                // An image without a sprite would draw as a plain coloured square, so it is shown
                // only when there is a picture.
                img->SetEnabled(img->sprite != nullptr);
            }
        }
        TutorialMgr::instance().ShowBtnClickTipsLight(copy->GetTransform()->Position(), {0, 0, 0});
        // Tagged with the tutorial as owner, which lets both the press and OnDestroy remove it
        // before the captured reference goes stale.
        copy->onClick.AddListener([&t] { t.OnStep4SkillBtnClick(); }, &t);
    });
}

// The listener goes first, so one press counts once. The battle is resumed before the skill is
// fired, so the cast happens in running time, and the hero and monster drop back to their own
// layers once the mask is gone.
void TutorialC1L1::OnStep4SkillBtnClick() {
    if (platform::Button* copy = step4SkillBtn.Get()) copy->onClick.RemoveListenersOf(this);
    TutorialMgr::instance().HideBtnClickTipsLight();
    HideMask();
    Game::ResumeGame();
    if (BattleBoard::instance) BattleBoard::instance->OnSkillBtnClick(1);
    RaiseAboveMask(false);
    Show(step4, false);
    Report(&AnalysisMgr::TutorialNewerEvent5);
}

// The hero and the monster of step 4 show above the mask while it waits for the press. The mask
// is a canvas of a later camera than the battle's world, so their skeletons sort across cameras.
void TutorialC1L1::RaiseAboveMask(bool raised) {
    constexpr int kAboveMaskOrder = 10;
    HeroMain* hero = HeroMain::instance;
    MonsterBase* monster = step4Monster_.Get();
    const char* layer = raised ? "WindowEffect" : "Game";
    RoleBase* roles[2] = {hero, monster};
    // Slot 0 is the hero and slot 1 the monster, in both arrays. Either may be missing, and the
    // other is still handled.
    for (size_t i = 0; i < lifted_.size(); ++i) {
        RoleBase* role = roles[i];
        if (role) {
            role->SetSortLayer(layer);
            if (raised) role->SetSkeLayer(10);
            else role->ResetSkeLayer();
        }
        Lifted& lift = lifted_[i];
        if (raised) {
            platform::SkeletonAnimation* ske = role ? role->GetSkeAnim() : nullptr;
            // Saves the order before it is overwritten. Raising twice in a row would save the
            // raised order as the original, so every raise must be followed by a lowering.
            lift = {ske, ske ? ske->sortingOrder : 0};
            if (ske) {
                ske->sortingOrder = kAboveMaskOrder;
                ske->sortAcrossCameras = true;
            }
        } else if (platform::SkeletonAnimation* ske = lift.skeleton.Get()) {
            ske->sortingOrder = lift.order;
            // Set to false outright, as no earlier value is kept for it, unlike the order.
            ske->sortAcrossCameras = false;
            lift = {};
        }
    }
}

// Entered from the win event. The chest falls after 1 s and the last panel follows 0.7 s after it
// lands, so at least 1.7 s pass between the win and step 6.
void TutorialC1L1::Step5() {
    TutorialStep::Later(this, 1, [this] {
        Report(&AnalysisMgr::TutorialNewerEvent6);
        DropChestThen([this] { Step6(); });
    });
}

void TutorialC1L1::Step6() {
    Show(step6, true);
    BindFullScreenBtnClickAndShow([this] {
        // The pass is recorded before going home, so the home entry already finds this stage done.
        // The tutorial also ends first, so it is no longer the running one on arrival.
        TutorialSvr::instance().RecordTutorialHasPass(chapterId, stageId);
        EndTutorial();
        if (MainMgr::instance) MainMgr::instance->GoHome(nullptr);
    });
}

// Covers a tutorial destroyed in the middle of a step: both button callbacks use this object and
// must not outlive it. The base then drops the scene and win listeners and any tap still awaited.
void TutorialC1L1::OnDestroy() {
    if (platform::Button* b = step2Btn.Get()) b->onClick.RemoveListenersOf(this);
    if (platform::Button* b = step4SkillBtn.Get()) b->onClick.RemoveListenersOf(this);
    TutorialBase::OnDestroy();
}

// ---- template --------------------------------------------------------------------------------

namespace {

using platform::GameObject;
using platform::UiFactory;
namespace Kit = TutorialKit;

// Builds one panel for each step that shows something and stores it in the field of the same name.
// Positions given to parts that the steps move, such as the step 4 holder, count only when the
// real control isn't found.
void BuildTutorialC1L1(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* t = root.AddComponent<TutorialC1L1>();

    GameObject* s1 = Kit::StepPanel(root, "step1");
    Kit::Caption(s1, "你好，勇者！我是你的向导小狐。\n先去打第一场仗吧！", {0, 120});
    t->step1 = s1;

    GameObject* s2 = Kit::StepPanel(root, "step2");
    // Dressed as the real button: its picture, and its label right of the crossed swords.
    platform::Button* start = Kit::CopyButton(s2, "step2Btn", {340, 120}, "", "Texture/home/start_btn");
    GameObject* label = UiFactory::Node(start->GetGameObject(), "label", {30, 4}, {240, 80});
    UiFactory::AddText(label, "开始战斗", 44, platform::Color::White())->raycastTarget = false;
    label->AddComponent<platform::Outline>()->effectColor = {0.45f, 0.2f, 0.05f, 0.9f};
    // Later siblings draw on top, and the label was added after the light, so the light is moved
    // to the end to stay above it.
    if (platform::Transform* light = start->GetTransform()->Find("light")) light->SetAsLastSibling();
    t->step2Btn = start;
    Kit::Caption(s2, "点击“开始战斗”，出发！", {0, -150});
    t->step2 = s2;

    GameObject* s3 = Kit::StepPanel(root, "step3");
    t->step3Pause = Kit::Callout(s3, "step3Pause", {96, 96}, "暂停");
    t->step3Time = Kit::Callout(s3, "step3Time", {200, 100}, "剩余时间");
    GameObject* monsters = Kit::Callout(s3, "step3MonsterNum", {180, 100}, "剩余怪物");
    GameObject* count = UiFactory::Node(monsters, "step3MonsterNumText", {0, -118}, {180, 56});
    // The "0" only holds the place; step 3 writes the level's monster count over it.
    t->step3MonsterNumText = UiFactory::AddText(count, "0", 40, {1, 0.92f, 0.45f, 1});
    t->step3MonsterNumText->raycastTarget = false;
    count->AddComponent<platform::Outline>()->effectColor = {0.11f, 0.09f, 0.13f, 0.9f};
    t->step3MonsterNum = monsters;
    t->step3Mp = Kit::Callout(s3, "step3Mp", {70, 56}, "法力");
    t->step3SkillMp = Kit::Callout(s3, "step3SkillMp", {60, 60});
    // Keep {0} and {1} when rewording: step 3 puts the seconds and the points there.
    platform::Text* mp = Kit::Caption(s3, "时间用完前打败所有怪物就能过关。\n法力每{0}秒恢复{1}点，\n技能角上的数字是它要花的法力。", {0, 120});
    mp->GetGameObject()->SetName("step3MpText");
    t->step3MpText = mp;
    t->step3 = s3;

    GameObject* s4 = Kit::StepPanel(root, "step4");
    GameObject* holder = UiFactory::Node(s4, "step4SkillBtnGameobj", {-230, -600}, {124, 124});
    platform::Button* skill = Kit::CopyButton(holder, "step4SkillBtn", {124, 124}, "", "Texture/ui/hud_skill_btn");
    // Step 4 finds this node by its name, so renaming it here would leave the copy without a
    // picture.
    platform::Image* icon = UiFactory::AddImage(UiFactory::Node(skill->GetGameObject(), "skillIconImg", {0, 0}, {92, 92}));
    icon->raycastTarget = false;
    // Off until step 4 has a sprite to give it.
    icon->SetEnabled(false);
    // The lit frame stays over the picture.
    if (platform::Transform* light = skill->GetTransform()->Find("light")) light->SetAsLastSibling();
    t->step4SkillBtn = skill;
    t->step4SkillBtnGameobj = holder;
    Kit::Caption(s4, "怪物来了！\n点击技能按钮，放出技能！", {0, 120});
    t->step4 = s4;

    // Step 5 has no panel, as it only waits for the chest.
    GameObject* s6 = Kit::StepPanel(root, "step6");
    Kit::Caption(s6, "打得漂亮！宝箱里的东西归你了。\n我们回家看看吧！", {0, 120});
    t->step6 = s6;
}

REGISTER_TEMPLATE(TutorialC1L1::kPrefabPath, true, BuildTutorialC1L1);

}  // namespace
}  // namespace game
