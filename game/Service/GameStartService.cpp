/*
 * Compares two stored preferences with the current day to classify this start, then announces it
 * in two bus events. Init has to run before either start method, because both events carry the
 * flags it sets. StartAsync and Start share one path, Announce, which sends the plain event first
 * and then waits for analytics. SendReport is reached from there directly, or through a background
 * task when the wait ran out.
 */
#include "game/Service/GameStartService.h"

#include <charconv>
#include <exception>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/task/Scheduler.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserFirebaseData.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/ServiceEventData/GameStartFirebaseData.h"
#include "game/Service/ServiceEventData/GameStartServiceData.h"

namespace {

// Accepts the text only when all of it is one number in range: "12x" stops at the x, so ptr is not
// at the end and the result is false. `out` may have been written even then, so look at the result
// first.
bool ParseTicks(const std::string& text, int64_t& out) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && ptr == end;
}

} // namespace

int64_t GameStartService::TicksOfToday() { return eng::Clock::Today().Ticks(); }

void GameStartService::Init() {
    // Both flags are read before the keys are rewritten below; the other order would make every
    // start look like a repeat. A missing key reads as 0, which counts as the first start.
    m_IsFirstStart = eng::Preferences::GetInt(FirstStartKey, 0) == 0;
    const int64_t today = TicksOfToday();
    int64_t last = 0;
    // Only the same day counts: a clock moved back, or another time zone's date, is a new day.
    m_IsDailyFirstStart = !ParseTicks(eng::Preferences::GetString(LastStartDateKey, ""), last) || last != today;
    eng::Preferences::SetInt(FirstStartKey, 1);
    eng::Preferences::SetString(LastStartDateKey, std::to_string(today));
}

eng::Task<void> GameStartService::InitAsync(Vortan::VFramework::IProgress*) {
    Init();
    co_await eng::Scheduler::NextFrame();
}

eng::Task<void> GameStartService::StartAsync(Vortan::VFramework::IProgress*) { co_await Announce(true); }

void GameStartService::Start() { eng::Scheduler::Current().Start(Announce(false), {}, m_Alive.Token()); }

eng::Task<void> GameStartService::Announce(bool awaited) {
    // Goes out before any wait, so its listeners do not depend on analytics being present or
    // ready.
    GetLocator().GetEvents().Send(GameStartServiceData(m_IsFirstStart, m_IsDailyFirstStart));

    IFirebaseManager* analytics = nullptr;
    try {
        analytics = GetLocator().GetService<IFirebaseService>();
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("GameStartService: no analytics service, the game-start report is skipped (") +
                          e.what() + ")");
        co_return;
    }
    GetLocator().GetService<IDataService>(); // the report reads its records; fail here, not later

    // Fixed once, before the wait: starting at 3.5 s with a timeout of 10 gives 13.5, and changing
    // the setting later does not move it.
    const double deadline = eng::Time::UnscaledTime() + AnalyticsReadyTimeout;
    co_await eng::Scheduler::WaitUntil(
        [analytics, deadline] { return analytics->InitDone() || eng::Time::UnscaledTime() >= deadline; });
    // The wait ends for either of two reasons, so readiness is asked again to tell them apart.
    if (!analytics->InitDone()) {
        eng::Log::Warning("GameStartService: the analytics SDK was not ready after " +
                          std::to_string(AnalyticsReadyTimeout) + "s; start-up goes on, the report follows when it is");
        eng::Scheduler::Current().Start(ReportWhenReady(analytics), {}, m_Alive.Token());
        co_return;
    }
    co_await eng::Scheduler::NextFrame();
    SendReport();
    if (awaited)
        co_await eng::Scheduler::NextFrame();
}

eng::Task<void> GameStartService::ReportWhenReady(IFirebaseManager* analytics) {
    // Never resumed once the service is gone (its destructor fires the token), and the analytics
    // service goes with the same locator.
    co_await eng::Scheduler::WaitUntil([analytics] { return analytics->InitDone(); });
    co_await eng::Scheduler::NextFrame();
    SendReport();
}

GameStartService::~GameStartService() { m_Alive.Cancel(); }

void GameStartService::SendReport() {
    // The flag is set before anything is sent, so a further call, even from a listener during the
    // send, does nothing.
    if (m_ReportSent)
        return;
    m_ReportSent = true;
    IDataService* data = GetLocator().GetService<IDataService>();
    GameStartFirebaseData report;
    report.playerCoinNum = data->UserData().Coins;
    report.playerUnlockPipeNum = data->ShopData().GetUnlockedSkinCount();
    report.playerUnlockBackgroundNum = data->ShopData().GetUnlockedBackgroundCount();
    report.playerNormalLevel = data->UserData().Level;
    // These two are addresses of the data service's own records, not copies like the numbers
    // above, so they are valid only as long as those records are.
    report.playerFirebaseData = &data->UserFirebaseData();
    report.playerShopData = &data->ShopData();
    report.isFirstStart = m_IsFirstStart;
    report.isDailyFirstStart = m_IsDailyFirstStart;
    GetLocator().GetEvents().Send(report);
}
