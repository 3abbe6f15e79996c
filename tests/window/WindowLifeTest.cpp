// Windows and pages: opening, their transitions and events, closing, the window table.
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "../support/NewPlayerGuidance.h"
#include "WindowFixture.h"
#include "foundation/WindowEventHolder.h"
#include "foundation/EnumExpond.h"
#include "framework/MainMgr.h"
#include "framework/WindowBase.h"
#include "home/main/CommonConfirmWindow.h"
#include "platform/core/AppPaths.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game::test {
namespace {

// Test windows and listeners write what happens to this shared list, and comparing the whole list
// catches a wrong order, a missing call and a double one alike. Windows are opened through
// WindowMgr, which finds a template path by type, and the host is then run long enough for the
// transition to end. The fixture clears the list and removes its listeners around each test, since
// both would outlive it. The last test leaves the fixture and starts the application's own scene
// to see a window survive a scene change.
std::vector<std::string> g_trace;

// AddEvent records the frame number as well, so a test can tell a call made during creation from
// one made a frame later.
class TraceWindow : public WindowBase {
public:
    void AddEvent() override { g_trace.push_back("AddEvent@" + std::to_string(platform::Time::FrameCount())); }
    void RemoveEvent() override { g_trace.push_back("RemoveEvent"); }
    void TransInCallBack() override { g_trace.push_back("TransInCallBack"); }
};

class TracePage : public PageBase {
public:
    void AddEvent() override { g_trace.push_back("Page.AddEvent"); }
    void RemoveEvent() override { g_trace.push_back("Page.RemoveEvent"); }
};

// Has no entry in the window table, so Show fails before anything is built.
class Unlisted : public WindowBase {};
// Has an entry, but its template carries no such component, so Show fails after the copy is made.
class NotOnTemplate : public WindowBase {};

// The templates and the table entries are registered during static initialization, before a test
// can call Show. The trace window hands its body to the base class, whose transition scales it;
// the scale of 1 is what the body must come back to.
const bool registered = [] {
    platform::Templates::Register("Prefab/Window/Test/TraceWindow", [](platform::GameObject& root) {
        auto* body = platform::UiFactory::Node(&root, "body", {}, {400, 300});
        body->GetTransform()->SetLocalScale({1, 1, 1});
        root.AddComponent<TraceWindow>()->body = body->GetTransform();
    }, true);
    platform::Templates::Register("Prefab/Window/Test/TracePage", [](platform::GameObject& root) { root.AddComponent<TracePage>(); }, true);
    platform::Templates::Register("Prefab/Window/Test/Empty", [](platform::GameObject&) {}, true);
    WindowMgr::RegisterWindowType<TraceWindow>("Prefab/Window/Test/TraceWindow");
    WindowMgr::RegisterWindowType<TracePage>("Prefab/Window/Test/TracePage");
    WindowMgr::RegisterWindowType<NotOnTemplate>("Prefab/Window/Test/Empty");
    return true;
}();

class WindowLifeTest : public WindowFixture {
protected:
    // The trace is cleared after the base set-up and before the listeners are added, so it starts
    // empty. An event that carries no window would appear as "(null)" and break the comparison.
    void SetUp() override {
        WindowFixture::SetUp();
        g_trace.clear();
        auto rec = [](const char* what) {
            return [what](WindowBase* w) { g_trace.push_back(std::string(what) + (w ? "" : "(null)")); };
        };
        WindowEventHolder::WINDOW_OPEN.AddListener(this, "trace", rec("WINDOW_OPEN"));
        WindowEventHolder::WINDOW_CLOSE.AddListener(this, "trace", rec("WINDOW_CLOSE"));
    }
    // The events are static and outlast the fixture, so the listeners registered under this must
    // go before it is destroyed.
    void TearDown() override {
        WindowEventHolder::WINDOW_OPEN.RemoveListenersOf(this);
        WindowEventHolder::WINDOW_CLOSE.RemoveListenersOf(this);
        WindowFixture::TearDown();
    }
    bool Has(const std::string& s) const { return std::find(g_trace.begin(), g_trace.end(), s) != g_trace.end(); }
};

}  // namespace

TEST_F(WindowLifeTest, OpensScalesInAndAnnouncesItself) {
    // Read before Show: the same number in the trace proves that AddEvent ran inside the call and
    // did not wait for a later frame.
    int64_t frame = platform::Time::FrameCount();
    TraceWindow* w = WindowMgr::instance->Show<TraceWindow>(false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetGameObject()->Path(), "App/WindowMgr/layer1/TraceWindow");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"AddEvent@" + std::to_string(frame)})) << "AddEvent runs in the creation frame";
    // The body is at zero before a frame is drawn, so the window does not flash at full size.
    EXPECT_EQ(w->body->LocalScale(), (platform::Vec3{0, 0, 0}));
    // The opening is still running at 0.25 s and over by 0.35 s. The window's own callback comes
    // before the public WINDOW_OPEN.
    host.RunSeconds(0.25);
    EXPECT_FALSE(Has("TransInCallBack"));
    host.RunSeconds(0.1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"AddEvent@" + std::to_string(frame), "TransInCallBack", "WINDOW_OPEN"}));
    EXPECT_EQ(w->body->LocalScale(), (platform::Vec3{1, 1, 1})) << "back to the template's scale";
}

