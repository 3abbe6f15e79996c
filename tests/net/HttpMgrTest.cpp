// The game's HTTP layer against a loopback server: form posts sent at the end of the frame,
// the reply envelope and every failure path, no server, timeouts, and what reaches the log.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <stdexcept>

#include "LoopbackServer.h"
#include "foundation/BaseResult.h"
#include "foundation/HttpMgr.h"
#include "foundation/HttpUtil.h"
#include "foundation/JsonWebRequestResult.h"
#include "foundation/WebCallBack.h"
#include "foundation/WebRequestResult.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/net/HttpUrl.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using namespace game;
using namespace nettest;
using platform::LogCapture;
using platform::LogLevel;

namespace {

// Payload type for the decode tests. A reply may leave fields out: the "code 0" case sends no
// level and still succeeds, and level then keeps its default of 0.
struct LoginReply {
    std::string userId;
    int level = 0;
    JSON_FIELDS(LoginReply, userId, level)
};

// What a request's callback reported. Both success and fail set done, so a wait on it ends either
// way. A code of 0 is no proof of success, since it is also the initial value and what a timeout
// reports; check success as well.
struct Outcome {
    bool done = false;
    bool success = false;
    bool errorCalled = false;
    int code = 0;
    std::string msg;
    BaseResult<LoginReply> result;
};

// The handlers hold a reference to o, so the Outcome has to stay in place until the request has
// finished.
std::shared_ptr<WebCallBack<LoginReply>> CallbackInto(Outcome& o) {
    auto cb = std::make_shared<WebCallBack<LoginReply>>();
    cb->sucess = [&o](const BaseResult<LoginReply>& r) {
        o.done = o.success = true;
        o.result = r;
    };
    cb->fail = [&o](int code, const std::string& msg) {
        o.done = true;
        o.code = code;
        o.msg = msg;
    };
    // This handler leaves done alone. A request that reported through error and nothing else would
    // make RunUntilDone run out instead of passing.
    cb->error = [&o](int, const std::string&) { o.errorCalled = true; };
    return cb;
}

// Runs a callback from inside a frame's Update.
class FrameProbe : public platform::Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // The function is moved into a local before it runs, so the callback can assign a new
        // onUpdate without destroying the one that is executing.
        if (auto f = std::move(onUpdate)) f();
    }
};

// The constant exists for its initialiser, which registers the scene before main starts, so that
// LoadScene can find it by name in the scene switch test.
const bool otherSceneRegistered =
    platform::SceneRegistry::Register("NetTestOtherScene", [] { platform::GameObject::Create("Other"); });

// Each test gets its own engine. The host member is built before SetUp creates objects in it and
// destroyed after TearDown.
class HttpMgrTest : public ::testing::Test {
protected:
    // The HttpUtil instance belongs to the App object and goes away with it, so App has to be kept
    // across scene loads. If the assertion fails, the test body is skipped and no test uses a null
    // instance.
    void SetUp() override {
        auto* app = platform::GameObject::Create("App");
        platform::DontDestroyOnLoad(app);
        HttpUtil::Init(app);
        ASSERT_NE(HttpUtil::instance, nullptr);
    }
    // The server address is a static setting that outlives the test, so it is cleared before the
    // next test can post to a server that has already stopped.
    void TearDown() override { platform::HostSettings::SetServerUrl(""); }

    // Steps frames until a callback has filled o. Assert the result: false means that the wait
    // ended with o still unfilled.
    bool RunUntilDone(const Outcome& o) {
        return StepUntil(host, [&] { return o.done; });
    }

    // A login-like post with a secret and player data in its form.
    void PostLogin(const std::string& path, Outcome& o) {
        // Tests search the log for "player-7" and "s3cret" and look for the token on the server.
        // If these values change here, the log checks still pass but prove nothing.
        HttpMgr::instance->Post<LoginReply>(path, StringDict{{"userId", "player-7"}, {"token", "s3cret"}},
                                            CallbackInto(o));
    }

    platform::TestHost host;
};

}  // namespace

