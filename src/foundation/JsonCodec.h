#pragma once
// How records become JSON and back. A record declares its fields once:
//
//   struct UserData {
//       std::string userId;
//       int level = 1;
//       JSON_FIELDS(UserData, userId, level)
//   };
//
// The shape: members under their field names in declaration order, compact text, numbers for
// enumerations, arrays for lists, objects for maps (integer keys in decimal, enumeration keys by
// member name), null for absent references. Reading ignores unknown members and leaves missing
// ones at the values the constructor gave them. A value of the wrong kind throws, and the caller
// (JsonUtil) turns that into a logged failure.
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/EnumNames.h"
#include "foundation/ForEachMacro.h"

namespace game::json {

using Json = nlohmann::ordered_json;

template <class C, class M>
struct Field {
    std::string_view name;
    M C::*ptr;
};

template <class C, class M>
constexpr Field<C, M> MakeField(std::string_view name, M C::*ptr) {
    return {name, ptr};
}

#define GAME_JSON_FIELD_(name) ::game::json::MakeField(#name, &JsonSelf_::name)
#define JSON_FIELDS(Type, ...)                                                                \
    using JsonSelf_ = Type;                                                                   \
    static const auto& JsonFieldList() {                                                      \
        static const auto fields = std::make_tuple(GAME_FOR_EACH(GAME_JSON_FIELD_, __VA_ARGS__)); \
        return fields;                                                                        \
    }
// A record may add members computed on writing with `void JsonWriteComputed(Json&) const`.
// A record whose base record's members come first.
#define JSON_FIELDS_WITH_BASE(Type, Base, ...)   \
    using JsonBaseOf_ = std::pair<Type, Base>; \
    JSON_FIELDS(Type, __VA_ARGS__)

template <class T>
concept Record = requires { T::JsonFieldList(); };

template <class T>
concept RecordWithBase = Record<T> && requires { typename T::JsonBaseOf_; } &&
                         std::is_same_v<typename T::JsonBaseOf_::first_type, T>;

template <class T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
} && requires(T m, typename T::key_type k, typename T::mapped_type v) { m.emplace(k, v); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
void Write(Json& j, const T& v);
template <class T>
void Read(const Json& j, T& v);

namespace detail {

// Floats are kept at their shortest text so that 0.1f is written as 0.1, not 0.10000000149.
inline double FloatForText(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

template <class K>
std::string KeyText(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) return k;
    else if constexpr (NamedEnum<K>) return EnumName(k);
    else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::underlying_type_t<K>>(k));
    else if constexpr (std::is_integral_v<K>) return std::to_string(k);
    else static_assert(sizeof(K) == 0, "unsupported map key");
}

template <class K>
K KeyFromText(const std::string& s) {
    if constexpr (std::is_same_v<K, std::string>) return s;
    else if constexpr (NamedEnum<K>) {
        if (auto e = ParseEnum<K>(s)) return *e;
        throw std::invalid_argument("unknown enumeration key '" + s + "'");
    } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
        using I = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        I n{};
        auto r = std::from_chars(s.data(), s.data() + s.size(), n);
        if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) throw std::invalid_argument("bad integer key '" + s + "'");
        return static_cast<K>(n);
    } else static_assert(sizeof(K) == 0, "unsupported map key");
}

template <class T>
void WriteFields(Json& j, const T& v) {
    if constexpr (RecordWithBase<T>) WriteFields<typename T::JsonBaseOf_::second_type>(j, v);
    std::apply([&](const auto&... f) { ((Write(j[std::string(f.name)], v.*(f.ptr))), ...); }, T::JsonFieldList());
    // Members computed on writing (a property whose value follows from others); reading ignores them.
    if constexpr (requires { v.JsonWriteComputed(j); }) {
        if constexpr (std::is_same_v<typename T::JsonSelf_, T>) v.JsonWriteComputed(j);
    }
}

template <class T>
void ReadFields(const Json& j, T& v) {
    if constexpr (RecordWithBase<T>) ReadFields<typename T::JsonBaseOf_::second_type>(j, v);
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    auto it = j.find(f.name);
                    if (it != j.end()) Read(*it, v.*(f.ptr));
                }(),
                ...);
        },
        T::JsonFieldList());
}

}  // namespace detail

template <class T>
void Write(Json& j, const T& v) {
    if constexpr (std::is_same_v<T, Json>) j = v;
    else if constexpr (std::is_same_v<T, bool>) j = v;
    else if constexpr (std::is_same_v<T, float>) j = detail::FloatForText(v);
    else if constexpr (std::is_arithmetic_v<T>) j = v;
    else if constexpr (std::is_enum_v<T>) j = static_cast<std::underlying_type_t<T>>(v);
    else if constexpr (std::is_same_v<T, std::string>) j = v;
    else if constexpr (IsVector<T>::value) {
        j = Json::array();
        for (const auto& e : v) {
            Json item;
            Write(item, e);
            j.push_back(std::move(item));
        }
    } else if constexpr (MapLike<T>) {
        j = Json::object();
        for (const auto& [k, e] : v) Write(j[detail::KeyText(k)], e);
    } else if constexpr (Record<T>) {
        j = Json::object();
        detail::WriteFields(j, v);
    } else {
        // optional, shared_ptr, unique_ptr: null when absent
        if (v) Write(j, *v);
        else j = nullptr;
    }
}

template <class T>
void Read(const Json& j, T& v) {
    if constexpr (std::is_same_v<T, Json>) v = j;
    else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) v = j.get<T>();
    else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                auto e = ParseEnum<T>(j.get<std::string>());
                if (!e) throw std::invalid_argument("unknown enumeration value '" + j.get<std::string>() + "'");
                v = *e;
                return;
            }
        }
        v = static_cast<T>(j.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = j.is_null() ? std::string() : j.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        v.clear();
        if (j.is_null()) return;
        if (!j.is_array()) throw std::invalid_argument("expected an array");
        for (const auto& item : j) {
            typename T::value_type e{};
            Read(item, e);
            v.push_back(std::move(e));
        }
    } else if constexpr (MapLike<T>) {
        v.clear();
        if (j.is_null()) return;
        if (!j.is_object()) throw std::invalid_argument("expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type e{};
            Read(it.value(), e);
            v.emplace(detail::KeyFromText<typename T::key_type>(it.key()), std::move(e));
        }
    } else if constexpr (Record<T>) {
        if (j.is_null()) return;  // a value record cannot be absent: it keeps its defaults
        if (!j.is_object()) throw std::invalid_argument("expected an object");
        detail::ReadFields(j, v);
    } else {
        using Inner = std::remove_cvref_t<decltype(*v)>;
        if (j.is_null()) {
            v = T{};
            return;
        }
        Inner inner{};
        Read(j, inner);
        if constexpr (std::is_same_v<T, std::optional<Inner>>) v = std::move(inner);
        else if constexpr (std::is_same_v<T, std::shared_ptr<Inner>>) v = std::make_shared<Inner>(std::move(inner));
        else v = std::make_unique<Inner>(std::move(inner));
    }
}

}  // namespace game::json
