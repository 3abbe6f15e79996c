// The platform's HTTP client against loopback servers: replies and statuses, form bodies,
// failures, several requests at once, completions in the Http phase, https with checked
// certificates.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "TestCerts.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpUrl.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

using namespace nettest;
using platform::FrameStage;
using platform::HttpClient;
using platform::HttpFields;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpUrl;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { client.AttachTo(host.GetEngine()); }

    // Sends and steps frames until the completion arrives.
    std::optional<HttpResponse> Run(HttpRequest request) {
        std::optional<HttpResponse> got;
        client.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(StepUntil(host, [&] { return got.has_value(); }));
        return got;
    }

    platform::TestHost host;
    HttpClient client;  // after the host: detaches before the engine goes
};

}  // namespace

TEST(HttpUrlTest, EscapesEveryByteThatIsNotPlain) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b", "a+b"},
        {"a&b=c", "a%26b%3Dc"},
        {"1+1%", "1%2B1%25"},
        {"{\"k\":[1]}", "%7B%22k%22%3A%5B1%5D%7D"},
        {"金币", "%E9%87%91%E5%B8%81"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpUrl::Escape(c.text), c.escaped) << c.text;
    EXPECT_EQ(HttpUrl::EncodeForm({{"user id", "u&1"}, {"n", ""}}), "user+id=u%261&n=");
}

TEST(HttpUrlTest, PathOfDropsAddressQueryAndCredentials) {
    struct Case {
        const char* url;
        const char* path;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/users/login", "/users/login"},
        {"https://user:secret@example.invalid/a/b?token=x#f", "/a/b"},
        {"http://127.0.0.1:8080", "/"},
        {"/users/report?x=1", "/users/report"},
        {"/users/login", "/users/login"},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpUrl::PathOf(c.url), c.path) << c.url;
}

TEST_F(HttpClientTest, RepliesReportTheirStatusErrorAndBody) {
    LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    struct Case {
        const char* path;
        CannedReply reply;
        bool ok;
        bool httpError;
        const char* errorHas;
    };
    const Case cases[] = {
        {"/text", {200, "hello", "text/plain"}, true, false, ""},
        {"/empty", {200, "", "text/plain"}, true, false, ""},
        {"/created", {201, "{}", "application/json"}, true, false, ""},
        {"/missing", {404, "nope", "text/plain"}, false, true, "404"},
        {"/broken", {500, "boom", "text/plain"}, false, true, "500"},
    };
    for (const Case& c : cases) server.Reply(c.path, c.reply);
    for (const Case& c : cases) {
        auto r = Run(HttpRequest::Get(server.BaseUrl() + c.path, 5));
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->ok, c.ok) << c.path;
        EXPECT_EQ(r->httpError, c.httpError) << c.path;
        EXPECT_EQ(r->status, c.reply.status) << c.path;
        EXPECT_EQ(r->body, c.reply.body) << c.path;
        if (c.ok) {
            EXPECT_EQ(r->error, "") << c.path;
        } else {
            EXPECT_NE(r->error.find(c.errorHas), std::string::npos) << c.path << ": " << r->error;
        }
    }
}

TEST_F(HttpClientTest, FormPostEscapesEveryFieldAndSendsNoBodyInTheUrl) {
    LoopbackServer server;
    server.Reply("/users/report", {200, "ok", "text/plain"});
    std::string bigJson = "{\"userData\":\"{\\\"userId\\\":\\\"a&b=c\\\"}\",\"list\":[";
    for (int i = 0; i < 2000; ++i) bigJson += std::to_string(i) + ",";
    bigJson += "0]}";
    HttpFields form = {{"userId", "u 1&x=y"}, {"名字", "勇者+1%"}, {"userStorage", bigJson}, {"empty", ""}};
    auto r = Run(HttpRequest::PostForm(server.BaseUrl() + "/users/report", form, 5));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;

    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/users/report");
    EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(got[0].body, HttpUrl::EncodeForm(form));
    EXPECT_TRUE(
        got[0].body.starts_with("userId=u+1%26x%3Dy&%E5%90%8D%E5%AD%97=%E5%8B%87%E8%80%85%2B1%25&userStorage=%7B"));
    EXPECT_EQ(got[0].params.at("userId"), "u 1&x=y");
    EXPECT_EQ(got[0].params.at("名字"), "勇者+1%");
    EXPECT_EQ(got[0].params.at("userStorage"), bigJson);
    EXPECT_EQ(got[0].params.at("empty"), "");
}

