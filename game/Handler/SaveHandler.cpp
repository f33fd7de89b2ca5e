/*
 * Keeps one snapshot record per mode in memory and mirrors it to the save files. `ReadAll` fills
 * the records, `Save` replaces the current mode's record from the running board, and `Load` checks
 * that record against the level before writing board, flags and moves into the level and the game
 * service. `Load` therefore needs `ReadAll` to have run and the level's own file data to be in
 * `LevelData()`. A record that fails a check leaves level and game untouched.
 */
#include "game/Handler/SaveHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Data/NewLevelData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/SnapshotMarks.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"
#include "game/Service/IGameService.h"
#include "game/Service/MainServiceLocator.h"

SaveHandler::SaveHandler() : SaveHandler(FindMainService<IDataService>(), FindMainService<IGameService>()) {}

SaveHandler::SaveHandler(IDataService* data, IGameService* game) : m_Data(data), m_Game(game) {}

Vortan::VFramework::IServiceLocator& SaveHandler::GetLocator() { return MainServiceLocator::I(); }

void SaveHandler::ReadAll() {
    if (!m_Data)
        return;
    m_Normal = m_Data->ReadData<::NormalSave>();
    m_Daily = m_Data->ReadData<::DailyChallengeSave>();
    m_Dog = m_Data->ReadData<::DogLevelSave>();
    m_Special = m_Data->ReadData<::SpecialLevelSave>();
}

namespace {

void FillCommon(NormalSave& save, std::vector<int> ids, IGameService& game, IDataService& data, int key) {
    save.ids = std::move(ids);
    save.addPipeOrNot = game.PipeAdded();
    save.addPipeCount = game.PipeAddCount();
    save.useToolOrNot = game.IsToolUsed();
    save.level = key;
    const std::vector<Move>& stack = game.moveStack();
    // The game's stack runs from oldest to newest and is stored reversed: moves A, B, C become C,
    // B, A. `Restore` turns them round again, so C ends on top.
    save.moves.assign(stack.rbegin(), stack.rend());
    save.undoCount = data.UserData().Undo;
}

} // namespace

// Outside the `Start` state, or without a board, the earlier record stays as it is.
void SaveHandler::Save() {
    if (!m_Game || !m_Data || m_Game->GameState() != GameStatus::Start)
        return;
    PipeManager* board = PipeManager::I();
    if (!board)
        return;
    std::vector<int> ids = board->PipesToIntArr();
    ::UserData& user = m_Data->UserData();
    switch (m_Game->GameMode()) {
    case GameMode::Normal: {
        eng::Log::Info("Save Normal Level");
        ::NormalSave save;
        // Filled in a fresh local and then moved in, so no field of an earlier snapshot survives.
        FillCommon(save, std::move(ids), *m_Game, *m_Data, user.Level);
        m_Normal = std::move(save);
        m_Data->SaveData(&m_Normal);
        break;
    }
    case GameMode::DailyChallenge: {
        ::DailyChallengeSave save;
        FillCommon(save, std::move(ids), *m_Game, *m_Data, m_Data->DailyChallengeData().DayOfYear);
        save.maxMove = m_Game->MaxMove();
        save.timeLeft = m_Game->TimeLeft();
        save.revived = m_Game->Revived();
        save.unlockedHint = m_Game->UnlockedHint();
        m_Daily = std::move(save);
        m_Data->SaveData(&m_Daily);
        break;
    }
    case GameMode::DogLevel: {
        ::DogLevelSave save;
        FillCommon(save, std::move(ids), *m_Game, *m_Data, user.dogLevel);
        m_Dog = std::move(save);
        m_Data->SaveData(&m_Dog);
        break;
    }
    case GameMode::SpecialLevel: {
        ::SpecialLevelSave save;
        FillCommon(save, std::move(ids), *m_Game, *m_Data, user.specialLevel);
        save.levelMaxVolume = board->pipeMaxVolume;
        m_Special = std::move(save);
        m_Data->SaveData(&m_Special);
        break;
    }
    default:
        break;
    }
}

