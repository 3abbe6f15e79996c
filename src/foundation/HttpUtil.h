#pragma once
// The transport: form posts, GETs and image downloads, each sent at the end of the frame of
// the call and called back in the frame in which it completes (the engine's Http phase), on
// the game's one thread. No handle, no cancel, no retry; several may be in flight at once.
// Logs show the URL's path, the status and the error text, never a form body or a reply.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/IWebRequestCallback.h"
#include "foundation/StringDict.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

namespace game {

class HttpUtil : public platform::Component {
public:
    using ImageCallback = std::function<void(const std::vector<unsigned char>& imageBytes)>;
    using FailCallback = std::function<void(int, const std::string&)>;

    static inline HttpUtil* instance = nullptr;
    static constexpr int WEB_REQUEST_TIMEOUT = 5;

    // Adds the requester to the application manager's object, once.
    static void Init();
    // The same on a given object (tests keep the application manager out of it).
    static void Init(platform::GameObject* host);

    static void Post(const std::string& url, const StringDict& formFields,
                     std::shared_ptr<IWebRequestCallback> callback, const StringDict* headerDict, int timeout);
    static void Get(const std::string& url, const StringDict* queryDict, std::shared_ptr<IWebRequestCallback> callback,
                    const StringDict* headerDict, int timeout);
    static void Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, const StringDict* headerDict,
                    int timeout);
    // The downloaded image stays as its encoded bytes; nothing in the game decodes one yet.
    static void GetImage(const std::string& uri, ImageCallback callback, FailCallback fallCallback);

    // The URL with the query appended as name=value pairs, unescaped. Public for tests.
    static std::string BuildUrl(const std::string& url, const StringDict* queryDict);

    // Requests waiting for the end of their frame, and those on the wire.
    int RequestsWaitingToSend() const { return waiting_; }
    size_t RequestsInFlight() const { return client_.InFlight(); }

protected:
    void Awake() override;
    // Waits end when the object is deactivated or destroyed: those requests are never sent.
    void OnDisable() override { waiting_ = 0; }
    void OnDestroy() override;

private:
    static void AddHeader(platform::HttpRequest& request, const StringDict* headerDict);
    static bool CheckReady(const std::string& path, const FailCallback& fail);
    void SendAtEndOfFrame(platform::HttpRequest request, std::shared_ptr<IWebRequestCallback> callback);

    platform::HttpClient client_;
    int waiting_ = 0;
};

}  // namespace game
