// The Java bridge stand-ins: the desktop SDK wrappers, the recording bridge, and native
// callbacks queued from any thread and delivered on the main thread inside a frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "framework/AnalysisMgr.h"
#include "platform/bridge/DesktopJavaBridge.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/bridge/RecordingJavaBridge.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using platform::DesktopJavaBridge;
using platform::DesktopSdkWrappers;
using platform::JavaClass;
using platform::LogCapture;
using platform::LogLevel;
using platform::NativeCallbacks;

namespace {

// A missing file gives an empty list, so callers assert the size before indexing. A line that is
// not valid JSON throws, which fails the test.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Points the app's storage at a temporary folder for one test. The process id in the name keeps
// test programs running at the same time apart.
class StorageFolder {
public:
    StorageFolder() : dir_(::testing::TempDir() + "net-bridge-" + std::to_string(::getpid())) {
        // Clears what an interrupted run with the same id may have left, so line counts start from
        // zero.
        std::filesystem::remove_all(dir_);
        platform::AppPaths::SetStorageRoot(dir_);
    }
    ~StorageFolder() {
        // The root is reset before the folder is deleted, so the static setting does not outlive
        // the folder it names.
        platform::AppPaths::SetStorageRoot("");
        std::filesystem::remove_all(dir_);
    }
    std::string EventFile() const { return dir_ + "/" + DesktopSdkWrappers::kEventLogFile; }

private:
    std::string dir_;
};

// Takes native messages and notes where and when they arrived.
class Receiver : public platform::Component, public platform::INativeMessageReceiver {
public:
    // Stage, thread and frame are noted on arrival, because by the time the test reads them the
    // frame is over.
    struct Got {
        std::string method, text;
        platform::FrameStage stage;
        std::thread::id thread;
        int64_t frame;
    };
    std::vector<Got> got;
    std::function<void()> onMessage;

    void OnNativeMessage(const std::string& method, const std::string& text) override {
        auto& e = platform::Engine::Current();
        got.push_back({method, text, e.Stage(), std::this_thread::get_id(), e.GetClock().frameCount});
        // Runs after the message is stored, so the hook already finds it in got.
        if (onMessage) onMessage();
    }
};

}  // namespace

TEST(DesktopJavaBridgeTest, TheAnalyticsWrapperWritesOneJsonLinePerEventAndLogsIt) {
    StorageFolder storage;
    LogCapture log;
    JavaClass analytics(DesktopSdkWrappers::kAnalyticsClass);
    platform::JavaBridgeOverride use(std::make_shared<DesktopJavaBridge>());

    EXPECT_EQ(analytics.CallStatic("reportEvent", {"Ad_WatchAd", R"({"userId":"u1"})"}), std::nullopt);
    EXPECT_EQ(analytics.CallStatic("reportEvent", {"finalReport", R"({"userId":"u1","feedback":"好"})"}), std::nullopt);
    // Read while the bridge is still alive, so each event must be in the file by the time its call
    // returns.
    auto lines = ReadLines(storage.EventFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["eventName"], "Ad_WatchAd");
    // eventData went in as JSON text and is stored as a nested object, so its fields can be read
    // directly.
    EXPECT_EQ(lines[0]["eventData"]["userId"], "u1");
    // The time differs on each run, so just its type is checked.
    EXPECT_TRUE(lines[0]["time"].is_number_integer());
    EXPECT_EQ(lines[1]["eventName"], "finalReport");
    EXPECT_EQ(lines[1]["eventData"]["feedback"], "好");
    EXPECT_EQ(log.Count(LogLevel::Info, "reportEvent Ad_WatchAd"), 1);

    EXPECT_EQ(analytics.CallStatic("signInGameByUserId", {"u1"}), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Info, "signInGameByUserId u1"), 1);
    EXPECT_EQ(analytics.CallStatic("getGameStartStartUpTimeStamp"), std::nullopt);
    EXPECT_EQ(JavaClass(DesktopSdkWrappers::kRewardAdClass).CallStatic("ShowRewardAd"), std::nullopt);
    // The empty text matches any warning. This has to come before the unknown calls below, which
    // do warn.
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);

    EXPECT_EQ(analytics.CallStatic("noSuchMethod"), std::nullopt);
    EXPECT_EQ(JavaClass("com.example.Nothing").GetStatic("currentActivity"), std::nullopt);
    // One warning for the unknown method and one for the field of the unknown class.
    EXPECT_EQ(log.Count(LogLevel::Warning, "java bridge: no static"), 2);
}

TEST(DesktopJavaBridgeTest, GameEventsReachTheEventFileThroughTheDefaultBridge) {
    StorageFolder storage;
    platform::JavaBridge::SetCurrent(nullptr);  // the desktop stand-in
    // The user id comes from this hook when the event is built, which is how "u2" gets into the
    // event data below.
    game::AnalysisMgr::account.getUserId = [] { return std::string("u2"); };
    game::AnalysisMgr::instance->NormalBuySelection(1, "none");
    // The account is static, so it is reset before the first assertion that could leave the test
    // early.
    game::AnalysisMgr::account = {};
    auto lines = ReadLines(storage.EventFile());
    ASSERT_EQ(lines.size(), 1u);
    // The selection number becomes part of the event name: 1 gives "Normal_BuySelection1".
    EXPECT_EQ(lines[0]["eventName"], "Normal_BuySelection1");
    EXPECT_EQ(lines[0]["eventData"].dump(), R"({"itemName":"none","userId":"u2"})");  // plain json sorts keys
}