TEST_F(HttpClientTest, HeadersGoOnTheRequest) {
    LoopbackServer server;
    server.Reply("/h", {200, "", "text/plain"});
    HttpRequest req = HttpRequest::Get(server.BaseUrl() + "/h", 5);
    req.headers = {{"X-Game", "1"}, {"X-Other", "a b"}};
    auto r = Run(req);
    ASSERT_TRUE(r);
    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].headers.at("X-Game"), "1");
    EXPECT_EQ(got[0].headers.at("X-Other"), "a b");
}

TEST_F(HttpClientTest, BinaryBodiesArriveWhole) {
    LoopbackServer server;
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    server.Reply("/img.png", {200, png, "image/png"});
    auto r = Run(HttpRequest::Get(server.BaseUrl() + "/img.png"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok);
    EXPECT_EQ(r->body, png);
}

TEST_F(HttpClientTest, FailuresWithoutAReplyHaveStatusZeroAndAReason) {
    LoopbackSocket refusing(false);
    LoopbackSocket silent(true);
    ASSERT_TRUE(refusing.Ok());
    ASSERT_TRUE(silent.Ok());
    struct Case {
        const char* name;
        std::string url;
        int timeout;
    };
    const Case cases[] = {
        {"connection refused", refusing.BaseUrl() + "/users/login", 5},
        {"no answer within the timeout", silent.BaseUrl() + "/users/login", 1},
        {"not an address", "/users/login", 5},
        {"not http", "ftp://127.0.0.1:1/x", 5},
    };
    for (const Case& c : cases) {
        auto r = Run(HttpRequest::PostForm(c.url, {{"userId", "u1"}}, c.timeout));
        ASSERT_TRUE(r) << c.name;
        EXPECT_FALSE(r->ok) << c.name;
        EXPECT_FALSE(r->httpError) << c.name;
        EXPECT_EQ(r->status, 0) << c.name;
        EXPECT_FALSE(r->error.empty()) << c.name;
    }
}

TEST_F(HttpClientTest, SeveralRequestsAreInFlightAtOnceAndCompleteBetweenFrames) {
    LoopbackServer server;
    LoopbackSocket silent(true);
    for (const char* p : {"/a", "/b", "/c"}) server.Reply(p, {200, p, "text/plain"});
    std::vector<std::string> done;
    std::vector<FrameStage> stages;
    auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    for (const char* p : {"/a", "/b", "/c"})
        client.Send(HttpRequest::Get(server.BaseUrl() + p, 5), [&](const HttpResponse& r) {
            done.push_back(r.body);
            stages.push_back(host.GetEngine().Stage());
            allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        });
    // A slow one does not hold the others up.
    client.Send(HttpRequest::Get(silent.BaseUrl() + "/slow", 30), [&](const HttpResponse&) { done.push_back("slow"); });
    EXPECT_EQ(client.InFlight(), 4u);
    EXPECT_TRUE(done.empty()) << "never called back from inside Send";

    ASSERT_TRUE(StepUntil(host, [&] { return done.size() >= 3; }));
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (std::vector<std::string>{"/a", "/b", "/c"}));
    EXPECT_EQ(stages, std::vector<FrameStage>(3, FrameStage::Http));
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(client.InFlight(), 1u);
}

