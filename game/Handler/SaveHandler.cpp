#include "game/Handler/SaveHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Data/NewLevelData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/SnapshotMarks.h"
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
    save.moves.assign(stack.rbegin(), stack.rend());
    save.undoCount = data.UserData().Undo;
}

} // namespace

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
    level.ids = save.ids;
    level.Init();
    game.PipeAdded() = save.addPipeOrNot;
    game.PipeAddCount() = save.addPipeCount;
    game.IsToolUsed() = save.useToolOrNot;
    for (auto it = save.moves.rbegin(); it != save.moves.rend(); ++it)
        game.PushMove(it->from, it->to, it->count, it->tap);
}

// The common rule of the normal, daily and pet records: a record of another level is
// discarded; one of this level restores unless its board is already sorted.
template <class TSave>
bool LoadKeyed(TSave& record, int key, IGameService& game, IDataService& data, bool logRead) {
    if (record.level != key) {
        record = TSave{};
        return false;
    }
    if (logRead)
        eng::Log::Info("Read Normal Save");
    if (SaveHandler::GameFinished(record.ids, 4))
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
        return LoadKeyed(m_Normal, user.Level, *m_Game, *m_Data, true);
    case GameMode::DailyChallenge:
        if (!LoadKeyed(m_Daily, m_Data->DailyChallengeData().DayOfYear, *m_Game, *m_Data, false))
            return false;
        m_Game->MaxMove() = m_Daily.maxMove;
        m_Game->TimeLeft() = m_Daily.timeLeft;
        m_Game->Revived() = m_Daily.revived;
        m_Game->UnlockedHint() = m_Daily.unlockedHint;
        return true;
    case GameMode::DogLevel:
        return LoadKeyed(m_Dog, user.dogLevel, *m_Game, *m_Data, false);
    case GameMode::SpecialLevel:
        if (m_Special.level != user.specialLevel)
            return false;
        Restore(m_Special, *m_Game, *m_Data);
        return true;
    default:
        return false;
    }
}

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

bool SaveHandler::GameFinished(const std::vector<int>& ids, int levelMaxVolume) {
    if (levelMaxVolume <= 0)
        return true;
    const size_t n = static_cast<size_t>(levelMaxVolume);
    for (size_t start = 0; start < ids.size(); start += n) {
        const size_t end = std::min(ids.size(), start + n);
        for (size_t i = start + 1; i < end; ++i)
            if (ids[i] != ids[start])
                return false;
    }
    return true;
}