TEST(DesktopJavaBridgeTest, WithoutAStorageFolderEventsAreOnlyLogged) {
    platform::AppPaths::SetStorageRoot("");
    LogCapture log;
    platform::JavaBridgeOverride use(std::make_shared<DesktopJavaBridge>());
    JavaClass(DesktopSdkWrappers::kAnalyticsClass).CallStatic("reportEvent", {"Ad_WatchAd", "{}"});
    EXPECT_EQ(log.Count(LogLevel::Info, "reportEvent Ad_WatchAd"), 1);
    // With an empty root, the bare file name would end up in the working directory, so that is
    // where the test looks.
    EXPECT_FALSE(std::filesystem::exists(DesktopSdkWrappers::kEventLogFile));
}

TEST(RecordingJavaBridgeTest, RecordsCallsAndAnswersAsTold) {
    auto bridge = std::make_shared<platform::RecordingJavaBridge>();
    platform::JavaBridgeOverride use(bridge);
    JavaClass cls("com.example.Any");
    // A call with no answer set returns no value but is still recorded.
    EXPECT_EQ(cls.CallStatic("m", {"a", "b"}), std::nullopt);
    bridge->SetAnswer("com.example.Any", "m", "yes");
    bridge->SetField("com.example.Any", "currentActivity", "activity");
    EXPECT_EQ(cls.CallStatic("m"), "yes");
    EXPECT_EQ(cls.GetStatic("currentActivity"), "activity");
    EXPECT_EQ(cls.GetStatic("other"), std::nullopt);
    // Two calls were made; the GetStatic reads are not counted among them.
    ASSERT_EQ(bridge->Calls().size(), 2u);
    EXPECT_EQ(bridge->Calls()[0].args, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(bridge->CallsTo("com.example.Any", "m").size(), 2u);
}

TEST(NativeCallbacksTest, TextsSentFromAnyThreadArriveOnTheMainThreadInAFrame) {
    // The queue is static and shared by all tests, so leftovers from an earlier one would spoil
    // the counts.
    NativeCallbacks::Clear();
    platform::TestHost host;
    platform::NativeCallbackPump pump(host.GetEngine());
    auto* parent = platform::GameObject::Create("Managers");
    // The receiver sits below a parent, yets its bare name is enough to reach it.
    auto* receiver = platform::GameObject::Create("SdkMgr", parent->GetTransform())->AddComponent<Receiver>();
    auto mainThread = std::this_thread::get_id();

    std::thread javaSide([] {
        for (const char* t : {"RewardAd|SHOW", "RewardAd|CLOSE", "RewardAd|IMPRESSION"})
            platform::RecordingJavaBridge::InjectCallback("SdkMgr", "OnNativeCallBack", t);
    });
    // Joined before anything is checked, so all three texts are queued and the later checks do not
    // depend on thread timing.
    javaSide.join();
    EXPECT_TRUE(receiver->got.empty()) << "nothing arrives outside a frame";
    EXPECT_EQ(NativeCallbacks::Pending(), 3u);

    host.Step();
    ASSERT_EQ(receiver->got.size(), 3u);
    const char* texts[] = {"RewardAd|SHOW", "RewardAd|CLOSE", "RewardAd|IMPRESSION"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(receiver->got[i].method, "OnNativeCallBack");
        EXPECT_EQ(receiver->got[i].text, texts[i]);
        // Delivery happens in the Input stage of the stepping thread, so receivers can use game
        // objects without locks, whichever thread sent the text.
        EXPECT_EQ(receiver->got[i].stage, platform::FrameStage::Input);
        EXPECT_EQ(receiver->got[i].thread, mainThread);
    }
    EXPECT_EQ(NativeCallbacks::Pending(), 0u);
}

TEST(NativeCallbacksTest, MessagesFindTheirObjectByNameOrPathAndWaitForTheNextFrame) {
    NativeCallbacks::Clear();
    platform::TestHost host;
    platform::NativeCallbackPump pump(host.GetEngine());
    auto* parent = platform::GameObject::Create("Managers");
    auto* a = platform::GameObject::Create("SdkMgr", parent->GetTransform())->AddComponent<Receiver>();
    auto* hidden = platform::GameObject::Create("Hidden");
    auto* h = hidden->AddComponent<Receiver>();
    hidden->SetActive(false);

    // A message sent while messages are delivered waits for the next frame.
    a->onMessage = [&] {
        a->onMessage = nullptr;
        // Uses the full path, where the first message used the bare name. If it were delivered in
        // the same pass, got would hold two entries after the first Step.
        NativeCallbacks::Send("Managers/SdkMgr", "Again", "2");
    };
    LogCapture log;
    NativeCallbacks::Send("SdkMgr", "First", "1");
    NativeCallbacks::Send("Hidden", "Lost", "x");
    NativeCallbacks::Send("Nobody", "Lost", "y");
    host.Step();
    ASSERT_EQ(a->got.size(), 1u);
    EXPECT_EQ(a->got[0].text, "1");
    EXPECT_TRUE(h->got.empty()) << "inactive objects take no messages";
    // The inactive and the unknown target each lose their message with a warning. Neither is kept
    // for a later frame.
    EXPECT_EQ(log.Count(LogLevel::Warning, "native message Lost dropped"), 2);
    int64_t firstFrame = a->got[0].frame;

    host.Step();
    ASSERT_EQ(a->got.size(), 2u);
    EXPECT_EQ(a->got[1].method, "Again");
    // The message sent during delivery arrives exactly one frame later, so a receiver that answers
    // itself cannot trap the engine in a single frame.
    EXPECT_EQ(a->got[1].frame, firstFrame + 1);
}
