/*
 * The shared text and row rules behind the configuration managers. Split cuts compact texts into
 * fields and the parsers turn fields into numbers, with 0 for what cannot be read. The two row
 * functions only compute an index, which the header's templates then check against the list. The
 * log helpers report missing defaults and tables, and the count of the latter is kept for the
 * whole process.
 */
#include "data/config/ConfigUtil.h"

#include <charconv>

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so "+5" would read as 0 without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

template <class N>
N ParseNumber(std::string_view text) {
    text = Trim(text);
    N value{};
    // Parsing stops at the first character that does not fit, so "2.5" read as an int gives 2; no
    // leading number, or one out of range, gives 0.
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{}) return N{};
    return value;
}

}  // namespace

std::vector<std::string> ConfigUtil::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        // Neighbouring separators keep their empty field, so positions hold: "a||b" gives "a", ""
        // and "b".
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

int ConfigUtil::ParseInt(std::string_view text) { return ParseNumber<int>(text); }

float ConfigUtil::ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

int ConfigUtil::RowIndexByLevel(size_t count, int level, std::string_view operation, LogKind aboveLevel,
                                std::string_view aboveLog) {
    if (level <= 0) {
        DebugLogUtil::LogWarning(Format("{0} error, level {1} is before the first row, the first row is used",
                                        {operation, std::to_string(level)}));
        return 0;
    }
    if (static_cast<size_t>(level) > count) {
        if (aboveLevel == LogKind::Warning)
            DebugLogUtil::LogWarning(aboveLog);
        else if (aboveLevel == LogKind::Error)
            DebugLogUtil::LogError(aboveLog);
        // With 10 rows, level 11 gives index 9. With none the result is -1, which RowAt turns into
        // null.
        return static_cast<int>(count) - 1;
    }
    return level - 1;
}

int ConfigUtil::RowIndexFromZero(size_t count, int index, std::string_view operation) {
    if (index < 0) {
        DebugLogUtil::LogWarning(Format("{0} error, index {1} is before the first row, the first row is used",
                                        {operation, std::to_string(index)}));
        return 0;
    }
    // Unlike a negative index, one past the end is clamped without a log: index 5 of 3 rows gives
    // 2.
    if (static_cast<size_t>(index) >= count) return static_cast<int>(count) - 1;
    return index;
}

void ConfigUtil::LogDefaultMissing(std::string_view operation, int defaultId) {
    DebugLogUtil::LogError(
        Format("{0} error, default config {1} is missing too, null returned", {operation, std::to_string(defaultId)}));
}

namespace {
// Lives outside the managers, so replacing a manager with a fresh one does not reset it.
int g_tablesNotLoaded = 0;
}  // namespace

int ConfigUtil::TablesNotLoaded() { return g_tablesNotLoaded; }

void ConfigUtil::LogTableNotLoaded(std::string_view manager, std::string_view path) {
    ++g_tablesNotLoaded;
    DebugLogUtil::LogError(Format("{0} Init error, config table is not loaded, path: {1}", {manager, platform::LogSafe(path)}));
}

}  // namespace game
