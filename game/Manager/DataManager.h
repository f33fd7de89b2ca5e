#pragma once
// The data service: owns every record about the player, reads them at start-up, hands them out
// by reference, writes them on focus loss or pause (once until focus returns) and, from the
// game's start on, at the end of every frame in which a record changed, keeps the palette
// unlocks in line with progress, and reads the level files. Registered with the main
// locator, which owns it until the process ends.
//
// Sections: configuration - service life cycle - records - level readers - saving - palettes.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "engine/storage/SaveFileStore.h"
#include "game/Manager/DataServiceMono.h"
#include "game/Manager/ILevelTextSource.h"
#include "game/Service/IDataService.h"
#include "game/Service/ServiceEventData/GameStartServiceData.h"
#include "game/Utility/PublicPara.h"
#include "game/Utility/SafetyUtils.h"

struct DataManagerSettings {
    // The pass phrase of the enciphered level files: the configured one (SafetyUtils::SecretKey,
    // the shipped phrase unless the game's configuration replaced it).
    std::string LevelCipherKey{SafetyUtils::SecretKey()};
    // Where the save files live; empty means the engine's data folder.
    std::filesystem::path SaveFolder;
};

class DataManager : public IDataService {
public:
    // Level files come from `levels`, or from the resource folder when it is null.
    DataManager(DataManagerSettings settings, std::shared_ptr<ILevelTextSource> levels = nullptr);
    // Unhooks the focus reporter, which the scene may keep longer than the service.
    ~DataManager() override;

    // ---- service life cycle
    void SetLocator(Vortan::VFramework::IServiceLocator* locator) override { m_Locator = locator; }
    Vortan::VFramework::IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    // The start-up work without frame waits.
    void Init() override;
    void DeInit() override {}
    void Start() override {}
    // The start-up work, one step per frame (when a scheduler runs); reports no progress.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;

    // ---- records
    ::UserData& UserData() override { return m_UserData; }
    ::SettingsData& SettingsData() override { return m_SettingsData; }
    ::DailyChallengeData& DailyChallengeData() override { return m_DailyChallengeData; }
    ::ShopData& ShopData() override { return m_ShopData; }
    ::SpecialLevelProgressData& SpecialLevelProgressData() override { return m_SpecialLevelProgressData; }
    Data::ChallengeLevelProgressData& ChallengeLevelProgressData() override { return m_ChallengeLevelProgressData; }
    UserAchieveSaveData& AchieveSaveData() override { return m_AchieveSaveData; }
    ::DailyRefreshData& DailyRefreshData() override { return m_DailyRefreshData; }
    ::UserFirebaseData& UserFirebaseData() override { return m_UserFirebaseData; }
    ::LevelData& LevelData() override { return *m_LevelData; }
    ::SpecialPipeData& SpecialPipeData() override { return m_SpecialPipeData; }
    ::DogPipeData& DogPipeData() override { return m_DogPipeData; }
    ::SpecialLevelUIData& SpecialLevelUIData() override { return m_SpecialLevelUIData; }
    Data::ChallengeLevelData* CurrentChallengeLevelData() override { return m_CurrentChallengeLevelData.get(); }

    // ---- level readers
    LevelReadResult ReadLevel(int level) override;
    LevelReadResult ReadDailyChallengeLevel(int level) override;
    LevelReadResult ReadDogLevel(int level) override;
    LevelReadResult ReadSpecialLevel(int level) override;
    LevelReadResult ReadBonusLevel(int level) override;
    LevelReadResult ReadTestLevel(int level) override;
    LevelReadResult ReadHardLevel(int level) override;
    LevelReadResult ReadNewLevelA(int level) override;
    LevelReadResult ReadNewLevelB(int level) override;
    LevelReadResult ReadChallengeLevel(int level) override;
    LevelReadResult ReadChallengeLevelScene(int sceneCount) override;

    // The most tubes a level line may hold: the board's layout scales rows of up to 18 tubes,
    // and the add-tube prop may add one to any level.
    static constexpr int MaxLevelTubes = 17;
    // Colour ids a level line may use (0 is an empty slot): the palette's colours.
    static constexpr int PaletteColours = static_cast<int>(std::tuple_size_v<decltype(PublicPara::PaletteColor)::value_type>);

    // Line numbers of the wrapping kinds: 1..1000 as they are, then 501..1000 over again.
    static int NormalLine(int level);
    // 1..60 as they are, then 60..169 over again.
    static int SpecialLine(int level);