TEST_F(HttpClientTest, CancelledAndDroppedRequestsAreNeverCalledBack) {
    LoopbackSocket silent(true);
    int calls = 0;
    auto id = client.Send(HttpRequest::Get(silent.BaseUrl() + "/x", 1), [&](const HttpResponse&) { ++calls; });
    client.Cancel(id);
    client.Cancel(9999);  // unknown: ignored
    EXPECT_EQ(client.InFlight(), 0u);
    {
        HttpClient other;
        other.AttachTo(host.GetEngine());
        other.Send(HttpRequest::Get(silent.BaseUrl() + "/y", 1), [&](const HttpResponse&) { ++calls; });
        host.Step(3);
    }
    host.Step(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ACompletionMaySendAgain) {
    LoopbackServer server;
    server.Reply("/one", {200, "1", "text/plain"});
    server.Reply("/two", {200, "2", "text/plain"});
    std::vector<std::string> bodies;
    client.Send(HttpRequest::Get(server.BaseUrl() + "/one", 5), [&](const HttpResponse& r) {
        bodies.push_back(r.body);
        client.Send(HttpRequest::Get(server.BaseUrl() + "/two", 5),
                    [&](const HttpResponse& r2) { bodies.push_back(r2.body); });
    });
    ASSERT_TRUE(StepUntil(host, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"1", "2"}));
}

TEST_F(HttpClientTest, HttpsChecksTheServerCertificate) {
    LoopbackServer server(/*tls=*/true);
    ASSERT_TRUE(server.Ok());
    server.Reply("/users/login", {200, "{\"responseCode\":0}", "application/json"});

    // Signed by a root the system does not know: refused.
    auto untrusted = Run(HttpRequest::PostForm(server.BaseUrl() + "/users/login", {{"userId", "u1"}}, 5));
    ASSERT_TRUE(untrusted);
    EXPECT_FALSE(untrusted->ok);
    EXPECT_EQ(untrusted->status, 0);
    EXPECT_NE(untrusted->error.find("certificate"), std::string::npos) << untrusted->error;
    EXPECT_TRUE(server.Received().empty()) << "nothing was sent over an unchecked connection";

    // The same server once its root is trusted.
    client.SetTrustedCertificates(kTestCaPem);
    auto trusted = Run(HttpRequest::PostForm(server.BaseUrl() + "/users/login", {{"userId", "u1"}}, 5));
    ASSERT_TRUE(trusted);
    EXPECT_TRUE(trusted->ok) << trusted->error;
    EXPECT_EQ(trusted->body, "{\"responseCode\":0}");
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].params.at("userId"), "u1");

    // A name the certificate does not carry: refused even with the root trusted.
    auto wrongName = Run(HttpRequest::Get("https://localhost:" + std::to_string(server.Port()) + "/users/login", 5));
    ASSERT_TRUE(wrongName);
    EXPECT_FALSE(wrongName->ok);
    EXPECT_EQ(server.Received().size(), 1u);
}

// A reply body over the limit fails the request, logged, with no body kept; one at the limit
// comes through whole.
TEST_F(HttpClientTest, AReplyOverTheSizeLimitIsAFailedRequest) {
    LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    server.Reply("/at", {200, std::string(HttpClient::kMaxReplyBytes, 'a'), "text/plain"});
    server.Reply("/over", {200, std::string(HttpClient::kMaxReplyBytes + 1, 'a'), "text/plain"});
    platform::LogCapture log;
    auto at = Run(HttpRequest::Get(server.BaseUrl() + "/at", 5));
    ASSERT_TRUE(at);
    EXPECT_TRUE(at->ok);
    EXPECT_EQ(at->body.size(), HttpClient::kMaxReplyBytes);
    EXPECT_TRUE(log.Entries().empty());

    auto over = Run(HttpRequest::Get(server.BaseUrl() + "/over", 5));
    ASSERT_TRUE(over);
    EXPECT_FALSE(over->ok);
    EXPECT_FALSE(over->httpError);
    EXPECT_TRUE(over->body.empty());
    EXPECT_NE(over->error.find("larger than 1048576 bytes"), std::string::npos) << over->error;
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "HTTP reply refused, reply larger than 1048576 bytes"), 1);
}
