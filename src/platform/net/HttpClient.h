#pragma once
// The engine's web request: HTTP over libcurl's multi interface, driven from the main thread.
// Nothing runs in the background of our own: Poll() moves every transfer on a little and hands
// finished ones to their completion, so completions arrive between frames (in the Http phase
// once the client is attached to an engine). Several requests can be in flight at once.
//
// Certificates are always checked for https; the only TLS knob is which roots to trust.
// One thread only: create, send, poll and destroy on the main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Engine;

// Names and values in the order they were given (form fields, headers).
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpFields form;         // Post: sent as application/x-www-form-urlencoded, every name and value escaped
    HttpFields headers;      // extra request headers
    int timeoutSeconds = 0;  // whole transfer; 0: no limit

    static HttpRequest Get(std::string url, int timeoutSeconds = 0);
    static HttpRequest PostForm(std::string url, HttpFields form, int timeoutSeconds = 0);
};

struct HttpResponse {
    // Completed with a status below 400.
    bool ok = false;
    // True when a reply came back with an error status (400 and up); false for network errors.
    bool httpError = false;
    // The reply's status, 0 when none arrived (refused, timed out before the reply, bad URL).
    long status = 0;
    // Empty when ok; otherwise the transport's reason ("HTTP/1.1 404 Not Found", "Connection refused"...).
    std::string error;
    // The reply body as received: text or bytes.
    std::string body;
    // The request's URL, for the caller's logs.
    std::string url;
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;

    // A longer reply body fails its request (an error, no body): the game's replies are a few
    // kilobytes, and a stream without end must not fill the memory.
    static constexpr size_t kMaxReplyBytes = 1u << 20;

    HttpClient();
    // Drops every request in flight without calling it back, and detaches.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; `done` is called from a later Poll, never from inside Send.
    RequestId Send(HttpRequest request, Completion done);
    // Forgets a request: it is aborted and never called back. Unknown ids are ignored.
    void Cancel(RequestId id);
    void CancelAll();
    size_t InFlight() const;

    // Moves the transfers on and calls back the finished ones. Never blocks.
    void Poll();

    // Polls in the engine's Http phase until Detach or destruction. The engine must outlive
    // the attachment (a component that owns its client detaches in its destruction).
    void AttachTo(Engine& engine);
    void Detach();

    // Roots to trust for https instead of the system's, as PEM text; empty restores the system's.
    void SetTrustedCertificates(std::string pem);

private:
    struct Transfer;
    void Finish(Transfer& t, int curlCode);

    void* multi_ = nullptr;  // CURLM
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::unique_ptr<Transfer>> failedAtStart_;  // reported at the next Poll
    RequestId nextId_ = 1;
    Engine* engine_ = nullptr;
    int phaseHandler_ = 0;
    std::string trustedPem_;
    std::shared_ptr<bool> alive_;  // lets a poll notice that a completion destroyed the client
};

}  // namespace platform
