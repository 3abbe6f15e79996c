/*
 * Plays the prologue as one timeline of fades, then hands over to whatever the caller wants next.
 * Init hides the whole story, queues the fades and, at the end of the queue, arms the full-screen
 * button. A tap then calls Close, and TransOut fades the root before it runs the completion given
 * to Init. RemoveEvent stops the timeline, so nothing is armed on a window that is leaving. The
 * second half builds the tree that these methods work on.
 */
#include "home/main/PlotWindow.h"

#include <string>

#include "data/config/WindowPathConfig.h"
#include "framework/AnalysisMgr.h"
#include "framework/UIUtil.h"
#include "framework/WindowMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
// Equal to the gap between the text steps at 4, 5.5 and 7 in Init, so one group is fully visible
// just as the next begins.
constexpr float kLineFade = 1.5f;
constexpr float kPictureFade = 1.0f;

// Fades to full alpha from whatever the graphic has now, so it shows nothing unless Init has set
// the alpha to 0 first.
platform::TweenHandle FadeIn(platform::Graphic* g, float duration) {
    return platform::Tweens::Fade(Ref<platform::IColored>(g), 1, duration);
}
}  // namespace

// Raw pointers for one immediate pass, with null where a Ref is empty; don't keep the result.
std::vector<platform::Text*> PlotWindow::Lines() const {
    return {first1Line.Get(), first2Line.Get(), first3Line.Get(), secondLine.Get(), thirdLine.Get(),
            fourthLine.Get(), fifthLine.Get(),  sixth1Line.Get(), sixth2Line.Get(), sixth3Line.Get()};
}

void PlotWindow::Init(std::function<void()> complete) {
    plotCompleteAction = std::move(complete);
    for (platform::Text* line : Lines()) UIUtil::SetTextAlpha0(line);
    for (platform::Image* img : {dragonImg.Get(), dragonTextImg.Get(), foxImg.Get()}) UIUtil::SetImgAlpha0(img);
    // The hint is switched on and off as an object rather than faded, because its colour is half
    // transparent by design and a fade to 1 would lose that.
    if (auto* t = clickToContinueText.Get()) t->GetGameObject()->SetActive(false);

    // A second Init starts the story again rather than running two timelines.
    timeline_.Kill();
    platform::Sequence s = platform::Tweens::Sequence();
    // Times are absolute, so the items of one call start together and the calls don't depend on
    // each other. A missing graphic is skipped and the others keep their times.
    auto at = [&s](float time, std::initializer_list<platform::Graphic*> items, float fade) {
        for (platform::Graphic* g : items)
            if (g) s.Insert(time, FadeIn(g, fade));
    };
    at(1, {first1Line.Get(), first2Line.Get(), first3Line.Get()}, kLineFade);
    at(2.5f, {dragonImg.Get(), dragonTextImg.Get()}, kPictureFade);
    at(4, {secondLine.Get(), thirdLine.Get()}, kLineFade);
    at(5.5f, {fourthLine.Get(), fifthLine.Get()}, kLineFade);
    // The last fade ends at 7 + 1.5 = 8.5, the same as kTapFromSeconds. Move one and the other has
    // to follow, or the tap opens before the last line is readable.
    at(7, {foxImg.Get(), sixth1Line.Get(), sixth2Line.Get(), sixth3Line.Get()}, kLineFade);
    // The callback fires seconds later, when the window may be gone, so it holds a Ref and checks
    // it.
    Ref<PlotWindow> self(this);
    // Until now a tap lands on a button without a listener and does nothing.
    s.InsertCallback(kTapFromSeconds, [self] {
        PlotWindow* w = self.Get();
        if (!w) return;
        // The second argument names the window as the listener's owner, which is how RemoveEvent
        // finds it again.
        if (auto* b = w->clickToContinueBtn.Get()) b->onClick.AddListener([w] { w->Close(); }, w);
        if (auto* t = w->clickToContinueText.Get()) t->GetGameObject()->SetActive(true);
    });
    s.SetTarget(this);
    // Kept so that a second Init or RemoveEvent can kill it.
    timeline_ = s;

    if (AnalysisMgr::instance) AnalysisMgr::instance->EnterPlotWindow();
    platform::Log::Info("prologue opened");
}

void PlotWindow::TransOut(Action complete) {
    Ref<PlotWindow> self(this);
    // The order matters: complete takes the window away, and only then does the caller's action
    // start, so what it opens doesn't share the screen with the prologue. If the window is gone
    // before the fade ends, neither runs.
    auto finish = [self, complete = std::move(complete)] {
        if (!self) return;
        // Taken first: the window is on its way out when the action runs.
        std::function<void()> done = std::move(self->plotCompleteAction);
        // A moved-from std::function has no defined content, so it is cleared by hand; a second
        // pass then finds nothing to run. After this line only the local copy is used, as complete
        // may end the window.
        self->plotCompleteAction = nullptr;
        if (complete) complete();
        platform::Log::Info("prologue closed");
        if (done) done();
    };
    platform::CanvasGroup* g = canvasGroup.Get();
    // Nothing to fade, so the closing steps run at once, inside this call.
    if (!g) {
        finish();
        return;
    }
    Ref<platform::CanvasGroup> group(g);
    // Without a group the getter answers 0, the end value, and the setter does nothing, so the
    // tween can run out harmlessly.
    platform::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                         [group](float a) {
                             if (group) group->alpha = a;
                         },
                         0, kFadeOutSeconds)
        .SetTarget(g)
        .OnComplete(std::move(finish));
}

