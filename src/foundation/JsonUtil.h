#pragma once
// The JSON facade: records to text and back through one converter, failures logged and turned
// into empty results.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "foundation/JsonCodec.h"

namespace game {

// Text to tree and back. The record mapping is the same for every converter (JsonCodec.h).
class IJsonConvert {
public:
    virtual ~IJsonConvert() = default;
    virtual json::Json Parse(std::string_view text) const = 0;
    virtual std::string Dump(const json::Json& tree) const = 0;

    template <class T>
    T ToObject(std::string_view text) const {
        T value{};
        json::Read(Parse(text), value);
        return value;
    }
    template <class T>
    std::string ToString(const T& value) const {
        json::Json tree;
        json::Write(tree, value);
        return Dump(tree);
    }
};

// The converter in use: compact text, UTF-8 as is.
class LibJsonUtil : public IJsonConvert {
public:
    static const LibJsonUtil Instance;
    json::Json Parse(std::string_view text) const override;
    std::string Dump(const json::Json& tree) const override;
};

// A second converter with the same interface over the same reader and writer; nothing selects it.
class EngineJsonUtil : public IJsonConvert {
public:
    static const EngineJsonUtil Instance;
    json::Json Parse(std::string_view text) const override;
    std::string Dump(const json::Json& tree) const override;
};

// The static properties of one type, for the reflective writer and setter: each a name with the
// storage it reads and writes. Other kinds only give a text.
struct StaticProperty {
    struct Other {
        std::function<std::string()> text;
    };
    using Ref = std::variant<int*, std::vector<int>*, float*, std::vector<float>*, double*, std::vector<double>*, std::string*,
                             std::vector<std::string>*, Other>;
    std::string name;
    Ref ref;
};
using StaticPropertyTable = std::vector<StaticProperty>;

class JsonUtil {
public:
    static const IJsonConvert* JsonConvert;

    template <class T>
    static std::string ToString(const T& t) {
        if (IsNull(t)) return "null";
        try {
            return JsonConvert->ToString(t);
        } catch (const std::exception& e) {
            LogSerializeFail(e.what(), typeid(T).name());
            return {};
        }
    }

    // Null text or empty text gives nothing, silently. With throwable the failure is logged and
    // then thrown again to the caller.
    template <class T>
    static std::optional<T> ToObject(std::string_view content, bool throwable = false) {
        if (content.empty()) return std::nullopt;
        try {
            json::Json tree = JsonConvert->Parse(content);
            if (tree.is_null()) return std::nullopt;
            T value{};
            json::Read(tree, value);
            return value;
        } catch (const std::exception& e) {
            LogDeserializeFail(e.what(), content);
            if (throwable) throw;
            return std::nullopt;
        }
    }

    // The reflective pair: a text dump of a type's static properties, and setting one of them.
    static std::string ToString(const StaticPropertyTable& type);
    // A bad number text throws to the caller, as parsing does.
    static void ToObject(const StaticPropertyTable& type, std::string_view propertyName, std::string_view jsonValue);

private:
    template <class T>
    static bool IsNull(const T& t) {
        if constexpr (std::is_pointer_v<T>) return t == nullptr;
        else if constexpr (requires { t.has_value(); }) return !t.has_value();
        else if constexpr (requires { t.get(); t == nullptr; }) return t == nullptr;
        else return false;
    }
    static void LogSerializeFail(std::string_view error, std::string_view object);
    static void LogDeserializeFail(std::string_view error, std::string_view content);
};

}  // namespace game
