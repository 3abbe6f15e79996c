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
//
// Numbers are checked against their field: a value the field cannot hold (1e300 in an int), or
// one outside the bounds a record declares with JSON_MIN and JSON_MAX, is either repaired
// (clamped, with one warning naming the source and the field) or rejected (thrown), as the
// ReadScope in force says. Saves repair, so one bad value does not cost the rest of the file;
// tables and replies reject.
//
// Under a repairing scope a value of the wrong kind costs only itself too: the field keeps its
// default, a list element or map entry that cannot be read is dropped alone, lists and maps past
// kMaxRepairedElements are cut, and texts past kMaxRepairedText bytes are cut; each with one
// warning naming the source and the field path.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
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

// The smallest value a record's number fields may hold (a count or level never below 0):
//   JSON_MIN((level, 1), (num, 0))
// A field of a list or map applies its minimum to each number in it.
struct MinRule {
    std::string_view name;
    long long min;
};
#define GAME_JSON_MIN_RULE_(name, min) ::game::json::MinRule{#name, min}
#define GAME_JSON_MIN_(pair) GAME_JSON_MIN_RULE_ pair
#define JSON_MIN(...)                                                                        \
    static std::span<const ::game::json::MinRule> JsonMinimums() {                           \
        static const ::game::json::MinRule rules[] = {GAME_FOR_EACH(GAME_JSON_MIN_, __VA_ARGS__)}; \
        return rules;                                                                        \
    }

// The largest value, the same way: JSON_MAX((lastRefreshDay, 366)).
struct MaxRule {
    std::string_view name;
    long long max;
};
#define GAME_JSON_MAX_RULE_(name, max) ::game::json::MaxRule{#name, max}
#define GAME_JSON_MAX_(pair) GAME_JSON_MAX_RULE_ pair
#define JSON_MAX(...)                                                                        \
    static std::span<const ::game::json::MaxRule> JsonMaximums() {                           \
        static const ::game::json::MaxRule rules[] = {GAME_FOR_EACH(GAME_JSON_MAX_, __VA_ARGS__)}; \
        return rules;                                                                        \
    }

template <class T>
concept Record = requires { T::JsonFieldList(); };

template <class T>
concept RecordWithMinimums = requires { T::JsonMinimums(); };

template <class T>
concept RecordWithMaximums = requires { T::JsonMaximums(); };

// Far beyond anything the game writes; a repairing read cuts what goes past them.
inline constexpr size_t kMaxRepairedElements = 10'000;
inline constexpr size_t kMaxRepairedText = 4 * 1024;

// What a bad number does while a read is running; without a scope a read repairs.
enum class NumberPolicy { Repair, Reject };

// The reading context of this thread for as long as it lives: the source named in warnings and
// the number policy. Scopes nest; the inner one wins.
class ReadScope {
public:
    ReadScope(std::string source, NumberPolicy policy) : source_(std::move(source)), policy_(policy), outer_(current_) {
        current_ = this;
    }
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

    static NumberPolicy Policy() { return current_ ? current_->policy_ : NumberPolicy::Repair; }
    // Only an explicit repairing scope (a save being loaded) mends values of the wrong kind.
    static bool RepairsKinds() { return current_ && current_->policy_ == NumberPolicy::Repair; }
    // Values repaired so far by this scope.
    int Repaired() const { return repaired_; }
    static std::string_view Source() { return current_ ? std::string_view(current_->source_) : std::string_view("(text)"); }
    // A repaired value: warns for the first few of a read, counts the rest.
    static void NoteRepaired(std::string_view field, std::string_view value, std::string_view kept);
    // Any other repair of the field being read: "what" says what became of it.
    static void NoteMended(std::string_view what);

private:
    std::string source_;
    NumberPolicy policy_;
    ReadScope* outer_;
    int repaired_ = 0;
    static constexpr int kWarned = 8;
    static inline thread_local ReadScope* current_ = nullptr;
};

// The field being read, innermost last, for warnings ("items[3].num").
struct FieldPath {
    struct Step {
        std::string_view name;  // empty for a list element
        size_t index = 0;
    };
    static inline thread_local std::vector<Step> names;
    static std::string Text();
};

// Parsing that stays linear in the number of keys; duplicate keys keep the first place and the
// last value. Defined in JsonUtil.cpp.
Json ParseText(std::string_view text);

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

