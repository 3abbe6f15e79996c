// The account's login and the progress report against a loopback game server: the form, every
// reply shape, no server, and what reaches the log.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iterator>

#include "../svr/SvrTestSupport.h"
#include "LoopbackServer.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/HttpUtil.h"
#include "foundation/JsonUtil.h"
#include "foundation/SvrEvent.h"
#include "platform/core/HostSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game::test {
namespace {

using namespace nettest;
using platform::LogLevel;

// Runs the account's service code against a LoopbackServer and checks both ends: the requests the
// server recorded, and the log, the sign-in event and the stored id on the client. A test sets the
// server URL and a canned reply, starts MainSvr or calls the service, then steps frames through
// RunUntilAnswered before it looks at the outcome. The start sends a login of its own, so a
// server's request count is already one when a test begins its own calls. The server keeps its
// requests for the whole test, so the counts only grow.
class UserSvrServerTest : public SvrFixture {
protected:
    void SetUp() override {
        SvrFixture::SetUp();
        auto* app = platform::GameObject::Create("App");
        // HttpUtil is started on this object, so the object has to outlive a scene load.
        platform::DontDestroyOnLoad(app);
        HttpUtil::Init(app);
        // A fatal failure in SetUp keeps the test body from running, so RunUntilAnswered can use
        // the instance without a check.
        ASSERT_NE(HttpUtil::instance, nullptr);
        // The fixture is passed as the owner, which is how TearDown finds the listener again.
        SvrEvent::UserSignInSuccess.AddListener(this, "signIn",
                                                [this](const std::string& id) { signedIn.push_back(id); });
    }
    // The listener captures this fixture and must go before it does. The URL is a process-wide
    // setting; left in place, it would point the next test at a port whose server has already
    // stopped.
    void TearDown() override {
        SvrEvent::UserSignInSuccess.RemoveListenersOf(this);
        platform::HostSettings::SetServerUrl("");
        SvrFixture::TearDown();
    }

    // Steps frames until the server has seen `count` requests and their answers were handled.
    bool RunUntilAnswered(const LoopbackServer& server, size_t count) {
        // The server records a request on its own thread before it answers, so the count alone
        // would be reached too early. The two queue checks then wait for the client to finish with
        // the reply. False means that StepUntil's time bound ran out.
        return StepUntil(host, [&] {
            return server.Received().size() >= count && HttpUtil::instance->RequestsInFlight() == 0 &&
                   HttpUtil::instance->RequestsWaitingToSend() == 0;
        });
    }

    platform::TestHost host;
    // Ids passed to the sign-in event, in order; one entry for each login that succeeded.
    std::vector<std::string> signedIn;
};

TEST_F(UserSvrServerTest, TheLoginIsPostedAtTheEndOfTheStartFrameWithTheStoredId) {
    LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    platform::HostSettings::SetServerUrl(server.BaseUrl());
    server.Reply("/users/login", {200, R"({"responseCode":0,"responseMsg":"ok","responseData":null})"});

    MainSvr::instance().Init();
    std::string id = UserSvr::instance().GetUserId();
    // Read before a frame is stepped: Init has only queued the login, so one request waits and
    // none is in flight.
    EXPECT_EQ(HttpUtil::instance->RequestsWaitingToSend(), 1) << "nothing waits for the answer";
    EXPECT_EQ(HttpUtil::instance->RequestsInFlight(), 0u);
    ASSERT_TRUE(RunUntilAnswered(server, 1));

    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/users/login");
    EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
    // The raw body is compared whole, so a second form field would fail here.
    EXPECT_EQ(got[0].body, "userId=" + id);
    EXPECT_EQ(signedIn, std::vector<std::string>{id});
    EXPECT_EQ(log.Count(LogLevel::Info, "user -> 登录成功"), 1);

    // The next start logs in with the same id.
    Restart();
    // Two, because the server still holds the login from before the restart.
    ASSERT_TRUE(RunUntilAnswered(server, 2));
    got = server.Received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].params.at("userId"), id);
}

