/*
 * Filters log lines by level and hands the rest to one replaceable sink. The sink and the minimum
 * level are process-wide state behind Sink() and MinLevelRef(); LogCapture swaps both in its
 * constructor and puts them back in its destructor.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {

void StderrSink(LogLevel level, std::string_view message) {
    // A string_view need not end in a null, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

LogSink& Sink() {
    // Built on first use, so logging also works during static initialisation elsewhere.
    static LogSink sink = StderrSink;
    return sink;
}

LogLevel& MinLevelRef() {
    static LogLevel level = LogLevel::Info;
    return level;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < MinLevelRef())
        return;
    Sink()(level, message);
}

void Log::SetMinLevel(LogLevel level) { MinLevelRef() = level; }
LogLevel Log::MinLevel() { return MinLevelRef(); }

LogSink Log::SetSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    // The moved-from sink is refilled at once, so Write has one to call.
    Sink() = sink ? std::move(sink) : LogSink(StderrSink);
    return previous;
}

LogCapture::LogCapture() : m_PreviousMin(Log::MinLevel()) {
    Log::SetMinLevel(LogLevel::Debug);
    m_Previous = Log::SetSink([this](LogLevel level, std::string_view message) {
        m_Entries.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order of creation, or this puts back the sink of one
    // already gone.
    Log::SetSink(std::move(m_Previous));
    Log::SetMinLevel(m_PreviousMin);
}

bool LogCapture::Contains(std::string_view text) const {
    for (const LogEntry& e : m_Entries)
        if (e.Message.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const LogEntry& e : m_Entries)
        if (e.Level == level && e.Message.find(text) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const LogEntry& e : m_Entries)
        n += e.Level == level ? 1 : 0;
    return n;
}

} // namespace eng
