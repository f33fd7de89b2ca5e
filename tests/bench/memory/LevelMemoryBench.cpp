// Memory over a long session: the game as its binary starts it plays 50 normal levels, each by
// its stored solution through touches, and goes on through the level end screen's way on. What
// each level leaves behind shows as growth between the tenth level and the last: resident
// memory (what the system counts) and the heap bytes in use (what the game still holds).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/support/RealGame.h"

namespace {

double ResidentMiB() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapInUseMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The end screen's way on, whichever of its button groups this win shows.
eng::Button* WayOn(EndScreenUIForm& end) {
    if (end.Case_3->Interactable)
        return end.Case_3_Claim.Get();
    if (end.Case_2->Interactable)
        return end.Case_2_Next.Get();
    if (end.Case_1->Interactable)
        return end.Case_1_Next.Get();
    if (end.Case_4->Interactable)
        return end.Case_4_Collect.Get();
    return nullptr;
}

void BM_FiftyLevelsByTheirSolutions(benchmark::State& state) {
    // No full-screen ad comes in between: the run is the levels alone. The banner still shows.
    vw::test::TempDir behaviour;
    {
        std::ofstream out(behaviour / "ads.json");
        out << R"({"seed": 1, "interstitial": {"fill": 0}, "rewarded": {"fill": 0},)"
            << R"( "banner": {"fill": 1, "loadDelayMs": 100}, "appOpenAvailable": false})";
    }
    setenv("VW_AD_BEHAVIOUR", (behaviour / "ads.json").c_str(), 1);
    constexpr int Levels = 50, Tenth = 10;
    for (auto _ : state) {
        // Far from any special or bonus level, so every win leads to the next normal level.
        realgame::RealGame game({1080, 1920}, {{"Level", 20},
                                               {"Coins", 100},
                                               {"GiftPercent", 0.2},
                                               {"specialLevelCountDown", 1000},
                                               {"bonusLevelCountDown", 1000}});
        if (!game.StartAndAgree()) {
            state.SkipWithError("the game did not start");
            break;
        }
        eng::Log::SetMinLevel(eng::LogLevel::Error);
        double residentAtTenth = 0, heapAtTenth = 0;
        int played = 0;
        for (; played < Levels; ++played) {
            if (played == Tenth) {
                malloc_trim(0);
                residentAtTenth = ResidentMiB();
                heapAtTenth = HeapInUseMiB();
            }
            if (!game.PlayToEndScreen())
                break;
            auto* end = game.UI()->GetUI<EndScreenUIForm>();
            eng::Button* on = nullptr;
            game.Engine->RunUntil([&] { return (on = WayOn(*end)) != nullptr; }, 900);
            if (!on)
                break;
            game.Touch(on, 0.6f);
            if (!game.Settle())
                break;
        }
        if (played < Levels) {
            state.SkipWithError(("level " + std::to_string(played + 1) + " of the run did not end").c_str());
            break;
        }
        malloc_trim(0);
        state.counters["resident_MiB_at_10"] = residentAtTenth;
        state.counters["resident_MiB_at_50"] = ResidentMiB();
        state.counters["heap_MiB_at_10"] = heapAtTenth;
        state.counters["heap_MiB_at_50"] = HeapInUseMiB();
        state.counters["levels"] = played;
    }
    unsetenv("VW_AD_BEHAVIOUR");
}
BENCHMARK(BM_FiftyLevelsByTheirSolutions)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
