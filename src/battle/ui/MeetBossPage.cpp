/*
 * Holds the battle paused behind a short boss banner and gives control back when the banner has
 * gone. UpdateData pauses the game, starts the looping title and strip tweens, places the boss's
 * figure and books a delay. When the delay ends, FadeOutAndClose fades the images, and its
 * completion callback closes the page, runs the caller's action and resumes. Pause and Resume are
 * thus a pair split across two asynchronous steps. The template builder below wires the nodes that
 * these methods animate.
 */
#include "battle/ui/MeetBossPage.h"

#include "data/config/WindowPathConfig.h"
#include "framework/MainMgr.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/ResourceUtil.h"
#include "data/config/PrefabPathConfig.h"
#include "framework/TimeMgr.h"
#include "framework/UIUtil.h"
#include "framework/WindowMgr.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
// Without the application manager the time scale is set directly, so the banner still stops the
// game; Resume mirrors this.
void Pause() {
    if (MainMgr::instance) MainMgr::instance->PauseGame();
    else platform::Time::SetTimeScale(0);
}
void Resume() {
    if (MainMgr::instance) MainMgr::instance->ResumeGame();
    else platform::Time::SetTimeScale(1);
}
}  // namespace

void MeetBossPage::UpdateData(const std::string& bossIcon, Action complete1) {
    Pause();
    complete = std::move(complete1);
    if (auto* title = titleImgGameObj.Get()) {
        platform::Transform* t = title->GetTransform();
        // The title pulses between this scale and 1.3, taking 0.2 s each way, so the start scale
        // has to be exactly 1.
        t->SetLocalScale({1, 1, 1});
        platform::Tweens::Scale(t, 1.3f, 0.2f).SetLoops(-1, platform::LoopType::Yoyo);
    }
    InitBossSkeUi(bossIcon);
    if (auto* strip = middle.Get())
        platform::Tweens::LocalMove(strip, {-1925, -23, 0}, 0.75f).SetEase(platform::Ease::Linear).SetLoops(-1);
    // The figure starts fading at 0.8 s and is gone at 1.1 s, overlapping the page's own fade from
    // 1 s to 1.5 s.
    if (MonsterUI* figure = monsterUi.Get())
        if (platform::SkeletonAnimation* ske = figure->ske.Get())
            platform::Tweens::Fade(Ref<platform::IColored>(ske), 0, 0.3f).SetDelay(0.8f);
    // The game is paused, so the page keeps its own time on a timer that runs regardless.
    Ref<MeetBossPage> self(this);
    // Without a timer the page fades at once, since otherwise nothing would end the pause. The Ref
    // in the callback skips a page destroyed in the meantime.
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDoByTimerNoPause(kShowSeconds, [self] {
            if (self) self->FadeOutAndClose();
        });
    else
        FadeOutAndClose();
}

void MeetBossPage::InitBossSkeUi(const std::string& bossIcon) {
    TemplatePtr tmpl = ResourcesPrefabLoadMgr::instance
                           ? ResourcesPrefabLoadMgr::instance->LoadMonsterUIPrefab(bossIcon)
                           : ResourceUtil::Load<platform::TemplateAsset>(PrefabPathConfig::MONSTER_UI_PATH + bossIcon);
    // A missing template leaves monsterUi unset and the banner runs on without a figure.
    if (!tmpl) return;
    platform::GameObject* go = tmpl->Instantiate(GetTransform());
    MonsterUI* figure = go ? go->GetComponent<MonsterUI>() : nullptr;
    if (!figure) {
        if (go) platform::Destroy(go);
        return;
    }
    monsterUi = figure;
    platform::Transform* t = go->GetTransform();
    platform::Transform* mark = bossUIPosMarkPoint.Get();
    const platform::Vec3 markPos = mark ? mark->Position() : GetTransform()->Position();
    t->SetPosition(markPos);
    t->SetLocalScale({2, 2, 2});
    // The template's children are bg, band, marker and title, so index 2 puts the figure after the
    // band and before the title.
    t->SetSiblingIndex(2);
    // Shifts the figure so its centre point, not its root, lands on the marker: with the marker at
    // x 100 and the centre at 112, the root moves to 88. The scale must be set before this, as it
    // changes that offset.
    if (platform::GameObject* centre = figure->centerPoint.Get()) {
        const platform::Vec3 c = centre->GetTransform()->Position();
        t->SetPosition(t->Position() - (c - markPos));
    }
}

void MeetBossPage::FadeOutAndClose() {
    Ref<MeetBossPage> self(this);
    UIUtil::DoAllImgFade(GetGameObject(), 0, kFadeSeconds, [self] {
        if (!self) return;
        // The action is taken out of the page before Close, so running it no longer depends on the
        // page. It runs while the game is still paused; Resume comes last.
        Action done = std::move(self->complete);
        self->Close();
        if (done) done();
        Resume();
    });
}

namespace {

using platform::GameObject;
using platform::UiFactory;

REGISTER_WINDOW_TYPE(MeetBossPage, WindowPathConfig::MEET_BOSS_PAGE);

// A dark band across the screen with a sliding strip, the boss's figure on the marker at its
// left and the title "BOSS来袭" to its right. The whole screen takes presses while it shows.
void BuildTemplate(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.3f});
    GameObject* band = UiFactory::Node(&root, "band", {0, 60}, {750, 360});
    // Translucent: the figure is drawn with the battle, beneath the window canvas.
    UiFactory::AddImage(band, "", {0.25f, 0.05f, 0.05f, 0.5f});
    // Twice the screen's width, so the slide never shows its end.
    GameObject* strip = UiFactory::Node(band, "middle", {0, -23}, {3850, 40});
    UiFactory::AddImage(strip, "", {0.9f, 0.2f, 0.15f, 0.8f})->raycastTarget = false;
    auto* page = root.AddComponent<MeetBossPage>();
    page->middle = strip->GetTransform();
    GameObject* mark = UiFactory::Node(&root, "bossUIPosMarkPoint", {-170, 60}, {10, 10});
    page->bossUIPosMarkPoint = mark->GetTransform();
    GameObject* title = UiFactory::Node(&root, "titleImgGameObj", {170, 60}, {340, 150});
    UiFactory::AddImage(title, "", {0.95f, 0.75f, 0.2f, 1})->raycastTarget = false;
    UiFactory::AddText(UiFactory::FullScreen(title, "Text"), "BOSS来袭", 56, {0.45f, 0.05f, 0.05f, 1})->raycastTarget = false;
    page->titleImgGameObj = title;
}

REGISTER_TEMPLATE(WindowPathConfig::MEET_BOSS_PAGE, true, BuildTemplate);

}  // namespace
}  // namespace game
