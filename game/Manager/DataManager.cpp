/*
 * Keeps the player's records in memory, moves them to and from one save file per record, and reads
 * level lines into the current level. The start steps read the records, build the data that
 * depends on them and subscribe to the game's start; from that event on, a hook at the end of each
 * frame compares fingerprints and saves what has changed. That hook and the focus reporter both
 * end in SaveOnFocusData. The level readers share one path of cached lines, optional decryption,
 * parsing and a playability check, and replace the current level only when all of it succeeds.
 */
#include "game/Manager/DataManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "game/Manager/RecordFingerprint.h"
#include "game/Manager/ResourceLevelTextSource.h"
#include "game/Data/NewLevelData.h"
#include "game/Data/SpecialLevelData.h"
#include "game/Service/ServiceEventData/FocusSaveEvent.h"
#include "game/Utility/PublicPara.h"

using Data::ItemData::PaletteColorUnlockType;

namespace {

// The type name serves as file name and as key inside the file: UserData is looked for in
// UserData.es3. A record stored under another name would no longer find its existing save.
std::string FileName(std::string_view typeName) {
    return std::string(typeName) + ".es3";
}

// Level lines may come from a file saved with Windows line ends; the cipher text has no blanks.
std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return line;
}

eng::Task<void> NextFrameIfRunning() {
    // Start-up runs under the engine's scheduler; without one (tools, plain tests) the steps
    // simply follow each other.
    if (eng::Scheduler::CurrentOrNull())
        co_await eng::Scheduler::NextFrame();
}

} // namespace

// Members are initialised in the order the class declares them, so m_Settings has to be declared
// ahead of m_Store, which takes the save folder from it. A null level source is replaced by the
// resource one, and m_LevelData starts as an empty record, not as null.
DataManager::DataManager(DataManagerSettings settings, std::shared_ptr<ILevelTextSource> levels)
    : m_Settings(std::move(settings)),
      m_Levels(levels ? std::move(levels) : std::make_shared<ResourceLevelTextSource>()),
      m_Store(m_Settings.SaveFolder.empty() ? eng::SaveFileStore() : eng::SaveFileStore(m_Settings.SaveFolder)),
      m_LevelData(std::make_unique<::LevelData>()) {}

// ---- service life cycle ---------------------------------------------------------------------

const std::vector<void (*)(DataManager&)>& DataManager::StartSteps() {
    // In the order the records depend on each other: the catalogue is rebuilt only after every
    // record (the palette check needs challenge progress) is in.
    static const std::vector<void (*)(DataManager&)> steps{
        [](DataManager& d) { d.CreateFocusReporter(); },
        [](DataManager& d) {
            d.m_UserData = d.ReadData<::UserData>();
            d.m_UserData.ClampToRanges();
        },
        [](DataManager& d) { d.m_SettingsData = d.ReadData<::SettingsData>(); },
        [](DataManager& d) { d.m_ShopData = d.ReadData<::ShopData>(); },
        [](DataManager& d) {
            d.m_DailyChallengeData = d.ReadData<::DailyChallengeData>();
            d.m_DailyChallengeData.ClampToRanges();
        },
        [](DataManager& d) { d.m_AchieveSaveData = d.ReadData<UserAchieveSaveData>(); },
        [](DataManager& d) { d.m_DailyRefreshData = d.ReadData<::DailyRefreshData>(); },
        [](DataManager& d) { d.m_SpecialLevelProgressData = d.ReadData<::SpecialLevelProgressData>(); },
        [](DataManager& d) { d.m_ChallengeLevelProgressData = d.ReadData<Data::ChallengeLevelProgressData>(); },
        [](DataManager& d) {
            d.m_UserFirebaseData = d.ReadData<::UserFirebaseData>();
            // Set only after the last record is read, because SaveOnFocusData refuses to write
            // before. InitAsync can let frames pass between the steps, so a focus loss may well
            // arrive halfway. The reading of a new record belongs ahead of this line.
            d.m_RecordsRead = true;
        },
        [](DataManager& d) { d.m_DailyChallengeData.CheckDaysData(); },
        [](DataManager& d) { d.m_ShopData.UpdateShopData(); },
        [](DataManager& d) { d.m_SpecialPipeData.Init(); },
        [](DataManager& d) { d.m_DogPipeData.Init(); },
        [](DataManager& d) { d.m_SpecialLevelUIData.Init(); },
        [](DataManager& d) { d.GetLocator().GetEvents().Register<GameStartServiceData>(&d, &DataManager::OnGameStarted); },
    };
    return steps;
}

