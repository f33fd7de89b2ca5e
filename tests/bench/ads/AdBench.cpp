// What the ad road costs the main thread: one blocking query's round trip through the ad library's
// user-interface thread (a player's button press asks two or three), and carrying a burst of
// library events to the main thread and running them there.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"
#include "game/ConfigUtility/Platforms/Android/AdListenerProxies.h"
#include "game/ConfigUtility/Platforms/Android/ConfigUtilityClient.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"

namespace {

using ConfigUtility::Simulated::AdBehaviour;
using ConfigUtility::Simulated::AdLibrary;

void BM_BlockingRewardQuery(benchmark::State& state) {
    eng::Engine engine;
    AdBehaviour behaviour;
    behaviour.ConfigUpdateDelayMs = 0;
    behaviour.MediationDelayMs = 0;
    AdLibrary library(behaviour);
    AdLibrary::SetCurrent(&library);
    ConfigUtility::ConfigUtilityClient::useReward = true;
    ConfigUtility::ConfigUtilityClient client;
    client.initialize(nullptr, nullptr); // no host: the creation is posted at once
    library.WaitIdle();
    for (auto _ : state)
        benchmark::DoNotOptimize(client.IsRewardLoaded());
    library.WaitIdle();
    ConfigUtility::AdHandler::ClearForTests();
    ConfigUtility::ConfigUtilityClient::ResetSettingsForTests();
}
BENCHMARK(BM_BlockingRewardQuery)->Unit(benchmark::kMicrosecond);

void BM_EventsToTheMainThread(benchmark::State& state) {
    auto proxy = std::make_shared<ConfigUtility::RewardVideoAdListener>();
    int handled = 0;
    proxy->OnDismiss.Add([&](const void*, const ConfigUtility::EventArgs&) { ++handled; });
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            proxy->onDismiss(nullptr);
        ConfigUtility::AdHandler::Drain();
    }
    benchmark::DoNotOptimize(handled);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventsToTheMainThread)->Arg(1)->Arg(64)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
