#pragma once
// URL texts: escaping for form bodies and the path part that logs may show.
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"

namespace platform {

struct HttpUrl {
    // application/x-www-form-urlencoded escaping: letters, digits and "-._~" stay, a space
    // becomes "+", every other byte (UTF-8 included) becomes %XX.
    static std::string Escape(std::string_view text);
    // name=value pairs joined by "&", names and values escaped.
    static std::string EncodeForm(const HttpFields& fields);
    // Only the path of a URL: no scheme, user, host, port, query or fragment. Logs use this,
    // so that neither credentials in the address nor query values reach them.
    static std::string PathOf(std::string_view url);
};

}  // namespace platform