[[noreturn]] void RejectNumber(std::string_view value);
void RepairNumber(std::string_view value, std::string_view kept);

// While a bounded number field is read, its repairs wait: the value the text said and what is
// finally kept (the field's range, then its bound) make one warning.
class HeldRepair {
public:
    HeldRepair() : outer_(held_) { held_ = this; }
    ~HeldRepair() { held_ = outer_; }
    HeldRepair(const HeldRepair&) = delete;
    HeldRepair& operator=(const HeldRepair&) = delete;
    // False when no field is held: the caller warns at once.
    static bool Hold(std::string_view value, std::string_view kept) {
        if (!held_) return false;
        if (!held_->has_) held_->value_ = value;
        held_->kept_ = kept;
        held_->has_ = true;
        return true;
    }
    void Flush() {
        held_ = outer_;
        if (has_) RepairNumber(value_, kept_);
        has_ = false;
    }

private:
    std::string value_, kept_;
    bool has_ = false;
    HeldRepair* outer_;
    static inline thread_local HeldRepair* held_ = nullptr;
};

template <class N>
std::string NumberText(N n) {
    if constexpr (std::is_floating_point_v<N>) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, n);
        return std::string(buf, r.ptr);
    } else return std::to_string(n);
}

// `value` is what the text said; `kept` what the field can hold.
template <class T, class Source>
T OutOfRange(Source value, T kept) {
    if (ReadScope::Policy() == NumberPolicy::Reject) RejectNumber(NumberText(value));
    if (!HeldRepair::Hold(NumberText(value), NumberText(kept))) RepairNumber(NumberText(value), NumberText(kept));
    return kept;
}

// A JSON number into an arithmetic field without undefined conversions. Booleans convert as
// they always did (true is 1); other kinds throw as before.
template <class T>
T ReadNumber(const Json& j) {
    if constexpr (std::is_same_v<T, bool>) return j.get<bool>();
    else {
        using L = std::numeric_limits<T>;
        if (j.is_number_integer() && !j.is_number_unsigned()) {
            auto n = j.get<std::int64_t>();
            if constexpr (std::is_integral_v<T>) {
                if (std::cmp_less(n, L::min())) return OutOfRange(n, L::min());
                if (std::cmp_greater(n, L::max())) return OutOfRange(n, L::max());
            }
            return static_cast<T>(n);
        }
        if (j.is_number_unsigned()) {
            auto n = j.get<std::uint64_t>();
            if constexpr (std::is_integral_v<T>) {
                if (std::cmp_greater(n, L::max())) return OutOfRange(n, L::max());
            }
            return static_cast<T>(n);
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            if constexpr (std::is_integral_v<T>) {
                // 2^digits is one past the largest value and exact as a double, as is -2^digits
                const double limit = std::ldexp(1.0, L::digits);
                if (std::isnan(d)) return OutOfRange(d, T{});
                if (std::is_signed_v<T> ? d < -limit : d <= -1.0) return OutOfRange(d, L::min());
                if (d >= limit) return OutOfRange(d, L::max());
                return static_cast<T>(d);  // the fraction is dropped, as always
            } else if constexpr (std::is_same_v<T, float>) {
                if (std::isnan(d)) return OutOfRange(d, 0.0f);
                if (d > L::max()) return OutOfRange(d, L::max());
                if (d < L::lowest()) return OutOfRange(d, L::lowest());
                return static_cast<T>(d);
            } else return static_cast<T>(d);
        }
        return j.get<T>();
    }
}

// The record's bound for one field, applied to a number or to each number of a list or map.
template <class M>
void ApplyBound(M& v, long long bound, bool isMax) {
    if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) {
        if (isMax ? std::cmp_greater(v, bound) : std::cmp_less(v, bound)) v = OutOfRange(v, static_cast<M>(bound));
    } else if constexpr (std::is_floating_point_v<M>) {
        if (isMax ? v > static_cast<M>(bound) : v < static_cast<M>(bound)) v = OutOfRange(v, static_cast<M>(bound));
    } else if constexpr (IsVector<M>::value || MapLike<M>) {
        for (auto& e : v) {
            if constexpr (MapLike<M>) ApplyBound(e.second, bound, isMax);
            else ApplyBound(e, bound, isMax);
        }
    }
}

