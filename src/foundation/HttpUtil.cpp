/*
 * Sends the game's HTTP requests through a single component. A static call checks that the
 * component exists, builds the request and parks it until the end of the frame; then the client
 * takes it, and the response becomes a success or failure call on the callback. The member
 * waiting_ counts requests parked between those steps. Init has to come first, otherwise a request
 * fails at once with code -1.
 */
#include "foundation/HttpUtil.h"

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "framework/MainMgr.h"
#include "platform/net/HttpUrl.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

using platform::HttpUrl;

// Without an application manager this passes null, which the overload logs as an error, leaving
// instance unset.
void HttpUtil::Init() { Init(MainMgr::instance ? MainMgr::instance->GetGameObject() : nullptr); }

void HttpUtil::Init(platform::GameObject* host) {
    DebugLogUtil::Log("HttpUtil Init");
    // A repeated call keeps the first component, together with its waiting and running requests.
    if (instance) {
        DebugLogUtil::Log("instance not null, don't need init");
        return;
    }
    if (!host) {
        DebugLogUtil::LogError("HttpUtil Init: no application object to live on");
        return;
    }
    instance = host->AddComponent<HttpUtil>();
}

void HttpUtil::Awake() {
    // The component needs no update of its own: the client, attached to the engine, carries the
    // requests on.
    SetWantsUpdate(false);
    client_.AttachTo(platform::Engine::Current());
}

void HttpUtil::OnDestroy() {
    // Requests still in flight go with the requester, without a callback.
    client_.Detach();
    client_.CancelAll();
    // Another HttpUtil being destroyed must not clear the one in use. Once cleared, Init can add a
    // new component.
    if (instance == this) instance = nullptr;
}

// The failure callback runs inside the caller's Post, Get or GetImage call, before that call
// returns.
bool HttpUtil::CheckReady(const std::string& path, const FailCallback& fail) {
    if (instance) return true;
    DebugLogUtil::LogError("HttpUtil is not initialised, request dropped, url=" + platform::LogSafe(path));
    if (fail) fail(-1, "HttpUtil is not initialised");
    return false;
}

void HttpUtil::Post(const std::string& url, const StringDict& formFields, std::shared_ptr<IWebRequestCallback> callback,
                    const StringDict* headerDict, int timeout) {
    std::string path = HttpUrl::PathOf(url);
    DebugLogUtil::Log("Post url=" + platform::LogSafe(path));
    // Captures its own copy of the pointer, because the original is moved into SendAtEndOfFrame
    // further down.
    auto fail = [callback](int code, const std::string& msg) {
        if (callback) callback->OnFail(code, msg);
    };
    if (!CheckReady(path, fail)) return;
    platform::HttpRequest request = platform::HttpRequest::PostForm(url, formFields.Items(), timeout);
    // The header dictionary is read here, before the wait begins; the parked request does not hold
    // the pointer.
    AddHeader(request, headerDict);
    instance->SendAtEndOfFrame(std::move(request), std::move(callback));
}

void HttpUtil::Get(const std::string& url, const StringDict* queryDict, std::shared_ptr<IWebRequestCallback> callback,
                   const StringDict* headerDict, int timeout) {
    Get(BuildUrl(url, queryDict), std::move(callback), headerDict, timeout);
}

void HttpUtil::Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, const StringDict* headerDict,
                   int timeout) {
    std::string path = HttpUrl::PathOf(url);
    DebugLogUtil::Log("Get url=" + platform::LogSafe(path));
    auto fail = [callback](int code, const std::string& msg) {
        if (callback) callback->OnFail(code, msg);
    };
    if (!CheckReady(path, fail)) return;
    platform::HttpRequest request = platform::HttpRequest::Get(url, timeout);
    AddHeader(request, headerDict);
    instance->SendAtEndOfFrame(std::move(request), std::move(callback));
}

void HttpUtil::SendAtEndOfFrame(platform::HttpRequest request, std::shared_ptr<IWebRequestCallback> callback) {
    // Raised here and lowered when the wait ends. A wait cut short by deactivation never lowers
    // it, which is why OnDisable sets the count to zero.
    ++waiting_;
    // The lambda is mutable so that it can move the request out when it runs. Capturing the bare
    // this pointer relies on waits ending with the component.
    StartWait(
        platform::Wait::EndOfFrame(), [this, request = std::move(request), callback = std::move(callback)]() mutable {
            --waiting_;
            // Has to be taken before the next statement moves the request away; the response
            // handler needs it for its log lines.
            std::string path = HttpUrl::PathOf(request.url);
            client_.Send(std::move(request), [path, callback](const platform::HttpResponse& r) {
                if (!r.ok) {
                    DebugLogUtil::LogWarning(Format("Request fail, url={0}, error={1}", {platform::LogSafe(path), platform::LogSafe(r.error)}));
                    if (callback) callback->OnFail(static_cast<int>(r.status), r.error);
                    return;
                }
                DebugLogUtil::Log(Format("Request success, url={0}, status={1}", {platform::LogSafe(path), std::to_string(r.status)}));
                if (callback) callback->OnSuccess(r.body);
            });
        });
}

// Follows the same route as Get, but with plain functions for callbacks, no headers, and the
// default timeout of HttpRequest::Get. Being static, it captures the component as self.
void HttpUtil::GetImage(const std::string& uri, ImageCallback callback, FailCallback fallCallback) {
    if (!CheckReady(HttpUrl::PathOf(uri), fallCallback)) return;
    HttpUtil* self = instance;
    ++self->waiting_;
    self->StartWait(platform::Wait::EndOfFrame(), [self, uri, callback = std::move(callback),
                                                   fallCallback = std::move(fallCallback)] {
        --self->waiting_;
        self->client_.Send(platform::HttpRequest::Get(uri), [callback, fallCallback](const platform::HttpResponse& r) {
            if (!r.ok) {
                if (fallCallback) fallCallback(static_cast<int>(r.status), r.error);
                DebugLogUtil::LogWarning("GetImage error:" + platform::LogSafe(r.error));
                return;
            }
            // The vector is a temporary, so a callback that wants the bytes later has to copy
            // them.
            if (callback) callback(std::vector<unsigned char>(r.body.begin(), r.body.end()));
        });
    });
}

std::string HttpUtil::BuildUrl(const std::string& url, const StringDict* queryDict) {
    if (!queryDict) return url;
    std::string joined;
    for (const auto& [name, value] : *queryDict) {
        if (!joined.empty()) joined += '&';
        joined += name + "=" + value;
    }
    // With one pair a=1, "page" becomes "page?a=1" and "page?x=0" becomes "page?x=0&a=1". An empty
    // dictionary still adds the separator; a null one leaves the URL unchanged.
    return url + (url.find('?') != std::string::npos ? "&" : "?") + joined;
}

void HttpUtil::AddHeader(platform::HttpRequest& request, const StringDict* headerDict) {
    if (!headerDict) return;
    // Appends to the request's headers, so entries already there stay.
    for (const auto& [name, value] : *headerDict) request.headers.emplace_back(name, value);
}

}  // namespace game
