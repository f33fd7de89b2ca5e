#pragma once
// Works out once per process whether this is the first start on the device and of the day, and
// announces the start on the event bus: GameStartServiceData at once, GameStartFirebaseData once
// the analytics SDK is ready. The wait for that readiness is bounded: past the bound start-up
// goes on and the report follows, once, whenever readiness comes. The locator owns the service.
#include <cstdint>
#include <string_view>

#include "engine/task/CancellationTokenSource.h"
#include "engine/task/Task.h"
#include "game/Service/IGameStartService.h"

class IFirebaseManager;

class GameStartService : public IGameStartService {
public:
    static constexpr std::string_view FirstStartKey = "FirstStart";
    static constexpr std::string_view LastStartDateKey = "LastStartDate";
    // The longest start-up waits for the analytics SDK, in unscaled seconds (a setting).
    static inline double AnalyticsReadyTimeout = 10.0;

    ~GameStartService() override;

    bool IsFirstStart() const override { return m_IsFirstStart; }
    bool IsDailyFirstStart() const override { return m_IsDailyFirstStart; }

    void SetLocator(Vortan::VFramework::IServiceLocator* locator) override { m_Locator = locator; }
    Vortan::VFramework::IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    // Reads and rewrites the two preference keys; the flags are fixed from here on.
    void Init() override;
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    // The start step the start phase awaits: the two announcements.
    eng::Task<void> StartAsync(Vortan::VFramework::IProgress* progress) override;
    // The same without being awaited (the locator never runs it).
    void Start() override;
    void DeInit() override {}

    // The tick count of a local date's midnight, as the preference key stores it.
    static int64_t TicksOfToday();

private:
    eng::Task<void> Announce(bool awaited);
    // Sends GameStartFirebaseData from the data service's records.
    void SendReport();
    // Waits, unbounded, for a readiness that comes after start-up went on.
    eng::Task<void> ReportWhenReady(IFirebaseManager* analytics);

    Vortan::VFramework::IServiceLocator* m_Locator = nullptr;
    bool m_IsInitialized = false;
    bool m_IsFirstStart = false;
    bool m_IsDailyFirstStart = false;
    bool m_ReportSent = false;
    // Fired when the service goes, so its late report never runs on a dead service.
    eng::CancellationTokenSource m_Alive;
};
