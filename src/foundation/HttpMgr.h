#pragma once
// The game's server entry: form posts to a path of the game server, replies decoded from the
// BaseResult envelope. The server's address is the host's setting (--server); without one a
// request fails at once with a logged warning.
//
// Only an envelope with responseCode 0 counts as success; any other code goes to the failure
// callback with the envelope's code and message, so that no caller takes a refusal for a login.
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "foundation/BaseResult.h"
#include "foundation/HttpUtil.h"
#include "foundation/JsonUtil.h"
#include "foundation/StringDict.h"
#include "foundation/WebCallBack.h"
#include "foundation/WebRequestResult.h"

namespace game {

class HttpMgr {
public:
    static HttpMgr* instance;

    template <class T>
    void Post(const std::string& url, const StringDict& paramsDict, std::shared_ptr<WebCallBack<T>> callback) {
        std::string fullUrl = ServerUrlFor(url);
        if (fullUrl.empty()) {
            LogNoServer(url);
            if (callback) callback->OnFail(-1, kNoServerMsg);
            return;
        }
        auto result = std::make_shared<WebRequestResult>(
            [callback, url](const std::string& content) {
                auto envelope = DecodeEnvelope<T>(content, url);
                if (!callback) return;
                if (!envelope) {
                    callback->OnFail(-1, "Request result is null");
                } else if (!envelope->IsSuccess()) {
                    LogRefused(url, envelope->responseCode, envelope->responseMsg);
                    callback->OnFail(envelope->responseCode, envelope->responseMsg);
                } else {
                    callback->OnSucess(*envelope);
                }
            },
            [callback](int code, const std::string& msg) {
                if (callback) callback->OnFail(code, msg);
            });
        HttpUtil::Post(fullUrl, paramsDict, std::move(result), GetHeaderDict(), HttpUtil::WEB_REQUEST_TIMEOUT);
    }

    // The server's address joined with a path; empty when no server is set.
    static std::string ServerUrlFor(const std::string& path);

    static constexpr const char* kNoServerMsg = "no server configured";

private:
    // JsonUtil's own failure line would quote the reply, which may carry player data: this one
    // names the path and the size only.
    template <class T>
    static std::optional<BaseResult<T>> DecodeEnvelope(const std::string& content, const std::string& url) {
        if (content.empty()) return std::nullopt;
        // A reply with a number its field cannot hold is not guessed at: it does not decode.
        json::ReadScope scope(url, json::NumberPolicy::Reject);
        try {
            json::Json tree = JsonUtil::JsonConvert->Parse(content);
            if (tree.is_null()) return std::nullopt;
            BaseResult<T> envelope{};
            json::Read(tree, envelope);
            return envelope;
        } catch (const std::exception&) {
            LogUndecodable(url, content.size());
            return std::nullopt;
        }
    }

    // Server calls carry no extra headers.
    const StringDict* GetHeaderDict() const { return nullptr; }
    static void LogNoServer(const std::string& url);
    static void LogUndecodable(const std::string& url, size_t bytes);
    static void LogRefused(const std::string& url, int code, const std::string& msg);
};

}  // namespace game