void DataManager::CreateFocusReporter() {
    eng::Scene* scene = eng::Scene::CurrentOrNull();
    if (!scene || m_DataServiceMono)
        return;
    eng::SceneObject* object = scene->CreateObject("DataManager");
    scene->DontDestroyOnLoad(object);
    ::DataServiceMono* mono = object->AddComponent<::DataServiceMono>();
    mono->SetDataService([this] { return SaveOnFocusData(); });
    m_DataServiceMono = mono;
}

// The reporter belongs to the scene and can outlive this manager, while its callback captures
// this; clearing the callback keeps it from calling into a destroyed object.
DataManager::~DataManager() {
    if (::DataServiceMono* mono = m_DataServiceMono.Get())
        mono->SetDataService(nullptr);
}

::DataServiceMono* DataManager::DataServiceMono() {
    return m_DataServiceMono.Get();
}

void DataManager::Init() {
    // Shares its list with InitAsync, so both keep the same order; here the steps run back to
    // back, there a frame can pass before each one.
    for (auto step : StartSteps())
        step(*this);
}

eng::Task<void> DataManager::InitAsync(Vortan::VFramework::IProgress*) {
    for (auto step : StartSteps()) {
        co_await NextFrameIfRunning();
        step(*this);
    }
}

void DataManager::OnGameStarted(const GameStartServiceData&) {
    // Runs ahead of the fingerprints, so whatever it changes in the shop data is already part of
    // the state later frames are compared with.
    CheckPaletteData();
    // From the game's start on, what the player earns or spends is saved at the end of the
    // frame it happened in; what start-up itself changed waits for the next save.
    m_Seen = TakeFingerprints();
    if (eng::Engine* engine = eng::Engine::CurrentOrNull())
        m_FrameEndSave = engine->AddEndOfFrameHook([this] { SaveChangedRecords(); });
}

// ---- save files -------------------------------------------------------------------------------

bool DataManager::ReadJson(std::string_view typeName, nlohmann::json& out) {
    // On false, out is left untouched and the caller goes on with a new record. A missing file is
    // the one case that is not logged, as it is normal on a first run.
    std::string file = FileName(typeName);
    eng::SaveFileStore::LoadResult read = m_Store.Read(file, typeName);
    switch (read.Status) {
    case eng::JsonFile::ReadStatus::Missing:
        return false;
    case eng::JsonFile::ReadStatus::Unreadable:
        eng::Log::Error("Save file " + file + " " + read.Why + "; it is left as it is, " + std::string(typeName) +
                        " starts new for this run and is not saved over it");
        return false;
    case eng::JsonFile::ReadStatus::Corrupt:
        eng::Log::Error("Save file " + file + " is " + read.Why + "; kept aside, " + std::string(typeName) +
                        " starts new");
        return false;
    case eng::JsonFile::ReadStatus::Read:
        break;
    }
    if (!read.Value) {
        // A readable file without the record's key is kept aside, so the next save cannot
        // overwrite what it held.
        SetAsideUnreadable(typeName, "no entry under the key " + std::string(typeName));
        return false;
    }
    out = std::move(*read.Value);
    return true;
}