// Follows one post through a single frame: queued in Update, still unsent in the Http phase, in
// flight when Step returns. The reply is then awaited over later frames.
TEST_F(HttpMgrTest, AFormPostGoesOutAtTheEndOfTheFrameOfTheCall) {
    LoopbackServer server;
    platform::HostSettings::SetServerUrl(server.BaseUrl());
    server.Reply("/users/login",
                 {200, R"({"responseCode":0,"responseMsg":"ok","responseData":{"userId":"u9","level":3}})"});

    Outcome o;
    // The start values -1 and 99 differ from the expected 1 and 0, so a probe or phase handler
    // that did not run fails the test.
    int waitingInUpdate = -1;
    size_t inFlightInUpdate = 99, inFlightInHttpPhase = 99;
    int phaseHandler = 0;
    auto* probe = platform::GameObject::Create("Probe")->AddComponent<FrameProbe>();
    // Posting from inside Update leaves the later phases of the same frame to observe. A post made
    // between two steps could not show when in the frame it is sent.
    probe->onUpdate = [&] {
        HttpMgr::instance->Post<LoginReply>("/users/login", StringDict{{"userId", "u 1&x=y"}, {"名字", "勇者"}},
                                            CallbackInto(o));
        waitingInUpdate = HttpUtil::instance->RequestsWaitingToSend();
        inFlightInUpdate = HttpUtil::instance->RequestsInFlight();
        // Added during Update, the handler still runs in this frame's Http phase. Seeing 0 there
        // puts the send after that phase.
        phaseHandler = host.GetEngine().AddPhaseHandler(
            platform::FramePhase::Http, [&] { inFlightInHttpPhase = HttpUtil::instance->RequestsInFlight(); });
    };
    host.Step();
    // Removed before more frames run, because the handler writes to a local of this test and would
    // overwrite the value taken in the first frame.
    host.GetEngine().RemovePhaseHandler(phaseHandler);
    EXPECT_EQ(waitingInUpdate, 1);
    EXPECT_EQ(inFlightInUpdate, 0u);
    EXPECT_EQ(inFlightInHttpPhase, 0u) << "not sent before the end of the frame";
    // Step has moved the request from waiting to in flight: the counts go from 1 and 0 in Update
    // to 0 and 1 here.
    EXPECT_EQ(HttpUtil::instance->RequestsWaitingToSend(), 0);
    EXPECT_EQ(HttpUtil::instance->RequestsInFlight(), 1u) << "sent once the frame ended";

    ASSERT_TRUE(RunUntilDone(o));
    ASSERT_TRUE(o.success) << o.code << " " << o.msg;
    EXPECT_EQ(o.result.responseCode, 0);
    EXPECT_EQ(o.result.responseMsg, "ok");
    EXPECT_EQ(o.result.GetData().userId, "u9");
    EXPECT_EQ(o.result.GetData().level, 3);

    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/users/login");
    EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
    // Keys and values are both form-encoded. "u 1&x=y" becomes "u+1%26x%3Dy"; a raw & would start
    // a new field. Each Chinese character is three UTF-8 bytes, so three %XX groups.
    EXPECT_EQ(got[0].body, "userId=u+1%26x%3Dy&%E5%90%8D%E5%AD%97=%E5%8B%87%E8%80%85");
    // The server's decoded values match the originals, so the encoding loses nothing.
    EXPECT_EQ(got[0].params.at("userId"), "u 1&x=y");
    EXPECT_EQ(got[0].params.at("名字"), "勇者");
}

