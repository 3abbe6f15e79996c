#pragma once
// The platform log: levels, a stderr sink by default, and a capture sink for tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

// A value from outside (an address, a reply, file contents, a path) made safe for one log line:
// control characters are escaped ("\n", "\x1b"), so the value cannot split or forge lines, and
// a value longer than `maxBytes` is cut there and followed by its full size.
std::string LogSafe(std::string_view value, size_t maxBytes = 4096);

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Entries below this level are dropped by the stderr sink (capture sinks see everything).
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);

    // Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every entry written while it lives. Tests use it to assert on log lines.
class LogCapture {
public:
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // How many entries of `level` contain `text`.
    int Count(LogLevel level, std::string_view text) const;
    int CountContaining(std::string_view text) const;
    bool Contains(std::string_view text) const { return CountContaining(text) > 0; }
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int sinkId_;
    bool restoreStderr_;
};

}  // namespace platform
