/*
 * Passes each log entry to stderr and then to the registered sinks, all held in one function-local
 * state. The stderr switch and level filter only the first path, so sinks get every entry.
 * LogCapture is such a sink tied to a scope: it registers itself, may turn stderr off, and undoes
 * both when destroyed.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

// The limit counts input bytes, so escapes can make the result longer than maxBytes.
std::string LogSafe(std::string_view value, size_t maxBytes) {
    const bool cut = value.size() > maxBytes;
    std::string_view shown = cut ? value.substr(0, maxBytes) : value;
    std::string out;
    out.reserve(shown.size() + 32);
    static const char hex[] = "0123456789abcdef";
    for (char ch : shown) {
        // A signed char would make bytes from 0x80 up negative and so escape them; as unsigned
        // they pass through, which keeps UTF-8 text readable.
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            // High half first: 0x7f gives 7, then f.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else out += ch;
    }
    if (cut) out += "... (" + std::to_string(value.size()) + " bytes)";
    return out;
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.stderrEnabled && level >= s.stderrLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    // A sink may add or remove sinks; work on a copy.
    if (!s.sinks.empty()) {
        // A sink removed during the loop still gets this entry, and one added during it does not.
        auto sinks = s.sinks;
        for (auto& e : sinks) e.sink(level, text);
    }
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

int Log::AddSink(Sink sink) {
    auto& s = State();
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& v = State().sinks;
    std::erase_if(v, [id](const SinkEntry& e) { return e.id == id; });
}

// Remembers stderr as its own to restore only if it was on, so a capture nested in a silenced one
// leaves it off.
LogCapture::LogCapture(bool silenceStderr) : restoreStderr_(silenceStderr && State().stderrEnabled) {
    // The sink holds this, so the capture must stay at one address until it is removed.
    sinkId_ = Log::AddSink([this](LogLevel l, std::string_view t) { entries_.push_back({l, std::string(t)}); });
    if (restoreStderr_) Log::SetStderrEnabled(false);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
    if (restoreStderr_) Log::SetStderrEnabled(true);
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level && e.text.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::CountContaining(std::string_view text) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace platform
