/*
 * Turns JSON text into trees, reports values that a read repaired or rejected, and converts
 * property tables to text and back. Text goes through the library's SAX parser into a builder that
 * keeps a stack of open containers; the record reader then walks the finished tree and calls the
 * reporting functions here. Those functions depend on two pieces of per-thread state, the
 * innermost read scope and the path of the field being read, so they must run while the read is
 * still in progress.
 */
#include "foundation/JsonUtil.h"

#include <charconv>
#include <stdexcept>
#include <unordered_map>

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "platform/core/Format.h"

namespace game {

const LibJsonUtil LibJsonUtil::Instance;
const EngineJsonUtil EngineJsonUtil::Instance;
const IJsonConvert* JsonUtil::JsonConvert = &LibJsonUtil::Instance;

namespace json {

namespace {

// Builds the tree as the library's own parser does, except that a member is appended to its
// object without the library's linear search for an equal key: a big object's duplicates are
// found through a hash index instead, small ones by a short scan.
class TreeBuilder : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(Json& root) : root_(root) {}

    // Each callback returns true to let the parser go on; false would stop it.
    bool null() override { return Add(Json(nullptr)); }
    bool boolean(bool v) override { return Add(Json(v)); }
    bool number_integer(number_integer_t v) override { return Add(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Add(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Add(Json(v)); }
    bool string(string_t& v) override { return Add(Json(std::move(v))); }
    bool binary(binary_t& v) override { return Add(Json::binary(std::move(v))); }
    // The size argument is ignored because JSON text does not tell the length of a container when
    // it opens.
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    // The key waits here for the value event that follows it. One slot serves every depth, because
    // a nested container is placed under its key before any of its own keys arrive.
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    // Throwing takes the failure straight out of sax_parse, whose result ParseText does not look
    // at. The casts matter because a throw copies the static type, here the common base. A number
    // too big for a double, such as 1e999, arrives as out_of_range, not parse_error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        // the same exception the library's parser throws, so failure texts stay as they were
        if (const auto* parse = dynamic_cast<const nlohmann::detail::parse_error*>(&ex)) throw *parse;
        if (const auto* range = dynamic_cast<const nlohmann::detail::out_of_range*>(&ex)) throw *range;
        throw ex;
    }

private:
    using Members = Json::object_t::Container;
    static constexpr size_t kScanLimit = 16;

    // A node points into its parent container. It stays valid while the frame is open, since the
    // parent gains no further element until the child closes.
    struct Frame {
        Json* node;
        std::unordered_map<std::string_view, size_t> index;  // keys of a big object, to their place
    };

    // Puts a value where the parser stands: the root, the end of the open array, or under the
    // waiting key of the open object. The returned pointer holds only until that container next
    // grows.
    Json* Place(Json&& value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& top = stack_.back();
        if (top.node->is_array()) {
            auto& items = top.node->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        auto& members = static_cast<Members&>(top.node->get_ref<Json::object_t&>());
        // For {"a":1,"b":2,"a":3} the third member finds place 0 and overwrites the 1, giving a:3,
        // b:2.
        if (auto at = FindKey(top, members); at != members.size()) {
            members[at].second = std::move(value);  // a repeated key: first place, last value
            return &members[at].second;
        }
        members.emplace_back(std::move(key_), std::move(value));
        if (!top.index.empty()) top.index.emplace(members.back().first, members.size() - 1);
        else if (members.size() > kScanLimit) Reindex(top, members);
        return &members.back().second;
    }

    // Returns the place of the waiting key, or members.size() when it is new. An empty index means
    // the object is still small enough to scan: the 17th distinct key is the one that builds it.
    size_t FindKey(const Frame& top, const Members& members) const {
        if (!top.index.empty()) {
            auto it = top.index.find(key_);
            return it == top.index.end() ? members.size() : it->second;
        }
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i].first == key_) return i;
        return members.size();
    }

    // Keys live in the members; a growing vector moves them, so the index is rebuilt then.
    static void Reindex(Frame& top, const Members& members) {
        top.index.clear();
        // Room for the full capacity means the table need not rehash before the vector itself has
        // to grow again.
        top.index.reserve(members.capacity());
        for (size_t i = 0; i < members.size(); ++i) top.index.emplace(members[i].first, i);
    }

    bool Add(Json&& value) {
        auto* members = ObjectMembers();
        const auto* before = members ? members->data() : nullptr;
        Place(std::move(value));
        if (members && members->data() != before && !stack_.back().index.empty()) Reindex(stack_.back(), *members);
        return true;
    }
    bool Open(Json&& value) {
        auto* members = ObjectMembers();
        const auto* before = members ? members->data() : nullptr;
        Json* node = Place(std::move(value));
        if (members && members->data() != before && !stack_.back().index.empty()) Reindex(stack_.back(), *members);
        // The push comes last because the check above needs the parent on top of the stack.
        // Reindexing only reads the members, so node still points at the new container.
        stack_.push_back(Frame{node, {}});
        return true;
    }
    // Nothing is attached here: the container has been in its parent since it was opened.
    bool Close() {
        stack_.pop_back();
        return true;
    }
    // Null at the root and inside an array, where there are no keys to index.
    Members* ObjectMembers() {
        if (stack_.empty() || !stack_.back().node->is_object()) return nullptr;
        return &static_cast<Members&>(stack_.back().node->get_ref<Json::object_t&>());
    }

