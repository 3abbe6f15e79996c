// Paths for presses (active copies first, "name[k]") and the script driver's waits, time-outs
// and failures, on a small canvas stepped by the test host.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/HostHooks.h"
#include "platform/host/ScriptAutoplayer.h"
#include "platform/host/ScriptDriver.h"
#include "platform/host/TestHost.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

class ScriptPaths : public ::testing::Test {
protected:
    void SetUp() override {
        canvasGo = GameObject::CreateUi("Canvas");
        canvasGo->AddComponent<Canvas>();
        host.Step();
    }
    void TearDown() override { HostHooks::ClearQuitRequest(); }
    // A button that counts its clicks under `parent`.
    Button* AddButton(GameObject* parent, const std::string& name, Vec2 pos, int* clicks) {
        Button* b = UiFactory::MakeButton(parent->GetTransform(), name, "", pos, {160, 60});
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Runs the script a frame at a time, as the host does, for `seconds` of unscaled time.
    void Run(ScriptDriver& script, double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames && !script.Done(); ++i) {
            script.Tick(Time::UnscaledTime(), [this](const std::string& f) { shots.push_back(f); });
            host.Step();
        }
    }
    ScriptDriver Parse(const std::string& text) {
        std::string error;
        auto s = ScriptDriver::Parse(text, error, "flow");
        EXPECT_TRUE(s) << error;
        return s ? *s : ScriptDriver();
    }

    TestHost host;
    GameObject* canvasGo = nullptr;
    std::vector<std::string> shots;
    LogCapture log;
};

}  // namespace