template <class T, class M>
void ApplyBoundsOf(std::string_view name, M& v) {
    if constexpr (RecordWithMinimums<T>) {
        for (const auto& rule : T::JsonMinimums())
            if (rule.name == name) ApplyBound(v, rule.min, false);
    }
    if constexpr (RecordWithMaximums<T>) {
        for (const auto& rule : T::JsonMaximums())
            if (rule.name == name) ApplyBound(v, rule.max, true);
    }
}

struct FieldName {
    explicit FieldName(std::string_view name) { FieldPath::names.push_back({name, 0}); }
    explicit FieldName(size_t index) { FieldPath::names.push_back({{}, index}); }
    ~FieldName() { FieldPath::names.pop_back(); }
};

// One value under a repairing scope: what cannot be read is reported and left to the caller.
template <class F>
bool ReadMended(F&& read, std::string_view instead) {
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        ReadScope::NoteMended(std::string("cannot be read (") + e.what() + "), " + std::string(instead));
        return false;
    }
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
                    if (it == j.end()) return;
                    FieldName scope(f.name);
                    using M = std::remove_cvref_t<decltype(v.*(f.ptr))>;
                    std::optional<HeldRepair> held;
                    if constexpr (std::is_arithmetic_v<M>) held.emplace();
                    if (!ReadScope::RepairsKinds()) Read(*it, v.*(f.ptr));
                    else if (!ReadMended([&] { Read(*it, v.*(f.ptr)); }, "its default is kept"))
                        v.*(f.ptr) = T{}.*(f.ptr);
                    ApplyBoundsOf<T>(f.name, v.*(f.ptr));
                    if (held) held->Flush();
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
        // The keys of a map are distinct, so they are appended without the linear key search.
        auto& members = static_cast<typename Json::object_t::Container&>(j.template get_ref<Json::object_t&>());
        members.reserve(v.size());
        for (const auto& [k, e] : v) {
            members.emplace_back(detail::KeyText(k), Json());
            Write(members.back().second, e);
        }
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
    else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) v = detail::ReadNumber<T>(j);
    else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                auto e = ParseEnum<T>(j.get<std::string>());
                if (!e) throw std::invalid_argument("unknown enumeration value '" + j.get<std::string>() + "'");
                v = *e;
                return;
            }
        }
        v = static_cast<T>(detail::ReadNumber<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = j.is_null() ? std::string() : j.get<std::string>();
        if (v.size() > kMaxRepairedText && ReadScope::RepairsKinds()) {
            size_t cut = kMaxRepairedText;
            while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) --cut;  // whole characters
            v.resize(cut);
            ReadScope::NoteMended("is longer than " + std::to_string(kMaxRepairedText) + " bytes and is cut");
        }
    } else if constexpr (IsVector<T>::value) {
        v.clear();
        if (j.is_null()) return;
        if (!j.is_array()) throw std::invalid_argument("expected an array");
        const bool mend = ReadScope::RepairsKinds();
        for (size_t i = 0; i < j.size(); ++i) {
            if (mend && i == kMaxRepairedElements) {
                ReadScope::NoteMended("has " + std::to_string(j.size()) + " elements; the first " +
                                      std::to_string(kMaxRepairedElements) + " are kept");
                break;
            }
            typename T::value_type e{};
            detail::FieldName at(i);
            if (!mend) Read(j[i], e);
            else if (!detail::ReadMended([&] { Read(j[i], e); }, "the element is dropped")) continue;
            v.push_back(std::move(e));
        }
    } else if constexpr (MapLike<T>) {
        v.clear();
        if (j.is_null()) return;
        if (!j.is_object()) throw std::invalid_argument("expected an object");
        const bool mend = ReadScope::RepairsKinds();
        size_t n = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++n) {
            if (mend && n == kMaxRepairedElements) {
                ReadScope::NoteMended("has " + std::to_string(j.size()) + " entries; the first " +
                                      std::to_string(kMaxRepairedElements) + " are kept");
                break;
            }
            detail::FieldName at(it.key());
            auto read = [&] {
                typename T::mapped_type e{};
                Read(it.value(), e);
                v.emplace(detail::KeyFromText<typename T::key_type>(it.key()), std::move(e));
            };
            if (!mend) read();
            else detail::ReadMended(read, "the entry is dropped");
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