// Each case logs in again with the same id and a different reply. Signing in takes both an HTTP
// success and a responseCode of 0.
TEST_F(UserSvrServerTest, OnlyACodeOfZeroSignsIn) {
    LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    platform::HostSettings::SetServerUrl(server.BaseUrl());
    MainSvr::instance().Init();
    ASSERT_TRUE(RunUntilAnswered(server, 1));  // the start's login, answered 404
    std::string id = UserSvr::instance().GetUserId();

    struct Case {
        const char* name;
        CannedReply reply;
        bool signsIn;
        const char* logged;
    };
    // The logged code comes from the envelope when there is one. A null or empty body gives -1
    // with the client's own message, and an HTTP error gives its status with nothing after "msg
    // is", so the reply's text does not appear there.
    const Case cases[] = {
        {"code 0", {200, R"({"responseCode":0,"responseMsg":"ok"})"}, true, "user -> 登录成功"},
        {"code 401", {200, R"({"responseCode":401,"responseMsg":"unknown user"})"}, false,
         "fail, code is 401, msg is unknown user"},
        {"code 500 in the envelope", {200, R"({"responseCode":500,"responseMsg":"db"})"}, false,
         "fail, code is 500, msg is db"},
        {"null body", {200, "null"}, false, "fail, code is -1, msg is Request result is null"},
        {"empty body", {200, ""}, false, "fail, code is -1, msg is Request result is null"},
        {"404", {404, "no", "text/plain"}, false, "fail, code is 404, msg is "},
        {"500", {500, "boom", "text/plain"}, false, "fail, code is 500, msg is "},
    };
    // One for the start's login. The first case therefore waits for request 2 and the seventh for
    // request 8.
    size_t sent = 1;
    for (const Case& c : cases) {
        // The reply has to be in place before the login goes out, and the event list and log are
        // emptied so that the counts below belong to this case alone.
        server.Reply("/users/login", c.reply);
        signedIn.clear();
        log.Clear();
        UserSvr::instance().Login();
        ASSERT_TRUE(RunUntilAnswered(server, ++sent)) << c.name;
        EXPECT_EQ(signedIn.size(), c.signsIn ? 1u : 0u) << c.name;
        if (c.signsIn) {
            EXPECT_EQ(log.Count(LogLevel::Info, c.logged), 1) << c.name;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1) << c.name;
            EXPECT_EQ(log.CountContaining("登录成功"), 0) << c.name;
        }
        EXPECT_FALSE(log.Contains(id)) << c.name << ": the form stays out of the log";
        EXPECT_FALSE(log.Contains("127.0.0.1")) << c.name;
    }
    // Nothing is retried.
    host.Step(5);
    // The last case is a failed login, so a retry within these frames would show up as a ninth
    // request.
    EXPECT_EQ(server.Received().size(), sent);
}

// A successful register stores the id from the reply and then sends a login with it, so one call
// makes two requests.
TEST_F(UserSvrServerTest, ARegisterTakesTheServersIdAndLogsIn) {
    LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    platform::HostSettings::SetServerUrl(server.BaseUrl());
    server.Reply("/users/login", {200, R"({"responseCode":0})"});
    MainSvr::instance().Init();
    ASSERT_TRUE(RunUntilAnswered(server, 1));

    server.Reply("/users/register", {200, R"({"responseCode":0,"responseData":{"userId":"srv-42"}})"});
    UserSvr::instance().Register();
    // Three: the start's login, the register and the login that follows it. Waiting for two could
    // end between the register's answer and that login.
    ASSERT_TRUE(RunUntilAnswered(server, 3));
    auto got = server.Received();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].path, "/users/register");
    // The register sends no fields, not even the id the player has so far.
    EXPECT_EQ(got[1].body, "");
    EXPECT_EQ(got[2].path, "/users/login");
    EXPECT_EQ(got[2].params.at("userId"), "srv-42");
    EXPECT_EQ(UserSvr::instance().GetUserId(), "srv-42");
    EXPECT_EQ(log.Count(LogLevel::Info, "user -> 注册成功"), 1);

    // A refused register changes nothing.
    server.Reply("/users/register", {200, R"({"responseCode":500,"responseMsg":"full","responseData":{"userId":"x"}})"});
    // This reply does carry an id, x, but the code is not zero, so the id must be ignored and
    // srv-42 stays.
    UserSvr::instance().Register();
    ASSERT_TRUE(RunUntilAnswered(server, 4));
    EXPECT_EQ(UserSvr::instance().GetUserId(), "srv-42");
    EXPECT_EQ(log.Count(LogLevel::Warning, "fail, code is 500, msg is full"), 1);
}

// A missing URL is reported as code -1 and a failed connection as code 0. In both cases the start
// must still give the player an id.
TEST_F(UserSvrServerTest, NoServerAtAll) {
    struct Case {
        const char* name;
        bool refusingPort;
        const char* logged;
    };
    const Case cases[] = {
        {"no server set", false, "fail, code is -1, msg is no server configured"},
        {"nobody listening", true, "fail, code is 0, msg is "},
    };
    for (const Case& c : cases) {
        MainSvr::ResetAllForTests();
        log.Clear();
        // The socket holds its port for the whole case, so no other process can start listening
        // there. It is made in both cases, though only the second uses its URL.
        LoopbackSocket refusing(false);
        ASSERT_TRUE(refusing.Ok());
        platform::HostSettings::SetServerUrl(c.refusingPort ? refusing.BaseUrl() : "");
        MainSvr::instance().Init();
        EXPECT_FALSE(UserSvr::instance().GetUserId().empty()) << c.name << ": the start went on";
        // No server can count requests here, so the wait is for the failure line in the log.
        ASSERT_TRUE(StepUntil(host, [&] { return log.CountContaining("fail, code is") > 0; })) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1) << c.name;
        EXPECT_TRUE(signedIn.empty()) << c.name;
    }
}