// Two lists of rows, the first hidden, as a screen that rebuilt its list over a closing one leaves
// them. The old lookup keeps the first of each name; the press lookup the first active path.
TEST_F(ScriptPaths, PressesFindActiveCopiesAndIndexedSiblings) {
    GameObject* oldList = UiFactory::Node(canvasGo, "list");
    GameObject* newList = UiFactory::Node(canvasGo, "list");
    GameObject* oldRow = UiFactory::Node(oldList, "row");
    std::vector<GameObject*> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(UiFactory::Node(newList, "row", {0, -80.0f * i}));
    rows[1]->SetActive(false);  // a hidden copy between the shown ones
    GameObject* label = UiFactory::Node(rows[3], "label");
    oldList->SetActive(false);
    GameObject* lone = UiFactory::Node(canvasGo, "lone");
    lone->SetActive(false);
    host.Step();

    Engine& e = host.GetEngine();
    struct Case {
        const char* path;
        GameObject* old;     // FindByPath
        GameObject* active;  // FindActiveByPath
    };
    const std::vector<Case> cases = {
        {"Canvas/list", oldList, newList},
        {"Canvas/list/row", oldRow, rows[0]},
        {"Canvas/list/row[0]", nullptr, rows[0]},
        {"Canvas/list/row[1]", nullptr, rows[2]},  // the second active one: the hidden copy is skipped
        {"Canvas/list/row[2]", nullptr, rows[3]},
        {"Canvas/list/row[2]/label", nullptr, label},
        {"Canvas/list/row[3]", nullptr, nullptr},
        {"Canvas/list/row/label", nullptr, label},  // the only path that goes on: through the fourth row
        {"Canvas/lone", lone, lone},                // none active: still found, so a press can say why
        {"Canvas/list/row[x]", nullptr, nullptr},
        {"Canvas/nothing", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(e.FindByPath(c.path), c.old) << c.path;
        EXPECT_EQ(e.FindActiveByPath(c.path), c.active) << c.path;
    }
    // Below an indexed copy, an inactive node is still found (the press says why); the index
    // itself never counts hidden copies.
    label->SetActive(false);
    EXPECT_EQ(e.FindActiveByPath("Canvas/list/row[2]/label"), label);
    rows[0]->SetActive(false), rows[2]->SetActive(false), rows[3]->SetActive(false);
    EXPECT_EQ(e.FindActiveByPath("Canvas/list/row[0]"), oldRow) << "no active path: the first list's row, hidden with its list";
    EXPECT_EQ(e.FindActiveByPath("Canvas/list/row[1]"), nullptr);
    label->SetActive(true);

    // A click by path presses the active copy.
    int oldClicks = 0, newClicks = 0;
    AddButton(oldList, "okBtn", {0, 200}, &oldClicks);
    AddButton(newList, "okBtn", {0, 200}, &newClicks);
    oldList->SetActive(true);
    oldList->GetTransform()->Find("okBtn")->GetGameObject()->SetActive(false);
    EXPECT_TRUE(host.Click("Canvas/list/okBtn"));
    EXPECT_EQ(oldClicks, 0);
    EXPECT_EQ(newClicks, 1);
}

TEST_F(ScriptPaths, LinesAreReadInFileOrderWithTheirWaits) {
    ScriptDriver s = Parse(
        "at 2 click Canvas/b\n"
        "at 1 click Canvas/a\n"
        "wait Canvas/panel/okBtn\n"
        "maybe wait Canvas/tip 2.5\n"
        "at 0.5 maybe click Canvas/tip/closeBtn\n"
        "at 0 screenshot x/shot.png\n"
        "wait Canvas/list/row[2] 0\n");
    std::vector<std::string> seen;
    for (const ScriptAction& a : s.Actions())
        seen.push_back(std::string(a.maybe ? "maybe " : "") + a.verb + " " + a.arg + (a.verb == "wait" ? " " + std::to_string(static_cast<int>(a.timeout * 10)) : ""));
    EXPECT_EQ(seen, (std::vector<std::string>{"click Canvas/a", "click Canvas/b", "wait Canvas/panel/okBtn 300", "maybe wait Canvas/tip 25",
                                              "screenshot x/shot.png", "maybe click Canvas/tip/closeBtn", "wait Canvas/list/row[2] 0"}))
        << "sorted by time between waits, never across one; a wait gives up after 30 s unless told";
    EXPECT_EQ(s.FailurePicture(), "x/flow-failed.png") << "beside the script's pictures";
    EXPECT_EQ(Parse("at 1 click Canvas/a\n").FailurePicture(), "flow-failed.png");

    struct Bad {
        const char* text;
        const char* says;
    };
    const std::vector<Bad> bad = {
        {"wait", "wait needs a path"},
        {"wait Canvas/a -1", "'-1' is not a number of seconds to wait"},
        {"wait Canvas/a nan", "'nan' is not a number of seconds to wait"},
        {"wait Canvas/a 1e9", "'1e9' is not a number of seconds to wait"},
        {"wait Canvas/a soon", "'soon' is not a number of seconds to wait"},
        {"at 1 wait Canvas/a", "a wait is a line of its own"},
        {"maybe at 1 click Canvas/a", "'maybe' comes before 'wait', or after 'at SECONDS'"},
        {"at 1 maybe quit", "'maybe' goes with wait, click, down, up and drag, not with quit"},
        {"at 1 maybe screenshot a.png", "not with screenshot"},
        {"at 1 maybe click", "click needs an argument"},
        {"autoplay", "autoplay reads 'autoplay until PATH [SECONDS]'"},
        {"autoplay till Canvas/a", "autoplay reads 'autoplay until PATH [SECONDS]'"},
        {"autoplay until", "autoplay needs a path"},
        {"autoplay until Canvas/a soon", "'soon' is not a number of seconds to play"},
        {"maybe autoplay until Canvas/a", "'maybe' comes before 'wait'"},
        {"at 1 autoplay until Canvas/a", "unknown action 'autoplay'"},
    };
    for (const Bad& b : bad) {
        std::string error;
        EXPECT_FALSE(ScriptDriver::Parse(std::string("at 0 quit\n") + b.text, error)) << b.text;
        EXPECT_NE(error.find("script line 2: "), std::string::npos) << b.text << ": " << error;
        EXPECT_NE(error.find(b.says), std::string::npos) << b.text << ": " << error;
    }
}

// A wait holds until a press would reach the node: there, active, on screen and not covered.
// The timed lines after it count from then.
TEST_F(ScriptPaths, AWaitHoldsUntilAPressWouldReachTheNodeAndTimesFollowIt) {
    int clicks = 0;
    GameObject* panel = UiFactory::Node(canvasGo, "panel", {}, {400, 400});
    AddButton(panel, "okBtn", {0, 0}, &clicks);
    panel->SetActive(false);
    GameObject* cover = UiFactory::FullScreen(canvasGo, "cover");
    UiFactory::AddImage(cover, "", Color::Clear());
    host.Step();
    ScriptDriver s = Parse("wait Canvas/panel/okBtn 10\nat 0.5 click Canvas/panel/okBtn\nat 0.6 quit\n");

    int clickFrame = -1, reachedFrame = -1;
    panel->GetTransform()->Find("okBtn")->GetGameObject()->GetComponent<Button>()->onClick.AddListener(
        [&] { clickFrame = static_cast<int>(Time::FrameCount()); });
    const std::vector<std::pair<double, std::function<void()>>> changes = {
        {1.0, [&] { panel->SetActive(true); }},                                  // shown, still covered
        {2.0, [&] { panel->GetTransform()->SetLocalPosition({2000, 0, 0}); }},  // uncovered, off screen
        {3.0, [&] {
             panel->GetTransform()->SetLocalPosition({0, 0, 0});
             cover->SetActive(false);
         }},
    };
    size_t next = 0;
    for (int frame = 0; frame < 6 * 60 && !s.Done(); ++frame) {
        const double now = Time::UnscaledTime();
        if (next < changes.size() && now >= changes[next].first) changes[next++].second();
        s.Tick(now, nullptr);
        if (reachedFrame < 0 && log.Contains("Canvas/panel/okBtn after")) reachedFrame = static_cast<int>(Time::FrameCount());
        host.Step();
    }
    EXPECT_FALSE(s.Failed()) << s.Failure();
    EXPECT_EQ(clicks, 1);
    ASSERT_GE(reachedFrame, 0);
    EXPECT_NEAR(reachedFrame, 3 * 60, 2) << "not while hidden, covered or off screen";
    EXPECT_NEAR(clickFrame - reachedFrame, 30, 3) << "0.5 s after the wait ended";
    EXPECT_TRUE(HostHooks::QuitRequested());
}

// A wait right after a press first lets the press be handled: what follows the wait sees the
// screen after the click, a typed text in its field, never the frame of before.
TEST_F(ScriptPaths, AWaitAfterAPressLooksOnlyOnceThePressIsHandled) {
    int clicks = 0;
    AddButton(canvasGo, "okBtn", {0, 0}, &clicks);
    host.Step();
    struct Case {
        const char* press;
        int clicksAtTheShot;
    };
    const std::vector<Case> cases = {
        {"at 0 click Canvas/okBtn", 1},
        {"at 0 down Canvas/okBtn\nat 0 up Canvas/okBtn", 2},
        {"at 0 click Canvas/okBtn\nat 0 click Canvas/okBtn", 4},  // the second press a frame later still counts
    };
    for (const Case& c : cases) {
        int atShot = -1;
        ScriptDriver s = Parse(std::string(c.press) + "\nwait Canvas/okBtn\nat 0 screenshot after.png\n");
        for (int i = 0; i < 30 && !s.Done(); ++i) {
            s.Tick(Time::UnscaledTime(), [&](const std::string&) { atShot = clicks; });
            host.Step();
        }
        EXPECT_FALSE(s.Failed()) << s.Failure();
        EXPECT_EQ(atShot, c.clicksAtTheShot) << c.press;
    }
}

// The time-out runs on unscaled time, so a paused game (time scale 0) still gives up; the run
// ends failed with a message naming the line and the path, and a picture of the frame.
TEST_F(ScriptPaths, AWaitThatTimesOutFailsTheScriptWithAPicture) {
    Time::SetTimeScale(0);
    ScriptDriver s = Parse("at 0 screenshot out/start.png\nwait Canvas/never 2\nat 0 screenshot out/after.png\n");
    const int start = static_cast<int>(Time::FrameCount());
    Run(s, 5);
    Time::SetTimeScale(1);
    EXPECT_TRUE(s.Done());
    ASSERT_TRUE(s.Failed());
    EXPECT_NEAR(Time::FrameCount() - start, 2 * 60, 2);
    EXPECT_EQ(s.Failure(), "script line 2: wait Canvas/never: not there after 2 s (no such object)");
    EXPECT_EQ(log.Count(LogLevel::Error, "script line 2: wait Canvas/never"), 1);
    EXPECT_EQ(shots, (std::vector<std::string>{"out/start.png", "out/flow-failed.png"})) << "nothing after the failure runs";

    // A maybe wait gives up quietly and the script goes on from its end.
    shots.clear();
    ScriptDriver m = Parse("maybe wait Canvas/never 1\nat 0.5 screenshot after.png\n");
    const int mStart = static_cast<int>(Time::FrameCount());
    Run(m, 5);
    EXPECT_FALSE(m.Failed());
    EXPECT_TRUE(m.Done());
    EXPECT_EQ(shots, std::vector<std::string>{"after.png"});
    EXPECT_NEAR(Time::FrameCount() - mStart, 90, 2);
}

// A press that would not reach its node presses nothing, not even what covers it: a plain line
// fails the script there, a maybe line goes on.
TEST_F(ScriptPaths, APressThatMissesItsNodeFailsUnlessItIsAMaybe) {
    int clicks = 0, coverClicks = 0;
    AddButton(canvasGo, "okBtn", {0, 0}, &clicks);
    Button* cover = UiFactory::MakeButton(canvasGo->GetTransform(), "cover", "", {0, 0}, {750, 1334});
    cover->onClick.AddListener([&] { ++coverClicks; });
    GameObject* hidden = UiFactory::Node(canvasGo, "hidden");
    hidden->SetActive(false);
    host.Step();
    struct Case {
        const char* line;
        const char* failure;  // empty: the script goes on
    };
    const std::vector<Case> cases = {
        {"at 0.1 click Canvas/okBtn", "script line 1: click Canvas/okBtn: covered by Canvas/cover"},
        {"at 0.1 down Canvas/okBtn", "script line 1: down Canvas/okBtn: covered by Canvas/cover"},
        {"at 0.1 up Canvas/hidden", "script line 1: up Canvas/hidden: the object is inactive"},
        {"at 0.1 click Canvas/gone", "script line 1: click Canvas/gone: no such object"},
        {"at 0.1 drag Canvas/hidden 0 -100", "script line 1: drag Canvas/hidden 0 -100: the object is inactive or not on screen"},
        {"at 0.1 maybe click Canvas/okBtn", ""},
        {"at 0.1 maybe down Canvas/gone", ""},
        {"at 0.1 maybe drag Canvas/gone 0 10", ""},
    };
    for (const Case& c : cases) {
        shots.clear();
        ScriptDriver s = Parse(std::string(c.line) + "\nat 0.2 screenshot after.png\n");
        Run(s, 0.5);
        host.Step(3);
        EXPECT_EQ(s.Failure(), c.failure) << c.line;
        EXPECT_EQ(shots, std::vector<std::string>{*c.failure ? "flow-failed.png" : "after.png"}) << c.line;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(coverClicks, 0) << "a missed press lands on nothing";

    // Uncovered, the same click reaches; indexes reach one copy of a row.
    cover->GetGameObject()->SetActive(false);
    int second = 0;
    AddButton(canvasGo, "row", {0, 300}, &clicks);
    AddButton(canvasGo, "row", {0, 400}, &second);
    host.Step();
    ScriptDriver s = Parse("at 0.1 click Canvas/okBtn\nat 0.2 click Canvas/row[1]\n");
    Run(s, 0.5);
    host.Step(3);
    EXPECT_FALSE(s.Failed()) << s.Failure();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);
}

namespace {
// A player that looks every 0.3 s (a press takes two frames to land) and presses the first node
// of the view whose path it has not pressed yet, and remembers what it was shown.
class PressEachOnce : public ScriptAutoplayer {
public:
    bool WantsLook(double now) const override { return now >= next; }
    std::optional<std::string> Choose(const PressableView& view, double now) override {
        next = now + 0.3;
        seen.clear();
        for (const PressableNode& n : view.Nodes()) seen.push_back(n.path + "=" + n.text);
        for (const PressableNode& n : view.Nodes())
            if (std::find(pressed.begin(), pressed.end(), n.path) == pressed.end()) {
                pressed.push_back(n.path);
                return n.path;
            }
        return std::nullopt;
    }
    std::string Failure() const override { return failure; }
    std::vector<std::string> pressed, seen;
    std::string failure;
    double next = 0;
};
}  // namespace

// The autoplay line shows the player the nodes a press would reach (not hidden or covered ones,
// copies by index, their labels), presses its choice through the click's own press, and ends
// once its path can be pressed; no player, the player's giving up or its time end it failed.
TEST_F(ScriptPaths, AnAutoplayLinePressesThePlayersChoicesUntilItsPathIsThere) {
    int a = 0, b = 0, hidden = 0, covered = 0;
    AddButton(canvasGo, "aBtn", {0, 300}, &a);
    Button* second = AddButton(canvasGo, "row", {0, 200}, &b);
    UiFactory::AddText(UiFactory::Node(second->GetGameObject(), "label", {}, {100, 40}), "第二", 20, Color::White());
    AddButton(canvasGo, "row", {0, 100}, &hidden)->GetGameObject()->SetActive(false);
    AddButton(canvasGo, "under", {0, -200}, &covered);
    GameObject* cover = UiFactory::Node(canvasGo, "cover", {0, -200}, {300, 200});
    UiFactory::AddImage(cover, "", Color::Clear());
    GameObject* panel = UiFactory::Node(canvasGo, "panel", {0, -450}, {300, 100});
    int done = 0;
    AddButton(panel, "doneBtn", {0, 0}, &done);
    panel->SetActive(false);
    // The first press shows the goal.
    canvasGo->GetTransform()->Find("aBtn")->GetGameObject()->GetComponent<Button>()->onClick.AddListener([&] { panel->SetActive(true); });
    host.Step();

    PressEachOnce player;
    ScriptAutoplayer::Register(&player);
    ScriptDriver s = Parse("autoplay until Canvas/panel/doneBtn 20\nat 0.5 quit\n");
    Run(s, 5);
    EXPECT_FALSE(s.Failed()) << s.Failure();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(hidden + covered, 0);
    ASSERT_FALSE(player.pressed.empty());
    EXPECT_EQ(player.pressed.front(), "Canvas/aBtn");
    EXPECT_TRUE(log.Contains("autoplay reached Canvas/panel/doneBtn"));
    EXPECT_EQ(done, 0) << "the line ends before the player presses its goal";
    EXPECT_TRUE(HostHooks::QuitRequested());
    HostHooks::ClearQuitRequest();

    // No player registered, the player giving up, and the time running out.
    struct Case {
        ScriptAutoplayer* player;
        std::string failure;
    };
    PressEachOnce quitter;
    quitter.failure = "stage 1-1 not won";
    PressEachOnce idle;
    const std::vector<Case> cases = {
        {nullptr, "script line 1: autoplay Canvas/never: no autoplayer is registered"},
        {&quitter, "script line 1: autoplay Canvas/never: stage 1-1 not won"},
        {&idle, "script line 1: autoplay Canvas/never: not there after 1 s of play (no such object)"},
    };
    for (const Case& c : cases) {
        ScriptAutoplayer::Register(c.player);
        ScriptDriver f = Parse("autoplay until Canvas/never 1\n");
        Run(f, 3);
        EXPECT_EQ(f.Failure(), c.failure);
    }
    // The idle player saw what a press would reach: the copy by its index with its label, not
    // the hidden copy or the covered button.
    EXPECT_NE(std::find(idle.seen.begin(), idle.seen.end(), "Canvas/row=第二"), idle.seen.end());
    for (const std::string& n : idle.seen) {
        EXPECT_EQ(n.find("under"), std::string::npos) << n;
        EXPECT_EQ(n.find("row[1]"), std::string::npos) << n;
    }
    ScriptAutoplayer::Register(nullptr);
}