bool DataManager::WriteJson(std::string_view typeName, const nlohmann::json& value) {
    // While SaveOnFocusData collects its batch, this points at its list and the value only joins
    // it. True then means queued, not stored; outside a batch the value is written at once and the
    // result is that of the write.
    if (m_Gathering) {
        // Written with the save being gathered, which reports its own failure.
        std::string file = FileName(typeName);
        auto same = std::find_if(m_Gathering->begin(), m_Gathering->end(),
                                 [&file](const eng::SaveFileStore::Entry& e) { return e.File == file; });
        // A file appears once in the batch, with the last value given. Replacing it in place and
        // appending new files at the end keeps the positions that recordOf in SaveOnFocusData
        // relies on.
        if (same != m_Gathering->end())
            same->Value = value;
        else
            m_Gathering->push_back({file, std::string(typeName), value});
        return true;
    }
    bool ok = m_Store.Save(FileName(typeName), typeName, value);
    if (!ok) {
        eng::Log::Error("Save " + std::string(typeName) + " failed; the file keeps its previous content");
        ReportSaveFailure();
    }
    return ok;
}

void DataManager::SetAsideUnreadable(std::string_view typeName, const std::string& why) {
    std::string file = FileName(typeName);
    eng::Log::Error("Save file " + file + " cannot be read (" + why + "); kept aside, " + std::string(typeName) +
                    " starts new");
    m_Store.MoveAside(file, why);
}

void DataManager::ReportSaveFailure() {
    if (m_SaveFailureTold)
        return;
    // Set before the listener is called, so a save that fails inside the listener does not call it
    // again.
    m_SaveFailureTold = true;
    std::filesystem::path folder = m_Store.Folder();
    eng::Log::Error("The player's progress cannot be saved in " + folder.string() + "; the player is told once");
    if (m_SaveFailureListener)
        m_SaveFailureListener(folder);
}

// Calls f with each saved record and its fixed index, which is the record's slot in the
// fingerprint arrays. Indices must stay unique and below RecordCount; a new record needs an index
// here as well as a read in StartSteps. The records differ in type, so f has to be a generic
// lambda.
template <class F>
void DataManager::ForEachRecord(F&& f) {
    // In the order the save writes them.
    f(size_t{0}, m_SettingsData);
    f(size_t{1}, m_UserData);
    f(size_t{2}, m_ShopData);
    f(size_t{3}, m_DailyChallengeData);
    f(size_t{4}, m_AchieveSaveData);
    f(size_t{5}, m_DailyRefreshData);
    f(size_t{6}, m_SpecialLevelProgressData);
    f(size_t{7}, m_ChallengeLevelProgressData);
    f(size_t{8}, m_UserFirebaseData);
}

// Both the frame-end check and the choice of records to encode rest on these values. A field that
// RecordFingerprint does not cover can change without causing a save.
DataManager::Fingerprints DataManager::TakeFingerprints() {
    Fingerprints prints{};
    ForEachRecord([&prints](size_t i, const auto& record) { prints[i] = RecordFingerprint::Of(record); });
    return prints;
}

bool DataManager::SaveOnFocusData() {
    // Until every record has been read, the ones in memory are new records: writing them would
    // replace the player's progress on disk.
    if (!m_RecordsRead) {
        eng::Log::Warning("Save skipped: the records are not read yet");
        return false;
    }
    // Cleared before the work starts, so a request made by a listener of the event below stays set
    // and leads to another save at a later frame's end.
    m_SaveRequested = false;
    const Fingerprints prints = TakeFingerprints();
    // Holds the state from before the event is sent: a record that a listener changes in memory
    // differs from it at the next frame-end check and is saved then.
    m_Seen = prints;
    // A record whose fingerprint is the one it had when it was last stored is not even encoded.
    std::vector<eng::SaveFileStore::Entry> entries;
    std::vector<size_t> recordOf;
    entries.reserve(RecordCount + 4);
    ForEachRecord([&](size_t i, const auto& record) {
        if (m_Stored[i] && *m_Stored[i] == prints[i])
            return;
        std::string name(Vortan::VFramework::ShortTypeName<std::decay_t<decltype(record)>>());
        entries.push_back({FileName(name), name, nlohmann::json(record)});
        // Keeps entry and record paired by position. If only the shop data (2) and the refresh
        // data (5) changed, recordOf is {2, 5}, and a snapshot added by the event becomes entry 2,
        // which has no record slot.
        recordOf.push_back(i);
    });
    // The snapshot that answers the event joins the same commit, so the records and the board
    // they belong to reach the disk together.
    m_Gathering = &entries;
    if (m_Locator)
        m_Locator->GetEvents().Send(FocusSaveEvent{});
    // Gathering ends before the list is moved away. Listeners therefore have to write during Send;
    // a WriteJson that comes later goes to the disk by itself.
    m_Gathering = nullptr;
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries)
        keys.push_back(entry.Key);
    std::vector<bool> saved = m_Store.SaveAll(std::move(entries));
    bool ok = true;
    for (size_t k = 0; k < saved.size(); ++k) {
        // Entries past recordOf came from listeners and have no fingerprint to keep. A failed
        // record loses its stored fingerprint, so the next save encodes it again even if it has
        // not changed.
        if (k < recordOf.size())
            m_Stored[recordOf[k]] = saved[k] ? std::optional<uint64_t>(prints[recordOf[k]]) : std::nullopt;
        if (!saved[k]) {
            eng::Log::Error("Save " + keys[k] + " failed; the file keeps its previous content");
            ok = false;
        }
    }
    if (!ok)
        ReportSaveFailure();
    return ok;
}