    Json& root_;
    std::vector<Frame> stack_;
    std::string key_;
};

}  // namespace

// The whole text must be one JSON value: empty text or anything but whitespace after the value
// throws.
Json ParseText(std::string_view text) {
    Json root;
    TreeBuilder builder(root);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return root;
}

// With 11 repairs, 8 were logged as they happened and this line reports the other 3. Restoring the
// outer scope relies on scopes ending in reverse order on the thread that made them.
ReadScope::~ReadScope() {
    if (repaired_ > kWarned)
        DebugLogUtil::LogWarning(Format("{0}: {1} more values were out of range and repaired",
                                        {platform::LogSafe(source_), std::to_string(repaired_ - kWarned)}));
    current_ = outer_;
}

// Shares its count with NoteMended, so the limit covers both kinds together. With no scope in
// force there is no count, and each repair is logged.
void ReadScope::NoteRepaired(std::string_view field, std::string_view value, std::string_view kept) {
    if (current_ && ++current_->repaired_ > kWarned) return;
    DebugLogUtil::LogWarning(Format("{0}: field {1} value {2} is out of range, {3} is kept",
                                    {platform::LogSafe(Source()), field, value, kept}));
}

// After a failed read, deeper path steps have already been popped by unwinding, so the warning
// names the field, element or entry that was given up.
void ReadScope::NoteMended(std::string_view what) {
    if (current_ && ++current_->repaired_ > kWarned) return;
    DebugLogUtil::LogWarning(
        Format("{0}: field {1} {2}", {platform::LogSafe(Source()), platform::LogSafe(FieldPath::Text()), platform::LogSafe(what)}));
}

// The steps items, 3, num become "items[3].num"; an empty path means the top-level value itself.
std::string FieldPath::Text() {
    std::string out;
    for (const auto& step : names) {
        if (step.name.empty()) {
            out += '[' + std::to_string(step.index) + ']';
            continue;
        }
        if (!out.empty()) out += '.';
        out += step.name;
    }
    return out.empty() ? std::string("(value)") : out;
}

namespace detail {
// The text is built before the throw unwinds the path, so it still names the exact field.
void RejectNumber(std::string_view value) {
    throw std::out_of_range("field " + FieldPath::Text() + " value " + std::string(value) + " is out of range");
}
void RepairNumber(std::string_view value, std::string_view kept) { ReadScope::NoteRepaired(FieldPath::Text(), value, kept); }
}  // namespace detail

}  // namespace json

namespace {
json::Json ParseText(std::string_view text) { return json::ParseText(text); }
// Compact, non-ASCII as is; invalid UTF-8 throws and becomes a logged failure.
std::string DumpText(const json::Json& tree) { return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict); }
}  // namespace

// Both converters use the same two helpers, so choosing one or the other changes neither the tree
// nor the text.
json::Json LibJsonUtil::Parse(std::string_view text) const { return ParseText(text); }
std::string LibJsonUtil::Dump(const json::Json& tree) const { return DumpText(tree); }
json::Json EngineJsonUtil::Parse(std::string_view text) const { return ParseText(text); }
std::string EngineJsonUtil::Dump(const json::Json& tree) const { return DumpText(tree); }

void JsonUtil::LogSerializeFail(std::string_view error, std::string_view object) {
    DebugLogUtil::LogError(Format("SerializeToString fail, e:{0}, obj:[{1}]", {error, object}));
}

void JsonUtil::LogDeserializeFail(std::string_view error, std::string_view content) {
    // A damaged file can be megabytes: its start is enough to recognise it.
    DebugLogUtil::LogError(
        Format("DeserializeFromString fail, e:{0}, content:[{1}]", {platform::LogSafe(error), platform::LogSafe(content)}));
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

// Picks the format from the pointer type held in the reference and reads the value at the time of
// the call. A type outside the list gives a placeholder text, and its text function is called only
// if one is set.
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

// The number must fill the whole text. For an int, "12" passes, while "", " 12", "+12", "1.5" and
// the too large "3000000000" all throw invalid_argument.
template <class N>
N ParseNumber(std::string_view s) {
    N n{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) throw std::invalid_argument("not a number: " + std::string(s));
    return n;
}

// The target is replaced only when a list was read; otherwise it keeps its old contents.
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

// Writes through the pointer of the first property with this name; an unknown name changes
// nothing. Bad number text throws to the caller and leaves the old value, and a string is taken as
// raw text without JSON parsing.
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
