#include "foundation/JsonUtil.h"

#include <charconv>
#include <stdexcept>

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "platform/core/Format.h"

namespace game {

const LibJsonUtil LibJsonUtil::Instance;
const EngineJsonUtil EngineJsonUtil::Instance;
const IJsonConvert* JsonUtil::JsonConvert = &LibJsonUtil::Instance;

namespace {
json::Json ParseText(std::string_view text) { return json::Json::parse(text.begin(), text.end()); }
// Compact, non-ASCII as is; invalid UTF-8 throws and becomes a logged failure.
std::string DumpText(const json::Json& tree) { return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict); }
}  // namespace

json::Json LibJsonUtil::Parse(std::string_view text) const { return ParseText(text); }
std::string LibJsonUtil::Dump(const json::Json& tree) const { return DumpText(tree); }
json::Json EngineJsonUtil::Parse(std::string_view text) const { return ParseText(text); }
std::string EngineJsonUtil::Dump(const json::Json& tree) const { return DumpText(tree); }

void JsonUtil::LogSerializeFail(std::string_view error, std::string_view object) {
    DebugLogUtil::LogError(Format("SerializeToString fail, e:{0}, obj:[{1}]", {error, object}));
}

void JsonUtil::LogDeserializeFail(std::string_view error, std::string_view content) {
    DebugLogUtil::LogError(Format("DeserializeFromString fail, e:{0}, content:[{1}]", {error, content}));
}

namespace {

template <class V, class F>
std::string Joined(const std::vector<V>& v, F&& text, std::string_view sep) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += sep;
        out += text(v[i]);
    }
    return out;
}

std::string ValueText(const StaticProperty::Ref& ref) {
    auto num = [](auto x) { return platform::ToShortestString(x); };
    auto intText = [](int x) { return std::to_string(x); };
    auto str = [](const std::string& s) { return s; };
    return std::visit(
        [&](const auto& p) -> std::string {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, int*>) return std::to_string(*p);
            else if constexpr (std::is_same_v<P, std::vector<int>*>) return "[" + Joined(*p, intText, ", ") + "]";
            else if constexpr (std::is_same_v<P, float*> || std::is_same_v<P, double*>) return num(*p);
            else if constexpr (std::is_same_v<P, std::vector<float>*> || std::is_same_v<P, std::vector<double>*>)
                return "[" + Joined(*p, num, ", ") + "]";
            else if constexpr (std::is_same_v<P, std::string*>) return "\"" + *p + "\"";
            else if constexpr (std::is_same_v<P, std::vector<std::string>*>) return "[\"" + Joined(*p, str, "\", \"") + "\"]";
            else return "\"unknown type[" + (p.text ? p.text() : std::string()) + "]\"";
        },
        ref);
}

template <class N>
N ParseNumber(std::string_view s) {
    N n{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) throw std::invalid_argument("not a number: " + std::string(s));
    return n;
}

template <class V>
void SetArray(std::vector<V>* target, std::string_view jsonValue) {
    if (auto v = JsonUtil::ToObject<std::vector<V>>(jsonValue)) *target = std::move(*v);
}

}  // namespace

std::string JsonUtil::ToString(const StaticPropertyTable& type) {
    std::string out = "{\n";
    for (const auto& p : type) out += "\"" + p.name + "\": " + ValueText(p.ref) + ",\n";
    out += "}\n";
    return out;
}

void JsonUtil::ToObject(const StaticPropertyTable& type, std::string_view propertyName, std::string_view jsonValue) {
    for (const auto& p : type) {
        if (p.name != propertyName) continue;
        std::visit(
            [&](const auto& ptr) {
                using P = std::decay_t<decltype(ptr)>;
                if constexpr (std::is_same_v<P, int*>) *ptr = ParseNumber<int>(jsonValue);
                else if constexpr (std::is_same_v<P, float*>) *ptr = ParseNumber<float>(jsonValue);
                else if constexpr (std::is_same_v<P, double*>) *ptr = ParseNumber<double>(jsonValue);
                else if constexpr (std::is_same_v<P, std::string*>) *ptr = std::string(jsonValue);
                else if constexpr (std::is_same_v<P, StaticProperty::Other>)
                    DebugLogUtil::LogError(Format("Get Real Value ERROR:{0},{1},{2}", {p.name, "unknown", "string"}));
                else SetArray(ptr, jsonValue);
            },
            p.ref);
        return;
    }
}

}  // namespace game