namespace {

// The board, the extra tube, the prop flag and the undo stack come back. The Undo stock stays
// the player's live one: the record's copy may be older than a purchase made since.
void Restore(const NormalSave& save, IGameService& game, IDataService& data) {
    ::LevelData& level = data.LevelData();
    // A new-level board keeps the marks it had: the file's marks carried through the moves.
    if (auto* marked = dynamic_cast<Data::NewLevelData*>(&level); marked && !marked->forceMarkOn) {
        const std::vector<Move> oldestFirst(save.moves.rbegin(), save.moves.rend());
        if (auto marks = SnapshotMarks::Replay(marked->ids, marked->markIds, oldestFirst, save.ids))
            marked->markIds = std::move(*marks);
        else
            eng::Log::Info("The snapshot's moves do not lead from the level file to its board; its marks stay the file's");
    }
    // Replaced after the marks are replayed, because `Replay` starts from the file's ids and
    // `marked` points to this same level object. `Init` then runs on the saved ids.
    level.ids = save.ids;
    level.Init();
    game.PipeAdded() = save.addPipeOrNot;
    game.PipeAddCount() = save.addPipeCount;
    game.IsToolUsed() = save.useToolOrNot;
    for (auto it = save.moves.rbegin(); it != save.moves.rend(); ++it)
        game.PushMove(it->from, it->to, it->count, it->tap);
}

// Why the snapshot cannot be the board of `level` (the level as its file gives it), or "": the
// checks a level line gets (tube count, colours in the palette) and the units a pour keeps (each
// colour as many units as the file's board has; slots for the file's tubes and the extra tube
// it says it grew), and moves that name tubes of that board.
std::string SnapshotFault(const NormalSave& save, const ::LevelData& level) {
    // Indexed by colour id: each saved unit adds one and each unit of the file's board takes one
    // away, so matching boards leave zero for each colour. Four units of colour 3 in the file and
    // five in the snapshot leave 1, a fault. Index 0, the empty slots, is not compared, since an
    // extra tube brings more of them.
    const int colours = DataManager::PaletteColours;
    std::vector<int> units(static_cast<size_t>(colours) + 1, 0);
    for (size_t i = 0; i < save.ids.size(); ++i) {
        const int id = save.ids[i];
        // Must come before `id` is used as an index into `units`.
        if (id < 0 || id > colours)
            return "ids[" + std::to_string(i) + "] is colour " + std::to_string(id) + ", outside the palette of " +
                   std::to_string(colours) + " colours";
        ++units[static_cast<size_t>(id)];
    }
    for (int id : level.ids)
        if (id > 0 && id <= colours)
            --units[static_cast<size_t>(id)];
    for (int c = 1; c <= colours; ++c)
        if (units[static_cast<size_t>(c)] != 0)
            return "colour " + std::to_string(c) + " has " + std::to_string(units[static_cast<size_t>(c)]) +
                   " units more than the level's board";
    const size_t fileSlots = level.ids.size();
    const int extra = save.addPipeOrNot ? save.addPipeCount : 0;
    // With 20 file slots and an extra tube of 4, a snapshot of 20 to 24 slots passes; without the
    // extra tube it must have exactly 20. A negative count is refused first, before `extra` is
    // cast to an unsigned type.
    if (save.addPipeCount < 0 || extra > static_cast<int>(fileSlots) || save.ids.size() < fileSlots ||
        save.ids.size() > fileSlots + static_cast<size_t>(extra))
        return std::to_string(save.ids.size()) + " slots for a board of " + std::to_string(fileSlots) +
               " and an extra tube of " + std::to_string(extra);
    const int tubes = static_cast<int>(level.pipeDatas.size()) + (save.addPipeOrNot ? 1 : 0);
    if (tubes > DataManager::MaxLevelTubes + 1)
        return std::to_string(tubes) + " tubes; the board holds at most " + std::to_string(DataManager::MaxLevelTubes);
    for (size_t i = 0; i < save.moves.size(); ++i) {
        const Move& move = save.moves[i];
        // With 6 tubes `from` may be 0 to 5 and `to` -1 to 5. This keeps tube numbers that are off
        // the board out of the undo stack.
        if (move.from < 0 || move.from >= tubes || move.to < -1 || move.to >= tubes || move.count < 1 ||
            move.count > static_cast<int>(save.ids.size()))
            return "moves[" + std::to_string(i) + "] is not a pour on this board";
    }
    return {};
}

// A snapshot that does not fit its level is dropped (logged); the level starts from its file.
template <class TSave>
bool Fits(TSave& record, IDataService& data, const char* mode) {
    // `LevelData()` must still hold the file's level here; after `Restore` the snapshot would be
    // compared with its own ids.
    const std::string why = SnapshotFault(record, data.LevelData());
    if (why.empty())
        return true;
    eng::Log::Warning(std::string("SaveHandler: the ") + mode + " snapshot of level " + std::to_string(record.level) +
                      " does not fit the level (" + why + "); dropped, the level starts from its file");
    // Reset after the message has used the record's level. This changes the copy in memory; the
    // save file is not written here.
    record = TSave{};
    return false;
}

// The common rule of the normal, daily and pet records: a record of another level is
// discarded; one of this level restores unless its board is already sorted.
template <class TSave>
bool LoadKeyed(TSave& record, int key, IGameService& game, IDataService& data, bool logRead, const char* mode) {
    if (record.level != key) {
        record = TSave{};
        return false;
    }
    if (logRead)
        eng::Log::Info("Read Normal Save");
    // Tested in groups of 4 slots. A sorted or empty record is not restored, but it stays in
    // memory, unlike a record of another level.
    if (SaveHandler::GameFinished(record.ids, 4))
        return false;
    if (!Fits(record, data, mode))
        return false;
    Restore(record, game, data);
    return true;
}

} // namespace

