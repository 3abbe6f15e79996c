/*
 * Announces the player's current chapter on a full-screen page that fades in and leaves on a tap.
 * Start binds the mask button, fills the texts and starts two fades, one on the body's group alpha
 * and one on the mask's colour. A tap runs both towards clear, and the page closes when the mask's
 * fade completes. The tween callbacks hold weak-style references and test them, so they do nothing
 * once their object is gone.
 */
#include "battle/ui/ChapterChangeWindow.h"

#include "data/config/LevelConfigMgr.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/LevelSvr.h"
#include "foundation/StringFormat.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
// The button and the tinted image sit on the same object. The result is empty without a button,
// and callers test it before use.
Ref<platform::IColored> MaskImage(platform::Button* btn) {
    if (!btn) return {};
    return Ref<platform::IColored>(btn->GetGameObject()->GetComponent<platform::Image>());
}
}  // namespace

void ChapterChangeWindow::Start() {
    if (auto* b = maskBtn.Get()) b->onClick.AddListener([this] { OnCloseBtnClick(); }, this);
    UpdateData();
    // The start values are set before the tweens begin: the body is invisible and the mask fully
    // black. The mask then eases from alpha 1 down to kMaskAlpha, so the scene behind shows
    // through while the text appears.
    if (auto* g = bodyCanvasGroup.Get()) g->alpha = 0;
    Ref<platform::IColored> mask = MaskImage(maskBtn.Get());
    if (mask) mask->SetColor({0, 0, 0, 1});
    FadeBody(1, kFadeInSeconds);
    if (mask) platform::Tweens::Tint(mask, {0, 0, 0, kMaskAlpha}, kFadeInSeconds);
}

void ChapterChangeWindow::RemoveEvent() {
    if (auto* b = maskBtn.Get()) b->onClick.RemoveListenersOf(this);
}

void ChapterChangeWindow::UpdateData() {
    chapterConfig = LevelConfigMgr::instance().GetChapterConfigById(LevelSvr::instance().GetCurChpaterId());
    if (!chapterConfig) return;
    if (auto* t = chapterNumText.Get()) t->text = Format("第{0}章", {std::to_string(chapterConfig->chapterId)});
    if (auto* t = chapterNameText.Get()) t->text = chapterConfig->chapterName;
}

void ChapterChangeWindow::OnCloseBtnClick() {
    // The fade-out lasts 2 s and the button still takes presses, so later taps must not start it
    // again.
    if (closing_) return;
    closing_ = true;
    FadeBody(0, kBodyFadeOutSeconds);
    Ref<ChapterChangeWindow> self(this);
    Ref<platform::IColored> mask = MaskImage(maskBtn.Get());
    // Nothing to fade means no completion callback to wait for, so the page closes right away.
    if (!mask) {
        Close();
        return;
    }
    // Close hangs on the mask because its fade is the longer one: 2 s against 1 s for the body.
    platform::Tweens::Tint(mask, {0, 0, 0, 0}, kMaskFadeOutSeconds).OnComplete([self] {
        if (self) self->Close();
    });
}

void ChapterChangeWindow::FadeBody(float alpha, float duration) {
    platform::CanvasGroup* g = bodyCanvasGroup.Get();
    if (!g) return;
    Ref<platform::CanvasGroup> group(g);
    // A tap during the fade-in would otherwise leave two tweens writing the same alpha. The new
    // one starts from the alpha reached so far, as its getter reads the live value.
    platform::TweenManager::Kill(g);
    platform::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                         [group](float a) {
                             if (group) group->alpha = a;
                         },
                         alpha, duration)
        .SetTarget(g);
}

namespace {

using platform::GameObject;
using platform::UiFactory;

REGISTER_WINDOW_TYPE(ChapterChangeWindow, WindowPathConfig::CHAPTER_CHANGE_WINDOW);

// The mask is the full-screen button; the body (chapter number over the chapter name between
// two rules) lets presses through to it.
void BuildTemplate(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* w = root.AddComponent<ChapterChangeWindow>();
    GameObject* mask = UiFactory::FullScreen(&root, "maskBtn");
    UiFactory::AddImage(mask, "", {0, 0, 0, 1});
    w->maskBtn = mask->AddComponent<platform::Button>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 80}, {750, 400});
    w->bodyCanvasGroup = body->AddComponent<platform::CanvasGroup>();
    // Without this the body would take taps meant for the mask button behind it.
    w->bodyCanvasGroup->blocksRaycasts = false;
    const platform::Color gold{0.98f, 0.85f, 0.45f, 1};
    UiFactory::AddImage(UiFactory::Node(body, "topLine", {0, 150}, {520, 6}), "", gold)->raycastTarget = false;
    w->chapterNumText = UiFactory::AddText(UiFactory::Node(body, "chapterNumText", {0, 70}, {600, 100}), "", 72, gold);
    w->chapterNameText = UiFactory::AddText(UiFactory::Node(body, "chapterNameText", {0, -50}, {640, 90}), "", 52,
                                            platform::Color::White());
    UiFactory::AddImage(UiFactory::Node(body, "bottomLine", {0, -130}, {520, 6}), "", gold)->raycastTarget = false;
    UiFactory::AddText(UiFactory::Node(body, "tipText", {0, -480}, {600, 60}), "点击任意处继续", 30,
                       {1, 1, 1, 0.7f})->raycastTarget = false;
}

REGISTER_TEMPLATE(WindowPathConfig::CHAPTER_CHANGE_WINDOW, true, BuildTemplate);

}  // namespace
}  // namespace game
