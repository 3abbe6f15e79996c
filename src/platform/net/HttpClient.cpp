/*
 * Runs HTTP requests over one libcurl multi handle. Send fills a Transfer, hands its address to
 * curl and files it under its id. Poll lets curl move the data, which OnBody and OnHeader collect
 * in that Transfer, then takes out the ended ones, has Finish turn curl's result into a response,
 * and only after that runs the completions. Requests that could not start wait in failedAtStart_
 * for the same Poll, so callers hear of both kinds of failure in one way. An easy handle has to
 * leave the multi handle before its Transfer is freed.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/net/HttpUrl.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {

// curl_global_init has to run before other curl calls; the once_flag makes the first client do it
// and later ones skip it.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Text of nothing but blanks gives an empty string: b reaches e, and the second loop then stops at
// once.
std::string Trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, int timeoutSeconds) {
    HttpRequest r;
    r.method = HttpMethod::Get;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, HttpFields form, int timeoutSeconds) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.form = std::move(form);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

// One request with everything curl points into while it runs. It is held by unique_ptr, so its
// address stays the same as ownership passes from Send to transfers_ and on to Poll's list.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // curl reads the post body from here until the transfer ends
    std::string statusLine;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResponse response;
    Completion done;
    // True while the multi handle holds `easy`; whoever frees the Transfer then has to remove the
    // handle first.
    bool inMulti = false;
    bool tooLarge = false;

    // The easy handle goes first because it refers to the header list, which curl does not free
    // itself.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Past the limit the transfer stops: returning less than given makes curl abort it.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Comparing with the room left avoids an overflowing sum, and the subtraction cannot wrap
        // because the body never grows past the limit. With 1048000 bytes held, 576 more fit and a
        // chunk of 577 is refused whole.
        if (n > HttpClient::kMaxReplyBytes - t->response.body.size()) {
            t->tooLarge = true;
            return 0;
        }
        t->response.body.append(data, n);
        return n;
    }
    // Keeps the last status line: after redirects it is the final reply's.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) static_cast<Transfer*>(self)->statusLine = Trimmed(line);
        return size * count;
    }
};

HttpClient::HttpClient() : alive_(std::make_shared<bool>(true)) {
    GlobalInitOnce();
    multi_ = curl_multi_init();
}

// Detaching comes first so that the engine no longer calls Poll on this object; the transfers then
// leave the multi handle before it is cleaned up.
HttpClient::~HttpClient() {
    Detach();
    CancelAll();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion done) {
    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->done = std::move(done);
    // Copied, not moved: the URL is still needed for curl below.
    t->response.url = request.url;
    RequestId id = t->id;

    t->easy = curl_easy_init();
    if (!t->easy || !multi_) {
        t->response.error = "could not start the request";
        // Kept for the next Poll, since `done` must not run inside Send. The id is valid
        // meanwhile, so Cancel works on it.
        failedAtStart_.push_back(std::move(t));
        return id;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Other schemes, such as file:, fail both as the first address and as the target of a
    // redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Zero or less leaves the option unset, which in curl means no limit.
    if (request.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    if (!trustedPem_.empty()) {
        // curl takes its own copy, so a later SetTrustedCertificates does not disturb transfers
        // already started.
        curl_blob blob{trustedPem_.data(), trustedPem_.size(), CURL_BLOB_COPY};
        curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
        // Without this, a default certificate directory could still add its roots to the given
        // ones.
        curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
    }

    if (request.method == HttpMethod::Post) {
        t->body = HttpUrl::EncodeForm(request.form);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // curl does not copy this text, so it has to stay unchanged in the Transfer. The explicit
        // size below spares curl from measuring it.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
        t->headers = curl_slist_append(t->headers, "Content-Type: application/x-www-form-urlencoded");
        // Large forms would otherwise wait for a "100 Continue" the server may never send.
        t->headers = curl_slist_append(t->headers, "Expect:");
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : request.headers) {
        // "Name;" is how curl sends a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    // Set once the list is complete; curl keeps only the pointer, so ~Transfer frees the list.
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        t->response.error = "could not start the request";
        failedAtStart_.push_back(std::move(t));
        return id;
    }
    t->inMulti = true;
    transfers_.emplace(id, std::move(t));
    return id;
}

// An id is in one of two places: the running transfers, which must be unhooked from curl first, or
// the failed starts, which never joined it.
void HttpClient::Cancel(RequestId id) {
    if (auto it = transfers_.find(id); it != transfers_.end()) {
        if (it->second->inMulti) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
        transfers_.erase(it);
        return;
    }
    std::erase_if(failedAtStart_, [id](const std::unique_ptr<Transfer>& t) { return t->id == id; });
}

void HttpClient::CancelAll() {
    for (auto& [id, t] : transfers_)
        if (t->inMulti) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    transfers_.clear();
    failedAtStart_.clear();
}

// Failed starts count until a Poll takes them. A request whose completion is running is no longer
// counted.
size_t HttpClient::InFlight() const { return transfers_.size() + failedAtStart_.size(); }

// Fills the response from curl's result. The status is stored even when the transfer broke off
// later, so a timeout in the middle of a body can leave status 200 with ok false.
void HttpClient::Finish(Transfer& t, int curlCode) {
    HttpResponse& r = t.response;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    // Tested first: the abort from OnBody reaches here as a curl write error, whose text would
    // hide the real reason.
    if (t.tooLarge) {
        r.body.clear();
        r.error = "reply larger than " + std::to_string(kMaxReplyBytes) + " bytes";
        Log::Error("HTTP reply refused, " + r.error + ": " + LogSafe(r.url));
    } else if (curlCode == CURLE_OK && status >= 400) {
        r.httpError = true;
        r.error = t.statusLine.empty() ? "HTTP error " + std::to_string(status) : t.statusLine;
    } else if (curlCode == CURLE_OK) {
        r.ok = true;
    } else {
        // curl does not fill the buffer for every failure; the general text for the code stands in
        // then.
        r.error = t.errorBuffer[0] ? Trimmed(t.errorBuffer) : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
}

void HttpClient::Poll() {
    // Taking the list first means that a Send failing inside a completion below is reported by the
    // next Poll, not this one.
    std::vector<std::unique_ptr<Transfer>> finished = std::move(failedAtStart_);
    failedAtStart_.clear();
    if (!transfers_.empty()) {
        auto* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
            // Read before the handle is removed, because removal makes msg invalid.
            int code = msg->data.result;
            curl_multi_remove_handle(multi, msg->easy_handle);
            auto it = raw ? transfers_.find(raw->id) : transfers_.end();
            if (it == transfers_.end()) continue;
            // The handle is already out of the multi, so the Transfer can be freed even after the
            // client is gone.
            it->second->inMulti = false;
            Finish(*it->second, code);
            finished.push_back(std::move(it->second));
            transfers_.erase(it);
        }
    }
    // A completion may send, cancel or even destroy this client; everything it needs is local now.
    std::weak_ptr<bool> alive = alive_;
    for (auto& t : finished) {
        // The client's destruction drops the only lasting owner of the flag; the rest of the batch
        // is then freed without being called back.
        if (alive.expired()) break;
        Completion done = std::move(t->done);
        if (done) done(t->response);
    }
}

void HttpClient::AttachTo(Engine& engine) {
    // A second attachment replaces the first, so the client is not polled twice a frame.
    Detach();
    engine_ = &engine;
    phaseHandler_ = engine.AddPhaseHandler(FramePhase::Http, [this] { Poll(); });
}

void HttpClient::Detach() {
    // The handler captures `this`, so it has to be removed before the client dies. Zero means no
    // handler, which makes repeated calls harmless.
    if (engine_ && phaseHandler_) engine_->RemovePhaseHandler(phaseHandler_);
    engine_ = nullptr;
    phaseHandler_ = 0;
}

// Read by each Send, so it affects only requests started afterwards.
void HttpClient::SetTrustedCertificates(std::string pem) { trustedPem_ = std::move(pem); }

}  // namespace platform