    // ---- saving and palettes
    // Writes nothing (and announces nothing) before start-up has read every record. The
    // changed records and the snapshot that answers FocusSaveEvent (sent before the write, its
    // SaveData calls joining it) are one commit (SaveFileStore::SaveAll). A record whose
    // fingerprint is the one it had when last stored is not encoded at all; one whose bytes did
    // not change is not written again.
    bool SaveOnFocusData() override;
    void RequestSave() override;
    // The end-of-frame check, run by the engine from the game's start on: saves when a record's
    // fingerprint moved since the last save (or a save was requested). Public for tests that
    // run without an engine.
    void SaveChangedRecords();
    // Called once per run, at the first save that fails, with the data folder; the game service
    // tells the player with a toast.
    void SetSaveFailureListener(std::function<void(const std::filesystem::path& folder)> listener) {
        m_SaveFailureListener = std::move(listener);
    }
    void CheckPaletteData() override;

    eng::SaveFileStore& Store() { return m_Store; }
    // The focus-reporting component, once start-up has made it (null without a scene).
    ::DataServiceMono* DataServiceMono() override;

protected:
    bool ReadJson(std::string_view typeName, nlohmann::json& out) override;
    bool WriteJson(std::string_view typeName, const nlohmann::json& value) override;
    void SetAsideUnreadable(std::string_view typeName, const std::string& why) override;

private:
    enum class LevelKind { Normal, DailyChallenge, Dog, Special, Bonus, Test, Hard, NewLevelA, NewLevelB, Challenge, Count };
    struct LevelFile {
        const char* Kind;
        const char* Path;
        bool Enciphered;
    };
    static const LevelFile& FileOf(LevelKind kind);

    // The kind's lines, loaded and split at line feeds on first use; null when the file is missing.
    const std::vector<std::string>* Lines(LevelKind kind, std::string& error);
    // The JSON text of line `line` of a kind, deciphered when the kind is enciphered.
    std::optional<nlohmann::json> LineJson(LevelKind kind, int line, std::string& error);
    // Reads line `line` of a kind into a new record, handed to `out` only when the read succeeds.
    template <class TRecord>
    LevelReadResult ReadRecord(LevelKind kind, int line, std::unique_ptr<TRecord>& out);
    // The logged failure of a level read.
    LevelReadResult Refuse(LevelKind kind, int line, const std::string& why);
    // Runs the record's Init and says why the board could not play it ("" when it can).
    static std::string Unplayable(::LevelData& record);
    // ReadRecord, then Init and the playability check, and the record becomes the current level.
    template <class TRecord>
    LevelReadResult ReadInto(LevelKind kind, int line);

    void OnGameStarted(const GameStartServiceData& e);
    // The sixteen start-up steps in order: Init runs them at once, InitAsync one per frame.
    static const std::vector<void (*)(DataManager&)>& StartSteps();
    // Makes the persistent object "DataManager" with its focus reporter when a scene runs.
    void CreateFocusReporter();
    // Logs a failed save and tells the listener, the first time in this run.
    void ReportSaveFailure();
    static constexpr size_t RecordCount = 9;
    using Fingerprints = std::array<uint64_t, RecordCount>;
    // Calls f(index, record) for the nine saved records, in the save's order.
    template <class F>
    void ForEachRecord(F&& f);
    Fingerprints TakeFingerprints();

    DataManagerSettings m_Settings;
    std::shared_ptr<ILevelTextSource> m_Levels;
    eng::SaveFileStore m_Store;
    Vortan::VFramework::IServiceLocator* m_Locator = nullptr;
    bool m_IsInitialized = false;
    bool m_RecordsRead = false;
    bool m_SaveFailureTold = false;
    std::function<void(const std::filesystem::path&)> m_SaveFailureListener;
    eng::Handle<::DataServiceMono> m_DataServiceMono;
    // What each record's fingerprint was when the store last took it (none: not known to be
    // stored, so the next save encodes it), and at the last save or game start.
    std::array<std::optional<uint64_t>, RecordCount> m_Stored{};
    Fingerprints m_Seen{};
    bool m_SaveRequested = false;
    // While SaveOnFocusData gathers its commit, SaveData calls join it.
    std::vector<eng::SaveFileStore::Entry>* m_Gathering = nullptr;
    eng::Engine::Connection m_FrameEndSave;

    ::UserData m_UserData;
    ::SettingsData m_SettingsData;
    ::DailyChallengeData m_DailyChallengeData;
    ::ShopData m_ShopData;
    ::SpecialLevelProgressData m_SpecialLevelProgressData;
    Data::ChallengeLevelProgressData m_ChallengeLevelProgressData;
    UserAchieveSaveData m_AchieveSaveData;
    ::DailyRefreshData m_DailyRefreshData;
    ::UserFirebaseData m_UserFirebaseData;
    std::unique_ptr<::LevelData> m_LevelData;
    ::SpecialPipeData m_SpecialPipeData;
    ::DogPipeData m_DogPipeData;
    ::SpecialLevelUIData m_SpecialLevelUIData;
    std::unique_ptr<Data::ChallengeLevelData> m_CurrentChallengeLevelData;
    std::array<std::optional<std::vector<std::string>>, static_cast<size_t>(LevelKind::Count)> m_LineCaches;
};