// Only raises a flag, so several requests in one frame lead to a single save at its end.
void DataManager::RequestSave() { m_SaveRequested = true; }

void DataManager::SaveChangedRecords() {
    if (!m_RecordsRead)
        return;
    // A failed save is not tried again every frame: only a further change, a request or the
    // next focus loss tries again.
    if (m_SaveRequested || TakeFingerprints() != m_Seen)
        (void)SaveOnFocusData();
}

// ---- palettes ---------------------------------------------------------------------------------

void DataManager::CheckPaletteData() {
    const auto& progress = m_ChallengeLevelProgressData.challengeLevelProgressList;
    for (auto& [paletteId, palette] : m_ShopData.paletteColorDataDic) {
        for (auto& color : palette.paletteColorList) {
            switch (color.unlockType) {
            case PaletteColorUnlockType::None:
                color.unlocked = true;
                break;
            case PaletteColorUnlockType::AD:
                color.unlocked = color.adFinish >= color.adRequire;
                break;
            case PaletteColorUnlockType::Challenge: {
                // Stays true for an empty requirement list. Level numbers start at 1, so level 3
                // looks at index 2, and a level outside the progress list counts as unfinished.
                bool all = true;
                for (int level : color.challengeRequire) {
                    int index = level - 1;
                    if (index < 0 || index >= static_cast<int>(progress.size()) || !progress[static_cast<size_t>(index)].isFinished) {
                        all = false;
                        break;
                    }
                }
                if (!all)
                    eng::Log::Info("Palette" + std::to_string(paletteId) + "PaletteColor" + std::to_string(color.id) +
                                   "未解锁");
                color.unlocked = all;
                break;
            }
            default:
                // A new unlock type needs a case of its own above, or game start throws here.
                throw std::out_of_range("PaletteColorUnlockType");
            }
        }
    }
}

// ---- level readers ----------------------------------------------------------------------------

const DataManager::LevelFile& DataManager::FileOf(LevelKind kind) {
    // Indexed by the value of LevelKind, so the rows must follow the enum's order. The last field
    // tells LineJson whether to decrypt the line.
    static const LevelFile files[] = {
        {"Normal", "LevelData/NormalLevelData/NormalLevelData", true},
        {"DailyChallenge", "LevelData/DailyChallengeLevelData/DailyChallengeLevelData", true},
        {"Dog", "LevelData/DogLevelData/DogLevelData", true},
        {"Special", "LevelData/SpecialLevelData/SpecialLevelData", false},
        {"Bonus", "LevelData/BonusLevelData/BonusLevelData", true},
        {"Test", "LevelData/TestLevelData/TestLevelData", true},
        {"Hard", "LevelData/HardLevelData/HardLevelData", true},
        {"NewLevelA", "LevelData/NewLevelData/NewLevelData_A", false},
        {"NewLevelB", "LevelData/NewLevelData/NewLevelData_B", false},
        {"Challenge", "LevelData/ChallengeLevelData/ChallengeLevelData", false},
    };
    return files[static_cast<size_t>(kind)];
}

