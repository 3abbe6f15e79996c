/*
 * Builds form bodies for HttpClient's posts, with EncodeForm passing names and values through
 * Escape, and cuts URLs down to their path.
 */
#include "platform/net/HttpUrl.h"

namespace platform {

std::string HttpUrl::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    // Unsigned, so that bytes from 0x80 up give table indexes 0 to 15: the UTF-8 bytes C3 A9
    // become "%C3%A9".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string HttpUrl::EncodeForm(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each pair adds at least "=", so only the first finds `out` empty. {"a b", "1&2"} and
        // {"c", ""} give "a+b=1%262&c=".
        if (!out.empty()) out += '&';
        out += Escape(name);
        out += '=';
        out += Escape(value);
    }
    return out;
}

std::string HttpUrl::PathOf(std::string_view url) {
    size_t start = 0;
    if (size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        size_t slash = url.find('/', scheme + 3);
        if (slash == std::string_view::npos) return "/";
        start = slash;
    }
    size_t end = url.find_first_of("?#", start);
    std::string_view path = url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    return path.empty() ? std::string("/") : std::string(path);
}

}  // namespace platform