// Runs one post per table row and checks the callback, the code, the message and the log line. A
// reply can fail at three levels: the HTTP status, the decoding, or the responseCode inside a good
// envelope.
TEST_F(HttpMgrTest, EveryReplyShapeReachesTheRightCallback) {
    LoopbackServer server;
    platform::HostSettings::SetServerUrl(server.BaseUrl() + "/");  // a trailing slash is fine
    // For a successful row, code and msgHas are not checked. logHas must appear exactly once at
    // logLevel, so a line logged at another level fails the row.
    struct Case {
        const char* name;
        CannedReply reply;
        bool success;
        int code;
        const char* msgHas;
        LogLevel logLevel;
        const char* logHas;
    };
    // Row order matters: the path is "/case/" plus the row's index, and several logHas texts
    // contain that number, so a row inserted in the middle shifts those after it. Rows 1 and 2 are
    // HTTP 200 with the refusal in the envelope. Rows 3 and 4 log a success, as the transfer
    // worked, yet fail with -1 because there is no envelope to deliver. In the last row 1e300 does
    // not fit an int, so decoding fails rather than storing a wrong code.
    const Case cases[] = {
        {"code 0",
         {200, R"({"responseCode":0,"responseMsg":"ok","responseData":{"userId":"u9"}})"},
         true,
         0,
         "",
         LogLevel::Info,
         "Request success, url=/case/0, status=200"},
        {"refused by the server",
         {200, R"({"responseCode":401,"responseMsg":"token expired","responseData":null})"},
         false,
         401,
         "token expired",
         LogLevel::Warning,
         "Request refused, url=/case/1, code=401, msg=token expired"},
        {"server error in the envelope",
         {200, R"({"responseCode":500,"responseMsg":"db down"})"},
         false,
         500,
         "db down",
         LogLevel::Warning,
         "Request refused, url=/case/2, code=500, msg=db down"},
        {"null body",
         {200, "null"},
         false,
         -1,
         "Request result is null",
         LogLevel::Info,
         "Request success, url=/case/3"},
        {"empty body", {200, ""}, false, -1, "Request result is null", LogLevel::Info, "Request success, url=/case/4"},
        {"not json",
         {200, "<html>oops</html>", "text/html"},
         false,
         -1,
         "Request result is null",
         LogLevel::Error,
         "DeserializeFromString fail"},
        {"not an envelope",
         {200, "[1,2]"},
         false,
         -1,
         "Request result is null",
         LogLevel::Error,
         "DeserializeFromString fail"},
        {"404",
         {404, "no such path", "text/plain"},
         false,
         404,
         "404",
         LogLevel::Warning,
         "Request fail, url=/case/7, error="},
        {"500", {500, "boom", "text/plain"}, false, 500, "500", LogLevel::Warning, "Request fail, url=/case/8, error="},
        {"a number its field cannot hold",
         {200, R"({"responseCode":1e300,"responseMsg":"x"})"},
         false,
         -1,
         "Request result is null",
         LogLevel::Error,
         "DeserializeFromString fail"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) server.Reply("/case/" + std::to_string(i), cases[i].reply);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The capture and the outcome are new for each row, so a count of 1 refers to this request
        // and no earlier row can satisfy it.
        LogCapture log;
        Outcome o;
        PostLogin("/case/" + std::to_string(i), o);
        ASSERT_TRUE(RunUntilDone(o)) << c.name;
        EXPECT_EQ(o.success, c.success) << c.name;
        // Failures arrive through fail; error stays unused for every row, including the HTTP and
        // decoding failures.
        EXPECT_FALSE(o.errorCalled) << c.name;
        if (c.success) {
            EXPECT_EQ(o.result.GetData().userId, "u9") << c.name;
        } else {
            EXPECT_EQ(o.code, c.code) << c.name;
            // A substring is enough here, because a message may hold more than the part the row
            // names.
            EXPECT_NE(o.msg.find(c.msgHas), std::string::npos) << c.name << ": " << o.msg;
        }
        EXPECT_EQ(log.Count(c.logLevel, c.logHas), 1) << c.name;
        EXPECT_EQ(log.CountContaining("Post url=/case/" + std::to_string(i)), 1) << c.name;
        // Neither the form nor the reply body is written to the log by the HTTP layer.
        EXPECT_FALSE(log.Contains("s3cret")) << c.name;
        EXPECT_FALSE(log.Contains("player-7")) << c.name;
        // The log shows the path without the server address, as in "url=/case/0".
        EXPECT_FALSE(log.Contains("127.0.0.1")) << c.name;
        if (c.success) {
            // The check is limited to success because no other row's reply contains "u9".
            EXPECT_FALSE(log.Contains("u9")) << c.name;
        }
        // Nor a reply that does not decode.
        EXPECT_FALSE(log.Contains("oops")) << c.name;
        EXPECT_FALSE(log.Contains("[1,2]")) << c.name;
    }
    auto got = server.Received();
    // One request per row, so a failed reply is not retried.
    ASSERT_EQ(got.size(), std::size(cases));
    // The token did reach the server each time, so its absence from the log is not because it was
    // left out of the request.
    for (const auto& r : got) EXPECT_EQ(r.params.at("token"), "s3cret");
}