bool SaveHandler::Load() {
    if (!m_Game || !m_Data)
        return false;
    ::UserData& user = m_Data->UserData();
    switch (m_Game->GameMode()) {
    case GameMode::Normal:
        return LoadKeyed(m_Normal, user.Level, *m_Game, *m_Data, true, "normal");
    case GameMode::DailyChallenge:
        // The daily extras are copied after the common part has succeeded, so a refused record
        // cannot change the timer or the move limit.
        if (!LoadKeyed(m_Daily, m_Data->DailyChallengeData().DayOfYear, *m_Game, *m_Data, false, "daily"))
            return false;
        m_Game->MaxMove() = m_Daily.maxMove;
        m_Game->TimeLeft() = m_Daily.timeLeft;
        m_Game->Revived() = m_Daily.revived;
        m_Game->UnlockedHint() = m_Daily.unlockedHint;
        return true;
    case GameMode::DogLevel:
        return LoadKeyed(m_Dog, user.dogLevel, *m_Game, *m_Data, false, "pet");
    case GameMode::SpecialLevel:
        if (m_Special.level != user.specialLevel || !Fits(m_Special, *m_Data, "special"))
            return false;
        Restore(m_Special, *m_Game, *m_Data);
        return true;
    default:
        return false;
    }
}

// Writes a default record over the stored one instead of removing the file; its level of -1 makes
// a later `Load` pass it by. The copy in memory is reset even without a data service.
void SaveHandler::Clear(::GameMode mode) {
    switch (mode) {
    case GameMode::Normal:
        m_Normal = {};
        if (m_Data)
            m_Data->SaveData(&m_Normal);
        break;
    case GameMode::DailyChallenge:
        m_Daily = {};
        if (m_Data)
            m_Data->SaveData(&m_Daily);
        break;
    case GameMode::DogLevel:
        m_Dog = {};
        if (m_Data)
            m_Data->SaveData(&m_Dog);
        break;
    case GameMode::SpecialLevel:
        m_Special = {};
        if (m_Data)
            m_Data->SaveData(&m_Special);
        break;
    default:
        break;
    }
}

// True when each group of `levelMaxVolume` slots holds a single value, empty slots included: with
// 4, {1,1,1,1,0,0,0,0} is finished and {0,1,1,1} is not. An empty list counts as finished.
bool SaveHandler::GameFinished(const std::vector<int>& ids, int levelMaxVolume) {
    // Also keeps the loop below from stepping by 0 and never ending.
    if (levelMaxVolume <= 0)
        return true;
    const size_t n = static_cast<size_t>(levelMaxVolume);
    for (size_t start = 0; start < ids.size(); start += n) {
        // A shorter last group is compared within itself, not read past the end.
        const size_t end = std::min(ids.size(), start + n);
        for (size_t i = start + 1; i < end; ++i)
            if (ids[i] != ids[start])
                return false;
    }
    return true;
}
