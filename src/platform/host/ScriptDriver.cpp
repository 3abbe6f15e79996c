/*
 * Turns the text of a script into a list of timed actions and replays it against the running
 * engine, frame by frame. Parse orders the list in blocks, each closed by a wait or autoplay line;
 * Tick walks it with next_, running timed lines once due and holding at a blocking line until its
 * path can be pressed or its time is up. Both blocking kinds share waiting_ and waitStart_, and on
 * leaving they set blockStart_, the zero point for the times that follow. Presses and text are
 * queued for the input step, not applied at once.
 */
#include "platform/host/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/core/FileSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/host/HostHooks.h"
#include "platform/host/ScriptAutoplayer.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
// Cuts the first word off `s` and leaves the rest trimmed: "click Canvas/My Node" returns "click"
// and leaves "Canvas/My Node". An empty `s` gives an empty word. The word is a view into the same
// text, which Parse relies on to find its offset.
std::string_view Word(std::string_view& s) {
    s = Trim(s);
    size_t sp = s.find_first_of(" \t");
    std::string_view w = s.substr(0, sp);
    s = sp == std::string_view::npos ? std::string_view{} : Trim(s.substr(sp));
    return w;
}
std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}
// A number of seconds: from_chars also reads "nan" and "inf", neither of which is a time.
bool ReadSeconds(std::string_view t, double& out) {
    // Comparing r.ptr with the end refuses a number with anything after it: "5s" reads as 5 but
    // stops at the "s".
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc{} && r.ptr == t.data() + t.size() && std::isfinite(out) && out >= 0;
}
}  // namespace

