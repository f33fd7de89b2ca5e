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

#include "game/UI/LocalizedText.h"
#include "tests/support/RealGame.h"

namespace {

double ResidentMiB() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapInUseMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The end screen's way on, once the button group this win shows has grown to its full size.
eng::Button* WayOn(EndScreenUIForm& end) {
    struct Group {
        eng::CanvasGroup* Shown;
        eng::Button* On;
    };
    const Group groups[] = {{end.Case_3.Get(), end.Case_3_Claim.Get()},
                            {end.Case_2.Get(), end.Case_2_Next.Get()},
                            {end.Case_1.Get(), end.Case_1_Next.Get()},
                            {end.Case_4.Get(), end.Case_4_Collect.Get()}};
    for (const Group& g : groups)
        if (g.Shown && g.Shown->Interactable && g.Shown->GetTransform()->LocalScale().x >= 0.999f)
            return g.On;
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
        // Every frame is drawn as the headless game binary draws it: the UI's draw list, with the
        // system's fonts.
        eng::SystemFontRasterizer fonts;
        eng::TextShaper shaper{fonts};
        eng::Text::SetDefaultFont(&shaper);
        eng::UIRenderer renderer;
        eng::DrawList list;
        game.Engine->SetDrawHook([&] {
            list.Clear();
            renderer.Build(game.Engine->GetScene(), list);
        });
        double residentAtTenth = 0, heapAtTenth = 0;
        int played = 0;
        std::string stopped;
        for (; played < Levels; ++played) {
            const int next = game.User().Level + 1;
            if (played == Tenth) {
                malloc_trim(0);
                residentAtTenth = ResidentMiB();
                heapAtTenth = HeapInUseMiB();
            }
            if (!game.PlayToEndScreen()) {
                stopped = "its end screen did not open";
                break;
            }
            // A full gift bar is collected first, then the screen offers Next.
            auto* end = game.UI()->GetUI<EndScreenUIForm>();
            for (int press = 0; press < 4 && end->IsShow(); ++press) {
                eng::Button* on = nullptr;
                game.Engine->RunUntil([&] { return !end->IsShow() || (on = WayOn(*end)) != nullptr; }, 900);
                if (!on)
                    break;
                // The press waits for the screen to take touches (its coins have landed).
                game.Settle();
                game.Touch(on, 0.6f);
            }
            if (end->IsShow()) {
                stopped = "its end screen offered no way on";
                break;
            }
            const bool onNext = game.Engine->RunUntil(
                [&] {
                    return !end->IsShow() && game.Form()->LevelText->args == std::vector<std::string>{std::to_string(next)};
                },
                900);
            if (!onNext || !game.Settle()) {
                stopped = "the next level did not come: the game shows " + game.Form()->LevelText->args.at(0) +
                          ", the player is on " + std::to_string(game.User().Level);
                break;
            }
        }
        if (played < Levels) {
            state.SkipWithError(("level " + std::to_string(played + 1) + " of the run: " + stopped).c_str());
            break;
        }
        game.Engine->SetDrawHook(nullptr);
        eng::Text::SetDefaultFont(nullptr);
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