void PlotWindow::RemoveEvent() {
    if (auto* b = clickToContinueBtn.Get()) b->onClick.RemoveListenersOf(this);
    // Closing before 8.5 s would otherwise leave the callback free to add a listener after the
    // line above has removed them.
    timeline_.Kill();
    WindowBase::RemoveEvent();
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kInk{0.93f, 0.88f, 0.76f, 1};  // the story's parchment white
const Color kSpeech{1, 0.82f, 0.45f, 1};   // the fox's words

// Lines are 46 high and the builder sets them 48 apart within a group, so there is a gap of 2.
platform::Text* Line(GameObject* story, const char* name, float y, const char* text, Color color = kInk) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(story, name, {0, y}, {680, 46}), text, 30, color);
    t->raycastTarget = false;
    return t;
}

platform::Image* Picture(GameObject* story, const char* name, platform::Vec2 pos, platform::Vec2 size,
                         const std::string& sprite) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(story, name, pos, size), sprite);
    img->raycastTarget = false;
    img->preserveAspect = true;
    return img;
}

REGISTER_WINDOW_TYPE(PlotWindow, WindowPathConfig::PLOT_WINDOW);

// A night-dark sheet, the story from top to bottom (three lines, the dragon with its name plate,
// two pairs of lines, the fox with its three lines), and over everything the full-screen tap.
void BuildPlotWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* w = root.AddComponent<PlotWindow>();
    // On the root and not on the story, so the closing fade takes the night background with it.
    w->canvasGroup = root.AddComponent<platform::CanvasGroup>();
    platform::Image* night = UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "Texture/plot/night");
    // In four quarters: the software renderer draws one screen-sized textured quad wrongly.
    night->type = platform::Image::Type::Sliced;
    // Half of 750 and half of 1334 on each side, so the four corners meet and no middle part is
    // left.
    night->border = {375, 667, 375, 667};

    GameObject* story = UiFactory::Node(&root, "story", {0, 0}, {750, 1334});
    w->body = story->GetTransform();
    w->first1Line = Line(story, "first1Line", 560, "传说在道路的尽头，");
    w->first2Line = Line(story, "first2Line", 512, "亡灵古堡里沉睡着一条黑龙。");
    w->first3Line = Line(story, "first3Line", 464, "如今它醒了，黑暗漫过了大地。");
    w->dragonImg = Picture(story, "dragonImg", {0, 255}, {520, 330}, "Texture/plot/dragon");
    w->dragonTextImg = Picture(story, "dragonTextImg", {150, 100}, {300, 96}, "Texture/plot/dragon_text");
    w->secondLine = Line(story, "secondLine", 20, "森林里涌出了骷髅和野兽，");
    w->thirdLine = Line(story, "thirdLine", -28, "村庄一座接一座地熄灭了灯火。");
    w->fourthLine = Line(story, "fourthLine", -100, "年轻的剑士背起父亲的旧剑，");
    w->fifthLine = Line(story, "fifthLine", -148, "沿着这条路，独自向东出发。");
    w->foxImg = Picture(story, "foxImg", {0, -290}, {210, 190}, "Texture/plot/fox");
    w->sixth1Line = Line(story, "sixth1Line", -420, "路边的草丛里，一只小狐狸探出头来：");
    w->sixth2Line = Line(story, "sixth2Line", -468, "“带上我吧，我认得去古堡的路！”", kSpeech);
    w->sixth3Line = Line(story, "sixth3Line", -516, "就这样，冒险开始了……");

    GameObject* hint = UiFactory::Node(story, "clickToContinueText", {0, -600}, {500, 50});
    w->clickToContinueText = UiFactory::AddText(hint, "点击屏幕继续", 28, {1, 1, 1, 0.65f});
    w->clickToContinueText->raycastTarget = false;

    // Added last, so it lies over the story and gets the tap anywhere on the screen. Its image is
    // fully transparent and is there only to be hit.
    GameObject* tap = UiFactory::FullScreen(&root, "clickToContinueBtn");
    UiFactory::AddImage(tap, "", {0, 0, 0, 0});
    w->clickToContinueBtn = tap->AddComponent<platform::Button>();
}

REGISTER_TEMPLATE(WindowPathConfig::PLOT_WINDOW, true, BuildPlotWindow);

}  // namespace
}  // namespace game