int DataManager::NormalLine(int level) {
    return level < 1001 ? level : level % 500 + 500;
}

int DataManager::SpecialLine(int level) {
    return level < 61 ? level : (level - 60) % 110 + 60;
}

// Splits a level file on first use and answers from the cache afterwards, so a file changed during
// the run is not noticed. A missing file is not cached: it returns null with error set, and the
// next call tries again. The pointer refers to the cache itself.
const std::vector<std::string>* DataManager::Lines(LevelKind kind, std::string& error) {
    auto& cache = m_LineCaches[static_cast<size_t>(kind)];
    if (!cache) {
        std::optional<std::string> text = m_Levels ? m_Levels->LoadText(FileOf(kind).Path) : std::nullopt;
        if (!text) {
            error = "level file " + std::string(FileOf(kind).Path) + " is missing";
            return nullptr;
        }
        std::vector<std::string> lines;
        size_t start = 0;
        while (true) {
            size_t end = text->find('\n', start);
            // The rest after the last line break becomes a line too, so a text ending in a break
            // has an empty last line that counts in the size.
            if (end == std::string::npos) {
                lines.emplace_back(text->substr(start));
                break;
            }
            lines.emplace_back(text->substr(start, end - start));
            start = end + 1;
        }
        cache = std::move(lines);
    }
    return &*cache;
}

