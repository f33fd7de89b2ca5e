// The daily calendar at 1080 x 1920 on 12 March 2025: its first opening (the template with its
// 40 cells built, the first entry, one frame and the UI draw list of that frame), a month
// change (the grid rebuilt, sized and selected again, with the bar and the texts), and one
// frame with the calendar open (update and draw list).
#include <benchmark/benchmark.h>

#include "tests/bench/support/DrawnFrame.h"
#include "tests/game/daily/DailyWorld.h"

namespace {

using benchsupport::DrawnFrame;

void CalendarFirstOpenToFirstFrame(benchmark::State& state) {
    DailyWorld w(eng::DateTime(2025, 3, 12, 10, 0));
    w.SavedWins(eng::DateTime(2025, 3, 1), 7);
    DrawnFrame frame;
    auto* ui = w.World->UI();
    for (auto _ : state) {
        ui->ShowUI<DailyChallengeCalendarUIForm>();
        frame.Draw(*w.World->Engine);
        state.PauseTiming();
        ui->CloseUntil<GameUIForm>(true);
        w.World->Engine->RunFor(0.3f);
        state.ResumeTiming();
    }
}
BENCHMARK(CalendarFirstOpenToFirstFrame)->Unit(benchmark::kMillisecond);

void CalendarMonthChange(benchmark::State& state) {
    DailyWorld w(eng::DateTime(2025, 3, 12, 10, 0));
    DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
    bool back = true;
    for (auto _ : state) {
        if (back)
            calendar->OnLastMonthClick();
        else
            calendar->OnNextMonthClick();
        back = !back;
    }
}
BENCHMARK(CalendarMonthChange)->Unit(benchmark::kMicrosecond);

void CalendarOpenFrame(benchmark::State& state) {
    DailyWorld w(eng::DateTime(2025, 3, 12, 10, 0));
    w.OpenCalendar();
    w.World->Engine->RunFor(0.5f);
    DrawnFrame frame;
    for (auto _ : state)
        frame.Draw(*w.World->Engine);
}
BENCHMARK(CalendarOpenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
