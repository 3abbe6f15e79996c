#pragma once
// One name table per enumeration, written once with its members:
//
//   #define QUALITY_ENUM(X) X(None, 0) X(N, 1) X(R, 2)
//   GAME_ENUM(QualityEnum, QUALITY_ENUM)
//
// defines `enum class QualityEnum : int` and its table. EnumName gives the member's name, or
// the number's text for a value that is no member; logs and JSON map keys both use it.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

#define GAME_ENUM_MEMBER_(name, value) name = value,
#define GAME_ENUM_ENTRY_(name, value) {EnumT::name, #name},
#define GAME_ENUM(Type, LIST)                                                    \
    enum class Type : int { LIST(GAME_ENUM_MEMBER_) };                           \
    inline std::span<const ::game::EnumEntry<Type>> EnumEntriesOf(Type) {        \
        using EnumT = Type;                                                      \
        static const ::game::EnumEntry<Type> table[] = {LIST(GAME_ENUM_ENTRY_)}; \
        return table;                                                            \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumEntriesOf(e); };

template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
    return EnumEntriesOf(E{});
}

template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return std::string(e.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return true;
    return false;
}

// A member by name, or by the decimal text of its number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& e : EnumEntries<E>())
        if (e.name == text) return e.value;
    if (text.empty()) return std::nullopt;
    long long n = 0;
    size_t i = (text[0] == '-') ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        n = n * 10 + (text[i] - '0');
        if (n > 0x7fffffffLL + 1) return std::nullopt;
    }
    if (text[0] == '-') n = -n;
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<E>(static_cast<int>(n));
}

}  // namespace game