// A path with line breaks cannot split or forge log lines.
TEST_F(HttpMgrTest, LoggedAddressesAreEscaped) {
    LoopbackServer server;
    platform::HostSettings::SetServerUrl(server.BaseUrl() + "/");
    LogCapture log;
    Outcome o;
    // No reply is set up for this path and the post is expected to fail, so both the sending and
    // the failure are covered by the log checks.
    PostLogin("/users\nerror forged\r", o);
    ASSERT_TRUE(RunUntilDone(o));
    EXPECT_FALSE(o.success);
    // Without an entry the loop below would pass with nothing checked.
    ASSERT_FALSE(log.Entries().empty());
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find_first_of("\r\n"), std::string::npos) << e.text;
    // In the log each line break is two characters, a backslash and a letter, so the whole path
    // stays on one line.
    EXPECT_TRUE(log.Contains("Post url=/users\\nerror forged\\r"));
}

// The socket gives the client an address but no reply, so the request can end only through its own
// timeout.
TEST_F(HttpMgrTest, AServerThatNeverAnswersTimesOutWhileFramesGoOn) {
    LoopbackSocket silent(true);
    ASSERT_TRUE(silent.Ok());
    platform::HostSettings::SetServerUrl(silent.BaseUrl());
    LogCapture log;
    Outcome o;
    PostLogin("/users/login", o);
    // Taken after the post, so the difference below counts the frames stepped while the request
    // was pending.
    int64_t firstFrame = host.GetEngine().GetClock().frameCount;
    // The 60 second limit has to exceed the request's own timeout. With a shorter one the wait
    // would give up before the failure arrives.
    ASSERT_TRUE(StepUntil(
        host, [&] { return o.done; }, std::chrono::seconds(60)));
    EXPECT_FALSE(o.success);
    // No HTTP status was received, so the code is 0 and the message carries the reason.
    EXPECT_EQ(o.code, 0);
    EXPECT_NE(o.msg.find("timed out"), std::string::npos) << o.msg;
    EXPECT_GT(host.GetEngine().GetClock().frameCount - firstFrame, 1) << "the game kept stepping frames";
    EXPECT_EQ(log.Count(LogLevel::Warning, "Request fail, url=/users/login, error="), 1);
}