TEST_F(WindowLifeTest, ClosesOnRealTimeInTheEventOrderAndOnce) {
    TraceWindow* w = WindowMgr::instance->Show<TraceWindow>(false);
    // Lets the opening finish and then drops its entries, so the trace holds nothing but the
    // closing.
    host.RunSeconds(0.4);
    g_trace.clear();
    w->onWindowRemove.AddListener(this, "remove", [](WindowBase*) { g_trace.push_back("onWindowRemove"); });
    platform::Ref<TraceWindow> ref(w);
    platform::Time::SetTimeScale(0);  // paused: the transitions still run
    w->Close();
    // A second Close during the transition is ignored; otherwise the three entries below would
    // appear twice.
    w->Close();  // a second tap while closing
    host.RunSeconds(0.2);
    EXPECT_TRUE(g_trace.empty());
    host.RunSeconds(0.1);
    // The window's own listeners hear first, then the global event, and RemoveEvent comes last.
    // Listeners can therefore still rely on what AddEvent set up.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"onWindowRemove", "WINDOW_CLOSE", "RemoveEvent"}));
    EXPECT_FALSE(ref) << "destroyed at the end of that frame";
}

TEST_F(WindowLifeTest, TwoCopiesOfOneTypeAreIndependent) {
    // The argument picks the layer: false gives layer1 and true gives layer2.
    TraceWindow* a = WindowMgr::instance->Show<TraceWindow>(false);
    TraceWindow* b = WindowMgr::instance->Show<TraceWindow>(true);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->GetGameObject()->Path(), "App/WindowMgr/layer2/TraceWindow");
    host.RunSeconds(0.4);
    platform::Ref<TraceWindow> ra(a), rb(b);
    // Both have the same type and object name, so closing must go by instance and not by type.
    a->Close();
    host.RunSeconds(0.4);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(rb);
    a = WindowMgr::instance->Show<TraceWindow>(false);
    a->SetWindowToLayer2();
    // The moved window joins b, which is still open, on the second layer.
    EXPECT_EQ(WindowMgr::instance->layer2->ChildCount(), 2);
}

TEST_F(WindowLifeTest, PageOpensAndClosesAtOnceAndSilently) {
    TracePage* p = WindowMgr::instance->Show<TracePage>(false);
    ASSERT_NE(p, nullptr);
    // No frame has run yet, so AddEvent was called inside Show.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Page.AddEvent"}));
    EXPECT_EQ(p->GetTransform()->LocalScale(), (platform::Vec3{1, 1, 1})) << "no transition";
    // Longer than a window's opening takes, so an event that was just late would be seen.
    host.RunSeconds(0.5);
    EXPECT_FALSE(Has("WINDOW_OPEN"));
    platform::Ref<TracePage> ref(p);
    p->Close();
    host.Step();
    EXPECT_FALSE(ref);
    // Closing a page does not call RemoveEvent. A page that subscribes in AddEvent cannot count on
    // Close to undo it there.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Page.AddEvent"})) << "no Remove, no events";
}

TEST_F(WindowLifeTest, ShowFailsWithoutATableEntryOrComponent) {
    EXPECT_EQ(WindowMgr::instance->Show<Unlisted>(false), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "window type:Unlisted can't find path"), 1);
    EXPECT_EQ(WindowMgr::instance->Show<NotOnTemplate>(false), nullptr);
    EXPECT_TRUE(log.Contains("has no NotOnTemplate; the copy is destroyed"));
    // The copy without the component is destroyed in the step, so the layer is counted after it.
    host.Step();
    EXPECT_EQ(WindowMgr::instance->layer1->ChildCount(), 0) << "the copy is not left behind";
    EXPECT_EQ(WindowMgr::instance->ShowPage(nullptr, false), nullptr);
}

TEST_F(WindowLifeTest, MaskViewPortAndCamera) {
    auto* mgr = WindowMgr::instance;
    EXPECT_FALSE(mgr->mask->GetGameObject()->ActiveSelf());
    mgr->ShowMask();
    EXPECT_TRUE(mgr->mask->GetGameObject()->ActiveSelf());
    mgr->CloseMask();
    EXPECT_FALSE(mgr->mask->GetGameObject()->ActiveSelf());
    // The height before a camera is handed over. With the camera it follows the aspect at a width
    // of 750: 750 / 0.5 = 1500.
    EXPECT_FLOAT_EQ(mgr->GetViewPortHeight(), 1334);
    platform::Camera* cam = platform::Camera::CreateMain();
    cam->SetAspect(0.5f);
    mgr->ResetCamera(cam);
    EXPECT_EQ(mgr->canvas->worldCamera.Get(), cam);
    EXPECT_EQ(mgr->canvas->sortingLayerName, "Window");
    EXPECT_FLOAT_EQ(mgr->GetViewPortHeight(), 1500);
    // The two calls are observed here through their log lines.
    mgr->PauseAction();
    mgr->ResumeAction();
    EXPECT_TRUE(log.Contains("WindowMgr.PauseAction"));
    EXPECT_TRUE(log.Contains("WindowMgr.ResumeAction"));
}