std::optional<ScriptDriver> ScriptDriver::Parse(std::string_view text, std::string& error, std::string name) {
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    ScriptDriver d;
    d.name_ = std::move(name);
    int lineNo = 0;
    size_t blockBegin = 0;  // the first timed line after the last wait
    // Orders the timed lines since the last blocking line and leaves earlier blocks alone, so no
    // line crosses a wait. Lines at 3.0, 1.0 and 1.0 become the two at 1.0, then the one at 3.0;
    // the stable sort keeps equal times in file order.
    auto sortBlock = [&] {
        std::stable_sort(d.actions_.begin() + static_cast<std::ptrdiff_t>(blockBegin), d.actions_.end(),
                         [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
    };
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
        ScriptAction a;
        a.line = lineNo;
        std::string_view first = Word(line);
        if (first == "maybe") {
            a.maybe = true;
            first = Word(line);
            if (first != "wait") return fail("'maybe' comes before 'wait', or after 'at SECONDS'");
        }
        if (first == "wait") {
            std::vector<std::string_view> words;
            // The path may hold blanks, so with two or more words the last must be the time-out.
            // "wait My Node 12" waits 12 s for "My Node", while "wait My Node" is refused because
            // "Node" is no number. A single word is taken as the path, even "5".
            for (std::string_view rest = line; !rest.empty();) words.push_back(Word(rest));
            if (words.empty()) return fail("wait needs a path: 'wait PATH [SECONDS]'");
            a.timeout = kDefaultWaitSeconds;
            std::string_view path = line;
            if (words.size() > 1) {
                std::string_view t = words.back();
                if (!ReadSeconds(t, a.timeout) || a.timeout > kMaxWaitSeconds)
                    return fail("'" + std::string(t) + "' is not a number of seconds to wait (0 to 10000000)");
                // `t` points into `line`, so the pointer difference is the length of what stands
                // before the time: in "a b 20" it is 4, and trimming "a b " leaves "a b".
                path = Trim(line.substr(0, static_cast<size_t>(t.data() - line.data())));
            }
            a.verb = "wait";
            a.arg = std::string(path);
            // The block is sorted before the wait joins the list: a wait carries at = 0 and could
            // otherwise be sorted ahead of the lines it follows.
            sortBlock();
            d.actions_.push_back(std::move(a));
            blockBegin = d.actions_.size();
            continue;
        }
        if (first == "autoplay" && !a.maybe) {
            if (Word(line) != "until") return fail("autoplay reads 'autoplay until PATH [SECONDS]'");
            std::vector<std::string_view> words;
            for (std::string_view rest = line; !rest.empty();) words.push_back(Word(rest));
            if (words.empty()) return fail("autoplay needs a path: 'autoplay until PATH [SECONDS]'");
            a.timeout = kDefaultAutoplaySeconds;
            std::string_view path = line;
            if (words.size() > 1) {
                std::string_view t = words.back();
                if (!ReadSeconds(t, a.timeout) || a.timeout > kMaxWaitSeconds)
                    return fail("'" + std::string(t) + "' is not a number of seconds to play (0 to 10000000)");
                path = Trim(line.substr(0, static_cast<size_t>(t.data() - line.data())));
            }
            a.verb = "autoplay";
            a.arg = std::string(path);
            sortBlock();
            d.actions_.push_back(std::move(a));
            blockBegin = d.actions_.size();
            continue;
        }
        if (first != "at") return fail("expected 'at SECONDS ACTION', 'wait PATH [SECONDS]' or 'autoplay until PATH [SECONDS]'");
        std::string_view t = Word(line);
        if (!ReadSeconds(t, a.at) || a.at > kMaxAtSeconds) return fail("'" + std::string(t) + "' is not a time in seconds (0 to 1000000000)");
        std::string_view verb = Word(line);
        if (verb == "maybe" && !a.maybe) {
            a.maybe = true;
            verb = Word(line);
        }
        a.verb = std::string(verb);
        a.arg = std::string(line);
        static const char* kVerbs[] = {"click", "down", "up", "drag", "type", "screenshot", "quit"};
        if (a.verb == "wait") return fail("a wait is a line of its own: 'wait PATH [SECONDS]'");
        if (std::find(std::begin(kVerbs), std::end(kVerbs), a.verb) == std::end(kVerbs)) return fail("unknown action '" + a.verb + "'");
        if (a.maybe && (a.verb == "type" || a.verb == "screenshot" || a.verb == "quit"))
            return fail("'maybe' goes with wait, click, down, up and drag, not with " + a.verb);
        if (a.verb != "quit" && a.arg.empty()) return fail(a.verb + " needs an argument");
        d.actions_.push_back(std::move(a));
    }
    sortBlock();
    return d;
}

std::optional<ScriptDriver> ScriptDriver::Load(const std::string& file, std::string& error) {
    std::string why;
    auto text = FileSystem::ReadAll(file, &why, kMaxScriptBytes);
    if (!text) {
        error = "cannot read the script " + file + ": " + why;
        return std::nullopt;
    }
    std::string stem = std::filesystem::path(file).stem().string();
    return Parse(*text, error, stem.empty() ? "script" : stem);
}

bool ScriptDriver::WantsScreenshots() const {
    return std::any_of(actions_.begin(), actions_.end(), [](const ScriptAction& a) { return a.verb == "screenshot"; });
}

// Takes the first screenshot in run order: with "shots/a.png" in a script named smoke, the picture
// is "shots/smoke-failed.png".
std::string ScriptDriver::FailurePicture() const {
    std::filesystem::path folder;
    for (const ScriptAction& a : actions_)
        if (a.verb == "screenshot") {
            folder = std::filesystem::path(a.arg).parent_path();
            break;
        }
    return (folder / (name_ + "-failed.png")).string();
}

// Storing the message is what stops the script, because Done() asks Failed(), which tests it for
// being empty. The prefix keeps it from being empty whatever `why` holds. Without a screenshot
// function the picture is skipped.
void ScriptDriver::Fail(const ScriptAction& a, const std::string& why, const std::function<void(const std::string&)>& screenshot) {
    failure_ = "script line " + std::to_string(a.line) + ": " + a.verb + " " + a.arg + ": " + why;
    Log::Error(failure_);
    if (screenshot) {
        const std::string picture = FailurePicture();
        screenshot(picture);
        Log::Error("script: the frame it failed on: " + picture);
    }
}

void ScriptDriver::Tick(double now, const std::function<void(const std::string&)>& screenshot) {
    if (!started_) {
        started_ = true;
        blockStart_ = now;
    }
    while (!Done()) {
        const ScriptAction& a = actions_[next_];
        if (a.verb == "wait") {
            if (!waiting_) {
                waiting_ = true;
                waitStart_ = now;
            }
            // The presses before it are handled first, so the wait never sees the screen of
            // before a click that is still queued; its time-out holds all the same.
            const bool inTime = now - waitStart_ < a.timeout - 1e-9;
            // The limit is met a nanosecond early, because a clock summed from frame steps can
            // fall just short of it. Once time is up the node is looked at even with events still
            // queued, so steady input cannot hold the wait for ever.
            if (Input::State().Pending() && inTime) return;
            Vec2 at;
            std::string why;
            const bool there = PointerDriver::Reaches(PointerDriver::Find(a.arg), at, why);
            if (!there && inTime) return;
            if (!there && !a.maybe) {
                Fail(a, "not there after " + ToShortestString(a.timeout) + " s (" + why + ")", screenshot);
                return;
            }
            // Reached both when the node is there and when a maybe wait gave up; the two go on
            // alike, and the next block counts from now.
            Log::Info("script: line " + std::to_string(a.line) + ": " + a.arg + (there ? " after " : " not there after ") +
                      Seconds(now - waitStart_) + " s" + (there ? "" : ", going on (" + why + ")"));
            // Autoplay uses the same flag: left set, the next blocking line would keep the old
            // waitStart_ and an autoplay line would skip Begin.
            waiting_ = false;
            blockStart_ = now;
            ++next_;
            continue;
        }
        if (a.verb == "autoplay") {
            if (!Autoplay(a, now, screenshot)) return;
            waiting_ = false;
            blockStart_ = now;
            ++next_;
            continue;
        }
        // The block is sorted, so the first line that is not due ends the call: those after it are
        // no earlier. With blockStart_ 4.0, "at 2.5" runs from 6.5 on.
        if (blockStart_ + a.at > now + 1e-9) return;
        ++next_;
        Run(a, screenshot);
    }
}

// The checks run in a fixed order: goal, player's failure, time-out, then a press. A goal that
// shows in the same frame as a failure or the time-out thus counts as reached. waiting_ marks the
// frames after the first, so Begin is called once per line.
bool ScriptDriver::Autoplay(const ScriptAction& a, double now, const std::function<void(const std::string&)>& screenshot) {
    ScriptAutoplayer* player = ScriptAutoplayer::Registered();
    if (!waiting_) {
        if (!player) {
            Fail(a, "no autoplayer is registered", screenshot);
            return false;
        }
        waiting_ = true;
        waitStart_ = now;
        player->Begin(now);
    }
    Vec2 at;
    std::string why;
    if (PointerDriver::Reaches(PointerDriver::Find(a.arg), at, why)) {
        Log::Info("script: line " + std::to_string(a.line) + ": autoplay reached " + a.arg + " after " + Seconds(now - waitStart_) + " s");
        return true;
    }
    if (const std::string failure = player->Failure(); !failure.empty()) {
        Fail(a, failure, screenshot);
        return false;
    }
    if (now - waitStart_ >= a.timeout - 1e-9) {
        Fail(a, "not there after " + ToShortestString(a.timeout) + " s of play (" + why + ")", screenshot);
        return false;
    }
    if (!player->WantsLook(now)) return false;
    const std::optional<std::string> choice = player->Choose(PressableView::Capture(), now);
    // The same press as a click line: only on a node it would reach.
    if (choice) {
        if (PointerDriver::Reaches(PointerDriver::Find(*choice), at, why)) PointerDriver::ClickAt(at);
        else Log::Info("autoplay: " + *choice + " not pressed: " + why);
    }
    // Even after a press the line is not finished: the click is still queued, and the goal is
    // looked for again in the next call.
    return false;
}

void ScriptDriver::Run(const ScriptAction& a, const std::function<void(const std::string&)>& screenshot) {
    Log::Info("script: line " + std::to_string(a.line) + ": at " + ToShortestString(a.at) + (a.maybe ? " maybe " : " ") + a.verb +
              (a.arg.empty() ? "" : " " + a.arg));
    // A press that would not reach its node presses nothing: not what lies above it either.
    auto reach = [&](const std::string& path, Vec2& at) {
        std::string why;
        if (PointerDriver::Reaches(PointerDriver::Find(path), at, why)) return true;
        if (a.maybe) Log::Info("script: line " + std::to_string(a.line) + ": " + path + " " + why + ", going on");
        else Fail(a, why, screenshot);
        return false;
    };
    Vec2 at;
    if (a.verb == "click") {
        if (reach(a.arg, at)) PointerDriver::ClickAt(at);
    } else if (a.verb == "down") {
        // Press looks the path up again and would also go ahead on a node that is covered or off
        // the screen; reach has ruled both out first.
        if (reach(a.arg, at)) PointerDriver::Press(a.arg);
    } else if (a.verb == "up") {
        // The press is let go either way, so nothing stays held.
        const bool there = reach(a.arg, at);
        (void)there;
        PointerDriver::Release(a.arg);
    } else if (a.verb == "drag") {
        std::string_view rest = a.arg;
        // Here the path ends at the first blank, unlike a click's, which is the whole argument.
        // "Canvas/scroll 0 -300" gives dx 0 and dy -300, a drag downwards, as y grows from the
        // lower edge.
        std::string path(Word(rest));
        float dx = 0, dy = 0;
        std::string_view sx = Word(rest), sy = Word(rest);
        std::from_chars(sx.data(), sx.data() + sx.size(), dx);
        std::from_chars(sy.data(), sy.data() + sy.size(), dy);
        GameObject* go = PointerDriver::Find(path);
        Vec2 from;
        // A drag needs an active node with a screen point, not one that would take the press, so
        // it can start on a node covered by another.
        if (go && go->ActiveInHierarchy() && PointerDriver::ScreenPointOf(go, from)) PointerDriver::Drag(from, {dx, dy});
        else if (a.maybe) Log::Info("script: line " + std::to_string(a.line) + ": " + path + " is not on screen, going on");
        else Fail(a, go ? "the object is inactive or not on screen" : "no such object", screenshot);
    } else if (a.verb == "type") {
        Input::State().QueueText(a.arg);
    } else if (a.verb == "screenshot") {
        if (screenshot) screenshot(a.arg);
    } else if (a.verb == "quit") {
        HostHooks::RequestQuit();
    }
}

}  // namespace platform
