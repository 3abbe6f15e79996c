// Listener identity, duplicates and the snapshot rule of a raise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/GameEvent.h"
#include "foundation/SvrEvent.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"

using namespace game;

namespace {

// Listeners append here and tests compare the whole vector, so a wrong order, a missing call and a
// repeated call all fail. It outlives each test, which is why SetUp empties it.
std::vector<std::string> g_calls;

// Two handlers of the same signature on a named object, so a log entry tells both which object and
// which method was called.
struct Screen {
    std::string name;
    void OnCoin(int v) { g_calls.push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { g_calls.push_back(name + "-other:" + std::to_string(v)); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
};

}  // namespace

TEST_F(EventTest, IdentityIsOwnerAndOperationAndDuplicatesCount) {
    IntEvent ev;
    Screen a{"a"}, b{"b"};
    ev.AddListener(&a, &Screen::OnCoin);
    ev.AddListener(&a, &Screen::OnCoin);  // twice: called twice
    ev.AddListener(&b, &Screen::OnCoin);
    ev.AddListener(&a, &Screen::OnOther);
    ev.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "a:1", "b:1", "a-other:1"}));

    g_calls.clear();
    // Of the four entries this takes both a/OnCoin ones, leaving b/OnCoin and a/OnOther in their
    // original order.
    ev.RemoveListener(&a, &Screen::OnCoin);  // one removal takes both
    ev.RemoveListener(&b, &Screen::OnOther);  // never added: nothing
    ev.Invoke(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:2", "a-other:2"}));

    IntEvent empty;
    empty.Invoke(3);
    EXPECT_EQ(empty.ListenerCount(), 0u);
}

TEST_F(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Event<> ev;
    Screen later{"later"};
    // Only the address of owner matters, as the identity of the listeners; its value is never
    // read.
    int owner = 0;
    // A lambda cannot be compared with another, so this form of AddListener takes a string that
    // RemoveListener can match later.
    ev.AddListener(&owner, "first", [&] {
        g_calls.push_back("first");
        ev.RemoveListener(&owner, "second");            // removed, but still called in this raise
        ev.AddListener(&owner, "added", [] { g_calls.push_back("added"); });
        ev.RemoveListener(&owner, "first");             // a listener removing itself
    });
    ev.AddListener(&owner, "second", [] { g_calls.push_back("second"); });
    ev.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "second"}));
    g_calls.clear();
    ev.Invoke();
    // By now "first" and "second" are both gone, and "added" is called for the first time.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"added"}));
}

// An animation's end starts the next animation from inside the raise: every listener goes and new
// ones come, round after round, dropped one way or the other. Each raise must call exactly what
// the one before left, once.
TEST_F(EventTest, ListenersReplacedInsideEveryRaiseAreCalledOnceEachInTheirOwnRound) {
    Event<> ev;
    int owner = 0;
    // A std::function held by reference lets the listener register its own successor. The round is
    // captured by value, since each pair must log the number it was created with.
    std::function<void(int)> listen = [&](int round) {
        ev.AddListener(&owner, "end", [&, round] {
            g_calls.push_back(std::to_string(round));
            // Even rounds clear the whole event, odd rounds remove by name. Either way the removal
            // must come before listen(round + 1), because the new pair reuses the same names and
            // would be removed with the old one.
            if (round % 2 == 0) {
                ev.RemoveAllListeners();
            } else {
                ev.RemoveListener(&owner, "end");
                ev.RemoveListener(&owner, "tail");
            }
            // Reads the captured round after this listener has removed itself, so the raise must
            // keep the running function alive until it returns.
            listen(round + 1);
        });
        // Its round's "end" removes it before its turn comes, yet it must still be called in that
        // raise.
        ev.AddListener(&owner, "tail", [round] { g_calls.push_back("t" + std::to_string(round)); });
    };
    listen(0);
    std::vector<std::string> expected;
    for (int round = 0; round < 8; ++round) {
        ev.Invoke();
        expected.push_back(std::to_string(round));
        expected.push_back("t" + std::to_string(round));
    }
    EXPECT_EQ(g_calls, expected);
    // Eight raises log 0, t0 up to 7, t7; the pair for round 8 is registered but not yet called.
    EXPECT_EQ(ev.ListenerCount(), 2u);
}

namespace {
class Listener : public platform::Component {
public:
    std::function<void()> onRaise;
    void OnWin() {
        g_calls.push_back(Name());
        if (onRaise) onRaise();
    }
    // Takes the component off the channel when it is destroyed, so later raises no longer reach
    // it.
    void OnDestroy() override { GameEvent::GameWin.RemoveListener(this, &Listener::OnWin); }
};
}  // namespace

TEST_F(EventTest, AListenerWhoseOwnerIsDestroyedDuringTheRaiseIsStillSafeToCall) {
    platform::TestHost host;
    auto* killer = platform::GameObject::Create("killer")->AddComponent<Listener>();
    auto* victim = platform::GameObject::Create("victim")->AddComponent<Listener>();
    GameEvent::GameWin.AddListener(killer, &Listener::OnWin);
    GameEvent::GameWin.AddListener(victim, &Listener::OnWin);
    // Holds a Ref and tests Get() rather than keeping the raw pointer, because the second raise
    // runs this hook again after the victim is gone.
    killer->onRaise = [victimRef = platform::Ref<Listener>(victim)] {
        if (Listener* v = victimRef.Get()) platform::Destroy(v->GetGameObject());
    };
    GameEvent::GameWin.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"killer", "victim"})) << "destruction waits for the end of the frame";
    // Finishes the frame, which carries out the pending destruction and with it the victim's
    // OnDestroy.
    host.Step();
    g_calls.clear();
    GameEvent::GameWin.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"killer"}));
    // GameWin is shared by the whole test program, and the next test expects raising it to log
    // nothing.
    GameEvent::GameWin.RemoveListener(killer, &Listener::OnWin);
}

TEST_F(EventTest, ChannelsWithoutListenersDoNothing) {
    GameEvent::GameWin.Invoke();
    GameEvent::HeroUserSkill.Invoke(30001);
    SvrEvent::CoinChange.Invoke(100);
    EXPECT_TRUE(g_calls.empty());
}