// ---- the confirmation family --------------------------------------------------------

TEST_F(WindowLifeTest, ConfirmButtonsRaiseTheirEventAndClose) {
    // The close button counts as a refusal, so a caller that listens for refuse also hears about a
    // plain dismissal.
    struct Case {
        const char* button;
        int agree, refuse;
    } cases[] = {{"agreeBtn", 1, 0}, {"refuseBtn", 0, 1}, {"closeBtn", 0, 1}};
    for (auto& c : cases) {
        auto* w = WindowMgr::instance->Show<ResetDataConfirmWindow>(false);
        ASSERT_NE(w, nullptr);
        int agree = 0, refuse = 0;
        // The listeners write to locals of this pass, which works because the window is gone
        // before the pass ends.
        w->agreeBtnClickEvent.AddListener(this, "a", [&] { ++agree; });
        w->refuseBtnClickEvent.AddListener(this, "r", [&] { ++refuse; });
        platform::Ref<ResetDataConfirmWindow> ref(w);
        // Lets the opening transition end before the click.
        host.RunSeconds(0.4);
        EXPECT_TRUE(host.Click(std::string("App/WindowMgr/layer1/ResetDataConfirmWindow/body/") + c.button)) << c.button;
        // Checked before more time runs: the event comes with the click and not after the closing
        // transition.
        EXPECT_EQ(agree, c.agree) << c.button;
        EXPECT_EQ(refuse, c.refuse) << c.button;
        host.RunSeconds(0.3);
        EXPECT_FALSE(ref) << c.button << " closes the window";
    }
}

TEST_F(WindowLifeTest, QualityUpTipNamesTheQuality) {
    auto* w = WindowMgr::instance->Show<ConfirmQualityUpWindow>(false);
    ASSERT_NE(w, nullptr);
    // The text has the same slot twice, so a replacement that stopped at the first would leave
    // "{0}" behind. The first argument of UpdateData does not appear in the result.
    w->tipText->text = "{0} 与 {0}";
    w->UpdateData("剑", QualityEnum::SR);
    std::string sr = EnumExpond::ToDisplayName(QualityEnum::SR);
    EXPECT_EQ(w->tipText->text, sr + " 与 " + sr);
    EXPECT_NE(WindowMgr::instance->Show<EntrustTaskRefuseConfirmWindow>(true), nullptr);
}

// The real application object: the window canvas outlives a scene switch.
TEST(WindowCanvas, AWindowOpenedBeforeASceneLoadIsStillThereAfterIt) {
    platform::LogCapture log;
    // Start-up loads and saves the services: keep their files out of the working folder.
    std::string storage = ::testing::TempDir() + "window-canvas-" + std::to_string(::getpid());
    platform::AppPaths::SetStorageRoot(storage);
    platform::TestHost host;
    // The flag is static, so an earlier start in the same process could have left it set; it is
    // cleared before the scene loads.
    MainMgr::isInit = false;
    ASSERT_TRUE(host.LoadScene("Init"));
    host.Step();
    ASSERT_NE(WindowMgr::instance, nullptr);
    // The prologue and the tutorials would cover or take over the screens under test.
    SkipNewPlayerGuidance(host);
    EXPECT_NE(host.GetEngine().FindByPath("MainMgr/WindowMgr/layer1"), nullptr);
    // The canvas starts out tied to the first scene's camera, which is what makes the scene change
    // below a real test for it.
    EXPECT_EQ(WindowMgr::instance->canvas->worldCamera.Get(), platform::Camera::Main()) << "MainMgr.ResetCamera hands it over";
    auto* w = WindowMgr::instance->Show<EntrustTaskRefuseConfirmWindow>(false);
    platform::Ref<EntrustTaskRefuseConfirmWindow> ref(w);
    ASSERT_TRUE(host.GetEngine().LoadSceneNow("Home"));
    // Covers the opening transition as well, so the button is at full size when it is clicked.
    host.RunSeconds(0.5);
    EXPECT_TRUE(ref);
    EXPECT_NE(host.GetEngine().FindByPath("MainMgr/WindowMgr/layer1/EntrustTaskRefuseConfirmWindow/body/agreeBtn"), nullptr);
    EXPECT_TRUE(host.Click("MainMgr/WindowMgr/layer1/EntrustTaskRefuseConfirmWindow/body/agreeBtn")) << "drawn as an overlay once its camera is gone";
    // The storage root is global, so it is put back before the folder is deleted.
    platform::AppPaths::SetStorageRoot("");
    std::filesystem::remove_all(storage);
}

}  // namespace game::test
