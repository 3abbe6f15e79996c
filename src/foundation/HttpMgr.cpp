/*
 * Builds request addresses from the host's server setting and words the log lines for requests
 * that were not sent, not decoded or refused. The header's Post relies on ServerUrlFor returning
 * an empty string to stop before sending. Log lines name only what PathOf returns for the URL.
 */
#include "foundation/HttpMgr.h"

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "platform/core/HostSettings.h"
#include "platform/net/HttpUrl.h"

namespace game {

// Set during static initialisation, so another file's static initialisers may still find it null.
HttpMgr* HttpMgr::instance = new HttpMgr();

std::string HttpMgr::ServerUrlFor(const std::string& path) {
    // A full address is used as it stands, even when no server is set.
    if (path.find("://") != std::string::npos) return path;
    std::string base = platform::HostSettings::ServerUrl();
    if (base.empty()) return {};
    bool baseSlash = base.back() == '/';
    bool pathSlash = !path.empty() && path.front() == '/';
    // Leaves one slash at the join: "host/" with "/login" loses one, "host" with "login" gains
    // one, and an empty path adds none.
    if (baseSlash && pathSlash)
        base.pop_back();
    else if (!baseSlash && !pathSlash && !path.empty())
        base += '/';
    return base + path;
}

void HttpMgr::LogNoServer(const std::string& url) {
    // A build without a server is a normal way to play (desktop, tests): worth a warning only.
    DebugLogUtil::LogWarning(
        Format("Request not sent, url={0}, error={1}", {platform::LogSafe(platform::HttpUrl::PathOf(url)), kNoServerMsg}));
}

void HttpMgr::LogUndecodable(const std::string& url, size_t bytes) {
    DebugLogUtil::LogError(Format("DeserializeFromString fail, url={0}, reply of {1} bytes is not an envelope",
                                  {platform::LogSafe(platform::HttpUrl::PathOf(url)), std::to_string(bytes)}));
}

void HttpMgr::LogRefused(const std::string& url, int code, const std::string& msg) {
    DebugLogUtil::LogWarning(Format("Request refused, url={0}, code={1}, msg={2}",
                                    {platform::LogSafe(platform::HttpUrl::PathOf(url)), std::to_string(code), platform::LogSafe(msg)}));
}

}  // namespace game