// A refused connection is reported like a timeout, with code 0 and one warning, unlike the -1 used
// when nothing is sent.
TEST_F(HttpMgrTest, NoServerListeningFailsCleanly) {
    LoopbackSocket refusing(false);
    ASSERT_TRUE(refusing.Ok());
    platform::HostSettings::SetServerUrl(refusing.BaseUrl());
    LogCapture log;
    Outcome o;
    PostLogin("/users/login", o);
    ASSERT_TRUE(RunUntilDone(o));
    EXPECT_FALSE(o.success);
    EXPECT_EQ(o.code, 0);
    EXPECT_FALSE(o.msg.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Request fail, url=/users/login, error="), 1);
    // An empty search text matches any line, so this means no Error line at all.
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

// With an empty address Post reports the failure before it returns, so a caller must be ready for
// fail to run inside its own call to Post.
TEST_F(HttpMgrTest, NoServerConfiguredFailsAtOnceAndSendsNothing) {
    platform::HostSettings::SetServerUrl("");
    LogCapture log;
    Outcome o;
    PostLogin("/users/login", o);
    // Checked before any Step, which shows that the callback did not wait for a frame.
    EXPECT_TRUE(o.done) << "failed at once";
    EXPECT_FALSE(o.success);
    EXPECT_EQ(o.code, -1);
    EXPECT_EQ(o.msg, "no server configured");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Request not sent, url=/users/login, error=no server configured"), 1);
    EXPECT_EQ(HttpUtil::instance->RequestsWaitingToSend(), 0);
    // Requests leave at the end of a frame, so a few frames are stepped to give a wrongly queued
    // one the chance to show up as in flight.
    host.Step(3);
    EXPECT_EQ(HttpUtil::instance->RequestsInFlight(), 0u);

    // A null callback is fine too.
    HttpMgr::instance->Post<LoginReply>("/users/login", {}, nullptr);
}

// The post is still waiting to be sent when the scene change is requested. It survives because the
// requester's object is kept across scene loads.
TEST_F(HttpMgrTest, ARequestCompletesAcrossASceneSwitch) {
    LoopbackServer server;
    platform::HostSettings::SetServerUrl(server.BaseUrl());
    // An envelope without responseData still counts as success when its code is 0.
    server.Reply("/users/report", {200, R"({"responseCode":0})"});
    Outcome o;
    PostLogin("/users/report", o);
    platform::SceneManager::LoadScene("NetTestOtherScene");
    ASSERT_TRUE(RunUntilDone(o));
    EXPECT_TRUE(o.success);
    // Confirms that the switch took place; otherwise the test would pass without covering it.
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "NetTestOtherScene");
}

// All three posts are made before the first Step, so they are sent at the end of the same frame.
TEST_F(HttpMgrTest, SeveralPostsInOneFrameAllComplete) {
    LoopbackServer server;
    platform::HostSettings::SetServerUrl(server.BaseUrl());
    Outcome outcomes[3];
    const char* paths[] = {"/users/login", "/users/report", "/users/register"};
    for (int i = 0; i < 3; ++i) {
        // Each reply carries its own index, for example
        // {"responseCode":0,"responseData":{"level":1}} for the second path, so an answer handed
        // to the wrong callback shows up as a wrong level.
        server.Reply(paths[i], {200, R"({"responseCode":0,"responseData":{"level":)" + std::to_string(i) + "}}"});
        PostLogin(paths[i], outcomes[i]);
    }
    ASSERT_TRUE(StepUntil(host, [&] { return outcomes[0].done && outcomes[1].done && outcomes[2].done; }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(outcomes[i].success) << paths[i];
        EXPECT_EQ(outcomes[i].result.GetData().level, i) << paths[i];
    }
}

TEST_F(HttpMgrTest, CallbacksRunOnTheMainThreadInTheHttpPhase) {
    LoopbackServer server;
    platform::HostSettings::SetServerUrl(server.BaseUrl());
    server.Reply("/users/login", {200, R"({"responseCode":0})"});
    auto mainThread = std::this_thread::get_id();
    // Doubles as the finished flag. It is set on success alone, so a failed request leaves it
    // empty and the wait below fails.
    std::optional<platform::FrameStage> stage;
    bool onMain = false;
    auto cb = std::make_shared<WebCallBack<LoginReply>>();
    cb->sucess = [&](const BaseResult<LoginReply>&) {
        stage = host.GetEngine().Stage();
        onMain = std::this_thread::get_id() == mainThread;
    };
    // Callbacks can touch game objects without locking because they run in the engine's Http stage
    // on the thread that steps it, as the checks below establish.
    HttpMgr::instance->Post<LoginReply>("/users/login", {{"userId", "u1"}}, cb);
    ASSERT_TRUE(StepUntil(host, [&] { return stage.has_value(); }));
    EXPECT_EQ(*stage, platform::FrameStage::Http);
    EXPECT_TRUE(onMain);
}

// These helpers take a full address, so the host setting is not needed here.
TEST_F(HttpMgrTest, GetsAndImageDownloads) {
    LoopbackServer server;
    // The length is given because the data contains zero bytes; built from the literal alone, the
    // string would stop at the first one. The 16 is 8 bytes up to the second \n, then 4, then the
    // 4 letters.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    server.Reply("/q", {200, "query ok", "text/plain"});
    server.Reply("/img", {200, png, "image/png"});

    std::optional<std::string> content;
    // The result object keeps the outcome as well as passing it on, so Done and HttpCode can be
    // read after the callback.
    auto result = std::make_shared<WebRequestResult>([&](const std::string& c) { content = c; }, nullptr);
    StringDict query{{"userId", "u1"}, {"page", "2"}};
    HttpUtil::Get(server.BaseUrl() + "/q", &query, result, nullptr, 5);
    ASSERT_TRUE(StepUntil(host, [&] { return content.has_value(); }));
    EXPECT_EQ(*content, "query ok");
    EXPECT_TRUE(result->Done);
    EXPECT_EQ(result->HttpCode, 200);
    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].params.at("userId"), "u1");
    EXPECT_EQ(got[0].params.at("page"), "2");

    std::optional<std::vector<unsigned char>> image;
    HttpUtil::GetImage(
        server.BaseUrl() + "/img", [&](const std::vector<unsigned char>& b) { image = b; }, nullptr);
    ASSERT_TRUE(StepUntil(host, [&] { return image.has_value(); }));
    // Compares every byte, so a download cut at a zero byte or with changed line breaks would
    // fail.
    EXPECT_EQ(std::string(image->begin(), image->end()), png);

    // A failed download calls back first, then logs.
    LogCapture log;
    std::optional<int> failCode;
    // Starts as true so that the check below cannot pass unless the callback has run and found no
    // log line.
    bool loggedBeforeCallback = true;
    HttpUtil::GetImage(server.BaseUrl() + "/nothing-here", nullptr, [&](int code, const std::string&) {
        failCode = code;
        loggedBeforeCallback = log.Contains("GetImage error:");
    });
    ASSERT_TRUE(StepUntil(host, [&] { return failCode.has_value(); }));
    EXPECT_EQ(*failCode, 404);
    EXPECT_FALSE(loggedBeforeCallback);
    // Absent during the callback and present once afterwards: the two checks together fix the
    // order.
    EXPECT_EQ(log.Count(LogLevel::Warning, "GetImage error:"), 1);
}

