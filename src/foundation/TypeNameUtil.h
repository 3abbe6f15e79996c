#pragma once
// The plain class name of a type ("WinWindow" for game::WinWindow), for tables keyed by type
// and the log lines that name them.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace game {

inline std::string TypeName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && d ? d : t.name();
    std::free(d);
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Worked out once per type: pools look their effects up by it on every play.
template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

}  // namespace game
