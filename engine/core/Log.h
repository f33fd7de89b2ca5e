#pragma once
// The engine's log: levelled UTF-8 lines to one sink (stderr by default). Tests capture the
// lines with LogCapture to check what a failure reported.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
public:
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are dropped before they reach the sink.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    // Replaces the sink and returns the previous one; an empty sink restores stderr.
    static LogSink SetSink(LogSink sink);
};

struct LogEntry {
    LogLevel Level;
    std::string Message;
};

// Records every line written while it is alive (all levels) and restores the previous sink
// when it goes. Captures nest: the innermost one receives the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_Entries; }
    // True if a line at `level` (or any level when omitted) contains `text`.
    bool Contains(std::string_view text) const;
    bool Contains(std::string_view text, LogLevel level) const;
    int Count(LogLevel level) const;
    void Clear() { m_Entries.clear(); }

private:
    std::vector<LogEntry> m_Entries;
    LogSink m_Previous;
    LogLevel m_PreviousMin;
};

} // namespace eng