// A second Init keeps the first instance, and a request made once that instance is gone fails
// through its callback instead of crashing.
TEST_F(HttpMgrTest, InitOnceAndRequestsWithoutTheRequester) {
    LogCapture log;
    HttpUtil* first = HttpUtil::instance;
    HttpUtil::Init(platform::GameObject::Create("Second"));
    EXPECT_EQ(HttpUtil::instance, first);
    // The capture starts after SetUp, so both lines come from the second Init call.
    EXPECT_EQ(log.CountContaining("HttpUtil Init"), 1);
    EXPECT_EQ(log.CountContaining("instance not null, don't need init"), 1);

    platform::Destroy(first->GetGameObject());
    // A frame is stepped after Destroy before the instance is expected to be null.
    host.Step();
    EXPECT_EQ(HttpUtil::instance, nullptr) << "cleared with its object";
    std::optional<int> code;
    HttpUtil::Post("http://127.0.0.1:1/x", {},
                   std::make_shared<WebRequestResult>(nullptr, [&](int c, const std::string&) { code = c; }), nullptr,
                   5);
    // No frame has run since the call, so the failure was reported from inside Post. An empty
    // optional does not equal -1, so a missing callback would also fail here.
    EXPECT_EQ(code, -1);
    EXPECT_EQ(log.Count(LogLevel::Error, "HttpUtil is not initialised"), 1);
}

// The separator is ? unless the address already has one, then &. An empty dictionary still adds
// it, so "/p?" becomes "/p?&", while a null pointer leaves the address alone. Values go in as they
// are: "x y" keeps its space.
TEST(HttpUtilTest, BuildUrlAppendsTheQueryUnescaped) {
    StringDict one{{"userId", "u1"}};
    StringDict two{{"a", "1"}, {"b", "x y"}};
    StringDict none;
    struct Case {
        const char* url;
        const StringDict* query;
        const char* expected;
    };
    const Case cases[] = {
        {"/users/login", &one, "/users/login?userId=u1"},
        {"/users/login?x=1", &one, "/users/login?x=1&userId=u1"},
        {"/p", &two, "/p?a=1&b=x y"},
        {"/p", &none, "/p?"},
        {"/p?", &none, "/p?&"},
        {"/p", nullptr, "/p"},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpUtil::BuildUrl(c.url, c.query), c.expected) << c.url;
}

// Exactly one slash ends up between the two parts, whether both, one or neither side brings it.
// With no server set the result is empty, not the bare path.
TEST(HttpUtilTest, ServerUrlJoinsTheHostSettingWithThePath) {
    struct Case {
        const char* server;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"http://127.0.0.1:9000", "/users/login", "http://127.0.0.1:9000/users/login"},
        {"http://127.0.0.1:9000/", "/users/login", "http://127.0.0.1:9000/users/login"},
        {"https://game.invalid/api", "users/report", "https://game.invalid/api/users/report"},
        {"", "/users/login", ""},
    };
    for (const Case& c : cases) {
        platform::HostSettings::SetServerUrl(c.server);
        EXPECT_EQ(HttpMgr::ServerUrlFor(c.path), c.expected) << c.server;
    }
    // This test has no fixture to clear the static address, so it does so itself.
    platform::HostSettings::SetServerUrl("");
}

