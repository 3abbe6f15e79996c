#include "platform/host/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/host/HostHooks.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
std::string_view Word(std::string_view& s) {
    s = Trim(s);
    size_t sp = s.find_first_of(" \t");
    std::string_view w = s.substr(0, sp);
    s = sp == std::string_view::npos ? std::string_view{} : Trim(s.substr(sp));
    return w;
}
}  // namespace

std::optional<ScriptDriver> ScriptDriver::Parse(std::string_view text, std::string& error) {
    ScriptDriver d;
    int lineNo = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = Trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        if (Word(line) != "at") return fail("expected 'at SECONDS ACTION'");
        std::string_view t = Word(line);
        double at = 0;
        auto r = std::from_chars(t.data(), t.data() + t.size(), at);
        // from_chars also reads "nan" and "inf": neither is a time, and NaN would break the sort.
        if (r.ec != std::errc{} || r.ptr != t.data() + t.size() || !std::isfinite(at) || at < 0) return fail("'" + std::string(t) + "' is not a time in seconds");
        std::string verb(Word(line));
        std::string arg(line);
        static const char* kVerbs[] = {"click", "down", "up", "drag", "type", "screenshot", "quit"};
        if (std::find(std::begin(kVerbs), std::end(kVerbs), verb) == std::end(kVerbs)) return fail("unknown action '" + verb + "'");
        if (verb != "quit" && arg.empty()) return fail(verb + " needs an argument");
        d.actions_.push_back({at, verb, arg, lineNo});
    }
    std::sort(d.actions_.begin(), d.actions_.end(), [](const ScriptAction& a, const ScriptAction& b) { return a.at != b.at ? a.at < b.at : a.line < b.line; });
    return d;
}

std::optional<ScriptDriver> ScriptDriver::Load(const std::string& file, std::string& error) {
    std::string why;
    auto text = FileSystem::ReadAll(file, &why, kMaxScriptBytes);
    if (!text) {
        error = "cannot read the script " + file + ": " + why;
        return std::nullopt;
    }
    return Parse(*text, error);
}

bool ScriptDriver::WantsScreenshots() const {
    return std::any_of(actions_.begin(), actions_.end(), [](const ScriptAction& a) { return a.verb == "screenshot"; });
}

void ScriptDriver::Tick(double now, const std::function<void(const std::string&)>& screenshot) {
    while (next_ < actions_.size() && actions_[next_].at <= now + 1e-9) {
        const ScriptAction& a = actions_[next_++];
        Log::Info("script: at " + std::to_string(a.at) + " " + a.verb + (a.arg.empty() ? "" : " " + a.arg));
        if (a.verb == "click") {
            PointerDriver::Click(a.arg);
        } else if (a.verb == "down") {
            PointerDriver::Press(a.arg);
        } else if (a.verb == "up") {
            PointerDriver::Release(a.arg);
        } else if (a.verb == "drag") {
            std::string_view rest = a.arg;
            std::string path(Word(rest));
            float dx = 0, dy = 0;
            std::string_view sx = Word(rest), sy = Word(rest);
            std::from_chars(sx.data(), sx.data() + sx.size(), dx);
            std::from_chars(sy.data(), sy.data() + sy.size(), dy);
            Vec2 from;
            if (PointerDriver::ScreenPointOf(Engine::Current().FindByPath(path), from)) PointerDriver::Drag(from, {dx, dy});
            else Log::Warning("script: drag " + path + ": no such object on screen");
        } else if (a.verb == "type") {
            Input::State().QueueText(a.arg);
        } else if (a.verb == "screenshot") {
            if (screenshot) screenshot(a.arg);
        } else if (a.verb == "quit") {
            HostHooks::RequestQuit();
        }
    }
}

}  // namespace platform
