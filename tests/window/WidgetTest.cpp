// The toast, the button helpers and the UI utilities.
#include "WindowFixture.h"
#include "framework/CanDisableBtn.h"
#include "framework/ClickOnceBtn.h"
#include "framework/TexMgr.h"
#include "framework/UIUtil.h"
#include "framework/UiComponentExpond.h"
#include "home/common/GameToast.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

namespace game::test {

using platform::Color;
using platform::UiFactory;

namespace {
// Helpers and small components are put on the first window layer, and their colours, sprites and
// enabled state are read back. Effects that take time are sampled by running the host for a set
// number of seconds; the rest are checked straight after the call. Clicks go through the host by
// object path, so they also show whether a button accepts input at that moment.
class WidgetTest : public WindowFixture {
protected:
    platform::GameObject* Layer() { return WindowMgr::instance->layer1->GetGameObject(); }
};
}  // namespace

TEST_F(WidgetTest, ToastFadesInStaysAndGoes) {
    WindowMgr::instance->ShowToast("强化资源不足", 1);
    platform::GameObject* go = host.GetEngine().FindByPath("App/WindowMgr/layer1/GameToast");
    ASSERT_NE(go, nullptr);
    auto* toast = go->GetComponent<GameToast>();
    // The toast destroys itself, so later checks ask this reference before they use the raw
    // pointers.
    platform::Ref<platform::GameObject> ref(go);
    EXPECT_EQ(toast->contextText->text, "强化资源不足");
    // Read before a frame has run: the toast must begin transparent, or it would flash before
    // fading in.
    EXPECT_EQ(toast->contextText->color.a, 0);
    EXPECT_EQ(toast->bgImg->color, (Color{1, 1, 1, 0}));
    // Samples of the text's alpha at times after opening.
    struct Sample {
        double at;
        float alphaMin, alphaMax;
    } samples[] = {{0.25, 0.2f, 0.8f}, {0.55, 1, 1}, {1.45, 1, 1}, {1.75, 0.2f, 0.8f}};
    double t = 0;
    for (auto& s : samples) {
        // The sample times count from the opening, so each run covers the difference from the one
        // before.
        host.RunSeconds(s.at - t);
        t = s.at;
        ASSERT_TRUE(ref) << s.at;
        EXPECT_GE(toast->contextText->color.a, s.alphaMin) << s.at;
        EXPECT_LE(toast->contextText->color.a, s.alphaMax) << s.at;
        EXPECT_NEAR(toast->bgImg->color.a, toast->contextText->color.a, 1e-4f) << s.at;
    }
    host.RunSeconds(2.05 - t);
    EXPECT_FALSE(ref) << "gone 2 s after it opened";
}

TEST_F(WidgetTest, ClickOnceBtnWaitsOnGameTime) {
    auto* btn = UiFactory::MakeButton(Layer()->GetTransform(), "btn", "领取", {0, 0}, {200, 80});
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    // The component finds the button on its own object, so the button has to be there first.
    auto* once = btn->GetGameObject()->AddComponent<ClickOnceBtn>();
    EXPECT_EQ(once->button.Get(), btn);
    const std::string path = "App/WindowMgr/layer1/btn";
    host.Click(path);
    host.Click(path);
    EXPECT_EQ(clicks, 1) << "disabled after its click";
    // A full second of real time must not enable the button while game time stands still. Once the
    // scale is back, 0.25 s of game time is enough.
    platform::Time::SetTimeScale(0);
    host.RunSeconds(1);
    EXPECT_FALSE(btn->Enabled()) << "paused: the re-enable waits";
    platform::Time::SetTimeScale(1);
    host.RunSeconds(0.25);
    EXPECT_TRUE(btn->Enabled());
    host.Click(path);
    EXPECT_EQ(clicks, 2);

    once->once = true;
    // Gives the wait started by the second click time to end before the next click.
    host.RunSeconds(0.3);
    host.Click(path);
    host.RunSeconds(1);
    EXPECT_FALSE(btn->Enabled()) << "once: a single click";
    // Enables the button at once, without a frame in between.
    once->Reset();
    EXPECT_TRUE(btn->Enabled());
}

TEST_F(WidgetTest, DoAllImgFadeFadesEveryImageAndCompletesOnce) {
    // Covers an image on the parent itself, one on a child and one on an inactive child.
    auto* parent = UiFactory::Node(Layer(), "panel", {}, {300, 300});
    auto* a = UiFactory::AddImage(parent);
    auto* b = UiFactory::AddImage(UiFactory::Node(parent, "icon", {}, {50, 50}), "", {1, 0, 0, 1});
    auto* hidden = UiFactory::AddImage(UiFactory::Node(parent, "hidden", {}, {50, 50}));
    hidden->GetGameObject()->SetActive(false);
    int completes = 0;
    // Two images fade but the callback must come once, so it belongs to the whole group and not to
    // one image.
    UIUtil::DoAllImgFade(parent, 0, 0.5f, [&] { ++completes; });
    host.RunSeconds(0.6);
    EXPECT_EQ(a->color.a, 0);
    EXPECT_EQ(b->color, (Color{1, 0, 0, 0})) << "alpha only";
    EXPECT_EQ(hidden->color.a, 1) << "inactive images keep theirs";
    EXPECT_EQ(completes, 1);

    auto* bare = UiFactory::Node(Layer(), "bare", {}, {10, 10});
    // With no fade to wait for, the callback runs inside the call. A caller must be ready for it
    // before DoAllImgFade returns.
    UIUtil::DoAllImgFade(bare, 0, 0.5f, [&] { ++completes; });
    EXPECT_EQ(completes, 2) << "no image: completes at once";
    // A missing callback must be accepted on this path too.
    UIUtil::DoAllImgFade(bare, 0, 0.5f, nullptr);

    auto* text = UiFactory::AddText(bare, "x", 20, {0.2f, 0.3f, 0.4f, 1});
    // Writes the alpha and keeps the colour, so a later fade can bring the same colour back.
    UIUtil::SetTextAlpha0(text);
    UIUtil::SetImgAlpha0(b);
    EXPECT_EQ(text->color, (Color{0.2f, 0.3f, 0.4f, 0}));
}

TEST_F(WidgetTest, IsInputOverUiFollowsThePointer) {
    auto* img = UiFactory::AddImage(UiFactory::Node(Layer(), "panel", {0, 0}, {200, 200}));
    auto& in = platform::Input::State();
    host.Step();
    EXPECT_FALSE(UIUtil::IsInputOverUi()) << "no pointer yet";
    // The panel is 200 by 200 around the centre (375, 667), so it reaches from 275 to 475 across
    // and from 567 to 767 up. The first point is its middle; (20, 20) lies well outside.
    struct Case {
        platform::Vec2 at;
        bool over;
    } cases[] = {{{375, 667}, true}, {{20, 20}, false}};
    for (auto& c : cases) {
        in.QueuePointer(platform::PointerAction::Move, c.at);
        host.Step();
        EXPECT_EQ(UIUtil::IsInputOverUi(), c.over) << c.at.x;
    }
    // The same point as in the first case, but an image that is not a raycast target does not
    // count as UI.
    img->raycastTarget = false;
    in.QueuePointer(platform::PointerAction::Move, {375, 667});
    host.Step();
    EXPECT_FALSE(UIUtil::IsInputOverUi());
}

TEST_F(WidgetTest, SwitchStateShowsEnabledAndDisabledLooks) {
    // SwitchState takes its sprites from this manager, so both are set before the first call.
    auto* tex = app->AddComponent<TexMgr>();
    auto enabled = std::make_shared<platform::Sprite>(), disabled = std::make_shared<platform::Sprite>();
    tex->enableBtnSprite = enabled;
    tex->disableBtnSprite = disabled;
    auto* btn = UiFactory::MakeButton(Layer()->GetTransform(), "btn", "升级", {}, {200, 80});
    auto* outline = btn->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject()->AddComponent<platform::Outline>();
    auto* img = btn->GetComponent<platform::Image>();
    auto* text = btn->GetGameObject()->GetComponentInChildren<platform::Text>();
    text->color = Color::White();
    UiComponentExpond::SwitchState(btn, false);
    EXPECT_EQ(img->sprite, disabled);
    EXPECT_EQ(text->color, (Color{1, 0.972549f, 0.9019608f, 1}));
    EXPECT_EQ(outline->effectColor, (Color{0.4862745f, 0.4862745f, 0.4862745f, 1}));
    // This helper changes the look alone: a button that looks disabled still takes clicks, and a
    // caller that wants them blocked must do so itself.
    EXPECT_TRUE(btn->interactable);
    UiComponentExpond::SwitchState(btn, true);
    EXPECT_EQ(img->sprite, enabled);
    EXPECT_EQ(text->color, (Color{1, 0.972549f, 0.9019608f, 1})) << "enabling leaves the disabled colours";

    // CanDisableBtn remembers its enabled look at creation.
    auto* go = UiFactory::Node(Layer(), "canDisable", {0, 200}, {200, 80});
    auto* cimg = UiFactory::AddImage(go);
    cimg->sprite = enabled;
    auto* ctext = UiFactory::AddText(UiFactory::FullScreen(go, "Text"), "买", 30, {0, 1, 0, 1});
    // Added after the sprite and the text colour are set, because these become the look that
    // SwitchState(true) brings back. Colours set later would not be the remembered ones.
    auto* cbtn = go->AddComponent<CanDisableBtn>();
    cbtn->disableBgSprite = disabled;
    cbtn->disableTextColor = {0.5f, 0.5f, 0.5f, 1};
    int clicks = 0;
    cbtn->onClick.AddListener([&] { ++clicks; });
    // Here the state governs the clicks as well as the look, unlike
    // UiComponentExpond::SwitchState.
    cbtn->SwitchState(false);
    EXPECT_EQ(cimg->sprite, disabled);
    EXPECT_EQ(ctext->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    host.Click("App/WindowMgr/layer1/canDisable");
    EXPECT_EQ(clicks, 0) << "a disabled button takes no clicks";
    cbtn->SwitchState(true);
    EXPECT_EQ(cimg->sprite, enabled);
    EXPECT_EQ(ctext->color, (Color{0, 1, 0, 1}));
    host.Click("App/WindowMgr/layer1/canDisable");
    EXPECT_EQ(clicks, 1);
}

}  // namespace game::test