// Calls both outcomes on one object to show that the later one replaces the earlier.
TEST(WebRequestResultTest, KeepsTheOutcomeAndPassesItOn) {
    LogCapture log;
    std::string content;
    std::optional<std::pair<int, std::string>> failed;
    WebRequestResult r([&](const std::string& c) { content = c; },
                       [&](int code, const std::string& msg) {
                           failed = {code, msg};
                       });
    EXPECT_EQ(r.ToString(), "{Done=False, Success=False, Content=, HttpCode=0, ErrMsg=}");
    // OnSuccess takes just the content and sets the code to 200 itself.
    r.OnSuccess("{\"responseCode\":1}");
    EXPECT_EQ(content, "{\"responseCode\":1}");
    EXPECT_EQ(r.ToString(), "{Done=True, Success=True, Content={\"responseCode\":1}, HttpCode=200, ErrMsg=}");
    EXPECT_FALSE(log.Contains("responseCode")) << "the reply stays out of the log";
    // Failing after a success clears Content and Success but leaves Done true, so no stale reply
    // remains beside the error.
    r.OnFail(404, "HTTP/1.1 404 Not Found");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->first, 404);
    EXPECT_EQ(r.ToString(), "{Done=True, Success=False, Content=, HttpCode=404, ErrMsg=HTTP/1.1 404 Not Found}");
    EXPECT_EQ(log.CountContaining("WebRequestResult.OnFail, errMsg=HTTP/1.1 404 Not Found"), 1);
}

// Empty text and "null" count as a default record and are delivered. Broken JSON, a field of the
// wrong kind and a throwing listener all end in fail with -1 and one warning.
TEST(WebRequestResultTest, JsonResultsDecodeOrFail) {
    struct Case {
        const char* name;
        const char* content;
        bool delivered;
        const char* userId;
        bool callbackThrows;
    };
    const Case cases[] = {
        {"record", R"({"userId":"u3","level":2})", true, "u3", false},
        {"empty text gives the defaults", "", true, "", false},
        {"null gives the defaults", "null", true, "", false},
        {"not json", "{oops", false, "", false},
        {"wrong kind", R"({"level":"high"})", false, "", false},
        {"callback throws", R"({"userId":"u3"})", false, "", true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::optional<LoginReply> got;
        std::optional<int> failCode;
        auto r = std::make_shared<JsonWebRequestResult<LoginReply>>(
            [&](const LoginReply& v) {
                // Thrown before got is set, so the row counts as not delivered. OnSuccess catches
                // the exception and turns it into a fail call.
                if (c.callbackThrows) throw std::runtime_error("listener broke");
                got = v;
            },
            [&](int code, const std::string&) { failCode = code; });
        r->OnSuccess(std::string(c.content));
        EXPECT_EQ(got.has_value(), c.delivered) << c.name;
        if (c.delivered) {
            EXPECT_EQ(got->userId, c.userId) << c.name;
        } else {
            EXPECT_EQ(failCode, -1) << c.name;
            EXPECT_EQ(log.Count(LogLevel::Warning, "DeserializeObject fail, "), 1) << c.name;
        }
    }
    // The envelope variant is the same with BaseResult<T>.
    std::optional<BaseResult<LoginReply>> envelope;
    BaseResultWebRequestResult<LoginReply> br([&](const BaseResult<LoginReply>& e) { envelope = e; }, nullptr);
    // At this layer an envelope with code 401 is still delivered as a success. The listener has to
    // check IsError, unlike with HttpMgr's Post, which calls fail.
    br.OnSuccess(std::string(R"({"responseCode":401,"responseMsg":"no"})"));
    ASSERT_TRUE(envelope);
    EXPECT_TRUE(envelope->IsError());
    EXPECT_TRUE(envelope->ErrorOf(ErrorCode::UNAUTHORIZED));
}

// A fresh envelope counts as successful. ErrorOf matches one exact code, so 404 is NOT_FOUND and
// not SERVER_ERROR.
TEST(BaseResultTest, CodesAndTheirChecks) {
    BaseResult<LoginReply> ok;
    EXPECT_TRUE(ok.IsSuccess());
    EXPECT_FALSE(ok.IsError());
    BaseResult<LoginReply> missing;
    missing.responseCode = 404;
    EXPECT_TRUE(missing.ErrorOf(ErrorCode::NOT_FOUND));
    EXPECT_FALSE(missing.ErrorOf(ErrorCode::SERVER_ERROR));
    EXPECT_TRUE(ErrorCodeExtension::EqualInt(ErrorCode::SERVER_ERROR, 500));
    EXPECT_TRUE(ErrorCodeExtension::EqualInt(ErrorCode::UNAUTHORIZED, 401));
    EXPECT_FALSE(ErrorCodeExtension::EqualInt(ErrorCode::UNAUTHORIZED, 0));
    EXPECT_EQ(EnumName(ErrorCode::NOT_FOUND), "NOT_FOUND");
}
