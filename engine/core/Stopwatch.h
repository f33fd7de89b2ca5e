/*
 * Adds up the time between Start and Stop pairs on a steady clock, which isn't moved by changes to
 * the system time.
 */
#pragma once
// A wall-clock stopwatch for tools and logs (never for game rules: those use Time).
#include <chrono>

namespace eng {

class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    static Stopwatch StartNew() { Stopwatch s; s.Start(); return s; }
    // Does nothing while running, so a second Start keeps the first start time.
    void Start() { if (!m_Running) { m_Started = Clock::now(); m_Running = true; } }
    void Stop() { if (m_Running) { m_Accumulated += Clock::now() - m_Started; m_Running = false; } }
    void Reset() { m_Accumulated = {}; m_Running = false; }
    void Restart() { Reset(); Start(); }
    bool IsRunning() const { return m_Running; }
    double ElapsedSeconds() const { return std::chrono::duration<double>(Elapsed()).count(); }
    long long ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
    }

private:
    // Includes the stretch still in progress, so elapsed time can be read without stopping.
    Clock::duration Elapsed() const { return m_Accumulated + (m_Running ? Clock::now() - m_Started : Clock::duration{}); }
    Clock::time_point m_Started{};
    Clock::duration m_Accumulated{};
    bool m_Running = false;
};

} // namespace eng
