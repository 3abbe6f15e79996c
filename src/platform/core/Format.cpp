/*
 * Writes a number with std::to_chars, which ignores the locale and adds no terminating null, so
 * r.ptr marks the end.
 */
#include "platform/core/Format.h"

#include <charconv>

namespace platform {

namespace {
template <class T>
std::string Shortest(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string ToShortestString(float v) { return Shortest(v); }
std::string ToShortestString(double v) { return Shortest(v); }

}  // namespace platform