TEST_F(UserSvrServerTest, TheReportCarriesTheProgressAndEveryRecord) {
    LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    platform::HostSettings::SetServerUrl(server.BaseUrl());
    server.Reply("/users/login", {200, R"({"responseCode":0})"});
    MainSvr::instance().Init();
    ASSERT_TRUE(RunUntilAnswered(server, 1));
    std::string id = UserSvr::instance().GetUserId();
    // Set after the start and before the reports; 2 and 1 must come back both as form fields and
    // inside the stageData record.
    LevelSvr::instance().userLevelData.curChapter = 2;
    LevelSvr::instance().userLevelData.curLevel = 1;

    struct Case {
        const char* name;
        CannedReply reply;
        LogLevel level;
        const char* logged;
    };
    const Case cases[] = {
        {"code 0", {200, R"({"responseCode":0})"}, LogLevel::Info, "user data report succ"},
        {"code 401", {200, R"({"responseCode":401,"responseMsg":"no"})"}, LogLevel::Warning,
         "user data report fail, code is 401, msg is no"},
        {"null body", {200, "null"}, LogLevel::Warning, "user data report fail, code is -1, msg is Request result is null"},
        {"500", {500, "boom", "text/plain"}, LogLevel::Warning, "user data report fail, code is 500, msg is "},
    };
    size_t sent = 1;
    for (const Case& c : cases) {
        server.Reply("/users/report", c.reply);
        log.Clear();
        MainSvr::instance().ReportUserDataAndStorageToServer();
        ASSERT_TRUE(RunUntilAnswered(server, ++sent)) << c.name;
        EXPECT_EQ(log.Count(c.level, c.logged), 1) << c.name;
        // The sum is 1 only if a report ends in exactly one outcome line, never in both.
        EXPECT_EQ(log.CountContaining("user data report succ") + log.CountContaining("user data report fail"), 1)
            << c.name;
        EXPECT_FALSE(log.Contains(id)) << c.name << ": no player data in the log";
        // userStorage is a field of the form and curChapter a key inside its records, so finding
        // either would mean that the report's body was logged.
        EXPECT_FALSE(log.Contains("userStorage")) << c.name;
        EXPECT_FALSE(log.Contains("curChapter")) << c.name;
    }

    // Copied, because Received returns a temporary list and a reference to its last element would
    // not outlive this statement.
    const ReceivedRequest report = server.Received().back();
    EXPECT_EQ(report.path, "/users/report");
    // The fields in order, as they went over the wire.
    std::vector<std::string> order;
    // The order is read from the raw body because the params map sorts by key. In
    // "userId=a&level=1" the first name ends at the = at 6, the & is at 8, and the next name
    // starts at 9.
    for (size_t at = 0; at < report.body.size();) {
        size_t eq = report.body.find('=', at);
        order.push_back(report.body.substr(at, eq - at));
        size_t amp = report.body.find('&', eq);
        if (amp == std::string::npos) break;
        at = amp + 1;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"userId", "battleValue", "diamond", "chapter", "level", "seeAdTime",
                                               "silverChestTime", "goldChestTime", "userStorage"}));
    EXPECT_EQ(report.params.at("userId"), id);
    EXPECT_EQ(report.params.at("chapter"), "2");
    EXPECT_EQ(report.params.at("level"), "1");
    EXPECT_EQ(report.params.at("diamond"), std::to_string(UserSvr::instance().GetCurDiamond()));

    // The storage comes back as the eleven records.
    auto storage = nlohmann::ordered_json::parse(report.params.at("userStorage"));
    // ordered_json keeps the keys in the order of the text, where plain nlohmann::json would sort
    // them, so the walk below can compare by position.
    const char* keys[] = {"userData",     "eqData",      "stageData", "itemData",     "offlineData", "mainTaskData",
                          "entrustData", "shopData",    "redPointData", "battleData", "tutorialData"};
    // Stops the test on a different count, since the walk would read past the end of keys if there
    // were more records.
    ASSERT_EQ(storage.size(), std::size(keys));
    size_t i = 0;
    for (auto it = storage.begin(); it != storage.end(); ++it, ++i) {
        EXPECT_EQ(it.key(), keys[i]);
        EXPECT_TRUE(it.value().is_string()) << keys[i];
    }
    // Each record is a string with JSON of its own, so it takes a second parse after the one for
    // the whole storage.
    auto user = JsonUtil::ToObject<UserData>(storage["userData"].get<std::string>());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, id);
    auto stage = JsonUtil::ToObject<UserLevelData>(storage["stageData"].get<std::string>());
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->curChapter, 2);
    EXPECT_EQ(stage->curLevel, 1);
    auto items = JsonUtil::ToObject<UserItemSvrData>(storage["itemData"].get<std::string>());
    ASSERT_TRUE(items);
    EXPECT_EQ(JsonUtil::ToString(*items), JsonUtil::ToString(ItemSvr::instance().userItemSvrData));
    // Compared as raw text without being read back, so the record must match the live data's own
    // serialisation exactly.
    EXPECT_EQ(storage["eqData"].get<std::string>(), JsonUtil::ToString(EqSvr::instance().userEqData));
}

}  // namespace
}  // namespace game::test