std::optional<nlohmann::json> DataManager::LineJson(LevelKind kind, int line, std::string& error) {
    const std::vector<std::string>* lines = Lines(kind, error);
    if (!lines)
        return std::nullopt;
    if (line < 1 || line > static_cast<int>(lines->size())) {
        error = "the file has no such line (it has " + std::to_string(lines->size()) + ")";
        return std::nullopt;
    }
    std::string_view text = TrimLine((*lines)[static_cast<size_t>(line - 1)]);
    std::string json;
    if (FileOf(kind).Enciphered) {
        auto plain = SafetyUtils::Decrypt(text, m_Settings.LevelCipherKey);
        if (!plain) {
            error = plain.Error;
            return std::nullopt;
        }
        json = std::move(plain.Value);
    } else {
        json.assign(text);
    }
    // With exceptions turned off, bad text comes back as a discarded value. An empty line ends
    // here as well and is refused.
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        error = "the line is not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

// Turns one line into a record of the wanted type. An exception from ReadJson becomes an error
// text, and out is assigned only on success, so a half-filled record does not reach the caller.
template <class TRecord>
LevelReadResult DataManager::ReadRecord(LevelKind kind, int line, std::unique_ptr<TRecord>& out) {
    std::string error;
    std::optional<nlohmann::json> json = LineJson(kind, line, error);
    auto record = std::make_unique<TRecord>();
    if (json) {
        try {
            record->ReadJson(*json);
        } catch (const std::exception& e) {
            error = std::string("the line does not fit the level record: ") + e.what();
            json.reset();
        }
    }
    if (!json)
        return Refuse(kind, line, error);
    out = std::move(record);
    return LevelReadResult::Success();
}

LevelReadResult DataManager::Refuse(LevelKind kind, int line, const std::string& why) {
    std::string message =
        std::string("Level read failed: kind ") + FileOf(kind).Kind + ", line " + std::to_string(line) + ": " + why;
    eng::Log::Error(message);
    return LevelReadResult::Failure(std::move(message));
}

// Does more than check: it runs Init on the record, and ReadInto relies on that for the level it
// hands over. An empty result means the level can be played; otherwise it holds the reason.
std::string DataManager::Unplayable(::LevelData& record) {
    return record.Init().Unplayable(MaxLevelTubes, PaletteColours);
}

// Reads, initialises and checks a record before it becomes the current level, so after a failure
// the previous level is still in place.
template <class TRecord>
LevelReadResult DataManager::ReadInto(LevelKind kind, int line) {
    std::unique_ptr<TRecord> record;
    LevelReadResult result = ReadRecord(kind, line, record);
    if (!result)
        return result;
    if (std::string why = Unplayable(*record); !why.empty())
        return Refuse(kind, line, why);
    m_LevelData = std::move(record);
    return result;
}

LevelReadResult DataManager::ReadLevel(int level) {
    return ReadInto<::LevelData>(LevelKind::Normal, NormalLine(level));
}
// Takes the number as the line itself, without wrapping, so a level past the end of the file is
// refused. The dog, bonus, test and hard readers do the same.
LevelReadResult DataManager::ReadDailyChallengeLevel(int level) {
    return ReadInto<::LevelData>(LevelKind::DailyChallenge, level);
}
LevelReadResult DataManager::ReadDogLevel(int level) {
    return ReadInto<::LevelData>(LevelKind::Dog, level);
}
LevelReadResult DataManager::ReadSpecialLevel(int level) {
    return ReadInto<SpecialLevelData>(LevelKind::Special, SpecialLine(level));
}
LevelReadResult DataManager::ReadBonusLevel(int level) {
    return ReadInto<SpecialLevelData>(LevelKind::Bonus, level);
}
LevelReadResult DataManager::ReadTestLevel(int level) {
    return ReadInto<::LevelData>(LevelKind::Test, level);
}
LevelReadResult DataManager::ReadHardLevel(int level) {
    return ReadInto<::LevelData>(LevelKind::Hard, level);
}
LevelReadResult DataManager::ReadNewLevelA(int level) {
    return ReadInto<Data::NewLevelData>(LevelKind::NewLevelA, NormalLine(level));
}
LevelReadResult DataManager::ReadNewLevelB(int level) {
    // Set B reads a line per level while it has one; past its end it wraps the way set A does.
    std::string error;
    const std::vector<std::string>* lines = Lines(LevelKind::NewLevelB, error);
    int line = lines && level <= static_cast<int>(lines->size()) ? level : NormalLine(level);
    return ReadInto<Data::NewLevelData>(LevelKind::NewLevelB, line);
}

// Loads a whole challenge and checks its scenes up front, but leaves the current level alone;
// ReadChallengeLevelScene picks a scene afterwards. One unplayable scene refuses the challenge,
// and the one loaded before stays.
LevelReadResult DataManager::ReadChallengeLevel(int level) {
    std::unique_ptr<Data::ChallengeLevelData> record;
    LevelReadResult result = ReadRecord(LevelKind::Challenge, level, record);
    if (!result)
        return result;
    for (size_t i = 0; i < record->levelDataList.size(); ++i) {
        // Checked on a copy, because Unplayable runs Init and the stored scenes have to keep their
        // state from the file.
        Data::NewLevelData scene = record->levelDataList[i];
        if (std::string why = Unplayable(scene); !why.empty())
            return Refuse(LevelKind::Challenge, level, "scene " + std::to_string(i + 1) + ": " + why);
    }
    m_CurrentChallengeLevelData = std::move(record);
    return result;
}

LevelReadResult DataManager::ReadChallengeLevelScene(int sceneCount) {
    if (!m_CurrentChallengeLevelData) {
        eng::Log::Error("挑战关卡数据未读取");
        return LevelReadResult::Failure("挑战关卡数据未读取");
    }
    const Data::ChallengeLevelData& challenge = *m_CurrentChallengeLevelData;
    // A scene count within levelCount but beyond the scenes the line holds is out of range too.
    if (sceneCount < 1 || sceneCount > challenge.levelCount ||
        sceneCount > static_cast<int>(challenge.levelDataList.size())) {
        eng::Log::Error("需求场景序号超出数据范围");
        return LevelReadResult::Failure("需求场景序号超出数据范围");
    }
    // A copy, so a restarted scene starts again from its file state.
    auto scene = std::make_unique<Data::NewLevelData>(challenge.levelDataList[static_cast<size_t>(sceneCount - 1)]);
    // The stored scenes have not been through Init, so the copy needs it here. Its playability was
    // already checked when the challenge was read.
    scene->Init();
    m_LevelData = std::move(scene);
    return LevelReadResult::Success();
}
