// The skill-text expander of the detail window: pure, so the texts can be checked and fuzzed
// without a window.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/skill/SkillCtrlBase.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "home/equipment/EqDetailWindow.h"
#include "platform/core/Log.h"

namespace game {

namespace {

void ReplaceAll(std::string& s, const std::string& match, const std::string& by) {
    // An empty match would be found at every position, and with an empty replacement the search
    // would never advance.
    if (match.empty()) return;
    // The search resumes behind the inserted text, so a replacement that itself contains the match
    // is not expanded again.
    for (size_t at = s.find(match); at != std::string::npos; at = s.find(match, at + by.size())) s.replace(at, match.size(), by);
}

// Empty parts are kept and the tail is added after the loop, so the result has at least one part:
// "a**b" gives "a", "" and "b", and a text without the mark gives itself. The views point into the
// caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view s, char mark) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at = s.find(mark); at != std::string_view::npos; at = s.find(mark, from)) {
        parts.push_back(s.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(s.substr(from));
    return parts;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The whole text as an int, or nothing.
std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    // from_chars takes a minus sign but neither a plus sign nor leading blanks, so both are
    // stripped beforehand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Comparing the end pointer rejects trailing characters such as "12x"; the error code rejects
    // numbers outside the int range.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The int between a part's first "{" and its first "}".
std::optional<int> BracedInt(std::string_view part) {
    const size_t open = part.find('{');
    const size_t close = part.find('}');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
    return ParseInt(part.substr(open + 1, close - open - 1));
}

void WarnMalformed(const SkillConfig& skill, const char* pass, std::string_view group) {
    DebugLogUtil::LogWarning(Format("ReplacePlaceHolder: skill {0} has a malformed {1} group \"{2}\"; the rest stays as written",
                                    {std::to_string(skill.skillId), pass, group}));
}

// The first group opened by `open` and closed by the first `close` after it: the match and its
// inner text, or nothing when it is never closed.
struct Group {
    // With both delimiters, because this is the text ReplaceAll looks for; `inner` leaves them
    // out.
    std::string match;
    std::string inner;
};
std::optional<Group> FirstGroup(const std::string& s, size_t openAt, char close) {
    // Nesting is not followed: from the first mark of "(a(b)c)" the group is "(a(b)".
    const size_t closeAt = s.find(close, openAt);
    if (closeAt == std::string::npos) return std::nullopt;
    return Group{s.substr(openAt, closeAt - openAt + 1), s.substr(openAt + 1, closeAt - openAt - 1)};
}

}  // namespace

std::string EqDetailWindow::SkillValueText(float value) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double whole = std::nearbyint(static_cast<double>(value));
    // Also catches NaN and negative zero.
    if (!(std::fabs(whole) >= 1)) return "0";
    // Just below the long long limit of about 9.22e18, so the cast stays defined even for an
    // infinite value.
    constexpr double kMax = 9.0e18;
    return std::to_string(static_cast<long long>(std::clamp(whole, -kMax, kMax)));
}

// Three passes run over one working copy, and their order matters. Computed groups go first, while
// the braces inside them are still indexes, and their results can feed a sum: if "({0}*{1})" gives
// 120, "[({0}*{1})+5]" becomes "[120+5]" and then "125".
std::string EqDetailWindow::ReplacePlaceHolder(const std::string& stringNeedToReplace, const SkillConfig& skillConfig,
                                               const RoleStateValueMgr& store) {
    std::string s = stringNeedToReplace;

    // Computed values "({a}*{b})".
    for (int count = 0;;) {
        const size_t open = s.find('(');
        if (open == std::string::npos) break;
        // Equal groups are replaced together and count once. The guard stops only this pass at the
        // 21st round; the later passes still run.
        if (++count > kMaxReplacePerPass) {
            platform::Log::Info(kGuardLine);
            break;
        }
        auto group = FirstGroup(s, open, ')');
        if (!group) {
            WarnMalformed(skillConfig, "(", std::string_view(s).substr(open));
            break;
        }
        const auto parts = Split(group->inner, '*');
        const std::optional<int> a = parts.size() >= 2 ? BracedInt(parts[0]) : std::nullopt;
        const std::optional<int> b = parts.size() >= 2 ? BracedInt(parts[1]) : std::nullopt;
        if (!a || !b) {
            WarnMalformed(skillConfig, "(", group->match);
            // The pass must end here, since the next search would find the same group again.
            break;
        }
        const PropertyTypeEnum property = SkillConfigExpond::GetPropertyInValueList(skillConfig, *a);
        const float percent = SkillConfigExpond::GetPercentFloatInValueList(skillConfig, *b);
        const float value = SkillCtrlActiveSkillBase::ComputedSkillValue(0, percent, property, store);
        // The inserted number holds no parenthesis, so each round leaves fewer groups to find.
        ReplaceAll(s, group->match, SkillValueText(value));
    }

    // Sums "[x+y]".
    for (int count = 1;; ++count) {
        const size_t open = s.find('[');
        if (open == std::string::npos) break;
        if (count > kMaxReplacePerPass) {
            platform::Log::Info(kGuardLine);
            break;
        }
        auto group = FirstGroup(s, open, ']');
        if (!group) {
            WarnMalformed(skillConfig, "[", std::string_view(s).substr(open));
            break;
        }
        const auto parts = Split(group->inner, '+');
        const std::optional<int> x = parts.size() >= 2 ? ParseInt(parts[0]) : std::nullopt;
        const std::optional<int> y = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
        if (!x || !y) {
            WarnMalformed(skillConfig, "[", group->match);
            break;
        }
        // Widened before adding, so 2147483647 + 1 gives 2147483648 instead of overflowing an int.
        ReplaceAll(s, group->match, std::to_string(static_cast<long long>(*x) + *y));
    }

    // Plain values "{i}".
    const int count = SkillConfigExpond::GetPropertyParmsNum(skillConfig);
    // The closing brace is part of the match, so "{1}" does not touch "{10}".
    for (int i = 0; i < count; ++i)
        ReplaceAll(s, "{" + std::to_string(i) + "}", SkillConfigExpond::GetTargetIndexParmsString(skillConfig, i));
    return s;
}

}  // namespace game
