/*
 * Draws a table of cheat buttons and runs the action of a pressed one at once, within the same GUI
 * pass. Awake looks up the services the actions share, and an action skips the part whose service
 * pointer is null, so the window also works in a partly set up run. The actions mostly write
 * straight into the data service's records, then call a game, dog or experiment service or a
 * screen where the change has to take effect. The area's top edge is worked out from the game
 * screen's buttons, so it follows their position.
 */
#include "game/Debug/ZembraDebugCtrl.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "game/Data/ChallengeLevelProgressData.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Data/DailyRefreshData.h"
#include "game/Data/SettingsData.h"
#include "game/Data/ShopData.h"
#include "game/Data/SpecialLevelProgressData.h"
#include "game/Data/UserAchieveSaveData.h"
#include "game/Data/UserData.h"
#include "game/Data/UserFirebaseData.h"
#include "game/Debug/GUIExtensions.h"
#include "game/Experiment/NewLevelExperiment.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/LevelSaves.h"
#include "game/Handler/SaveHandler.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IGameService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/AddPipeBtn.h"
#include "game/UI/ScreenByName.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UndoBtn.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/ShopUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

using Vortan::VFramework::ShortTypeName;

Vortan::VFramework::IServiceLocator& ZembraDebugCtrl::GetLocator() { return MainServiceLocator::I(); }


// The lower end is applied first, then the upper one if there is one. From 3, a delta of -10 gives
// 1; from 360, a delta of 10 with last 366 gives 366; with last 0, 360 becomes 370.
int ZembraDebugCtrl::MoveCounter(int value, int delta, int last) {
    int moved = value + delta;
    if (moved < 1)
        moved = 1;
    if (last > 0 && moved > last)
        moved = last;
    return moved;
}

// Each mode moves its own counter, and the counter has to change before StartLevel is called at
// the end. A mode without a case here, or a null data service in a mode that needs it, leaves the
// counters alone but still restarts the level.
void ZembraDebugCtrl::ChangeLevel(int delta) {
    if (!gameService)
        return;
    UserData* user = dataService ? &dataService->UserData() : nullptr;
    switch (gameService->GameMode()) {
    case GameMode::Normal:
        // Normal levels past the file's last line wrap onto its second half.
        if (user)
            user->Level = MoveCounter(user->Level, delta, 0);
        break;
    case GameMode::DailyChallenge:
        if (dataService) {
            // A reference, so the assignment below changes the stored record and not a copy.
            int& day = dataService->DailyChallengeData().DayOfYear;
            day = MoveCounter(day, delta, DailyChallengeDays);
        }
        break;
    case GameMode::DogLevel:
        if (user) {
            user->dogLevel = MoveCounter(user->dogLevel, delta, DogLevels);
            eng::Log::Info("Current Dog Level: " + std::to_string(user->dogLevel));
        }
        break;
    case GameMode::SpecialLevel:
        // Special levels past the file's end wrap onto its later lines.
        if (user)
            user->specialLevel = MoveCounter(user->specialLevel, delta, 0);
        break;
    case GameMode::TestLevel:
        // The test level's counter belongs to the game service, so this case works without the
        // data service.
        gameService->TestLevel() = MoveCounter(gameService->TestLevel(), delta, TestLevels);
        break;
    default:
        break;
    }
    gameService->StartLevel(false, false);
}

void ZembraDebugCtrl::AddMoney() {
    // The coins come through the shop, as a bought or earned amount does: it opens (unless it
    // is already the screen in front) and counts its counter up to the new balance.
    Vortan::UI::IUIManager* ui =
        eng::Resources::HasTemplate("UI/ShopUIForm") ? Vortan::UI::UIManager::Instance() : nullptr;
    // With no panel in front the cast gives null as well, so the shop is opened then too.
    if (ui && !dynamic_cast<ShopUIForm*>(ui->CurrentAbstractUIPanel()))
        ui->ShowUI<ShopUIForm>();
    if (ShopUIForm* shop = ui ? ui->GetUI<ShopUIForm>() : nullptr) {
        // The return keeps the two ways apart: the coins go either through the shop or directly
        // into the record, never both.
        shop->CoinChange(1000);
        return;
    }
    // No shop to show it on (a run without the screens): the coins still reach the
    // player's record, which every counter reads.
    if (dataService)
        dataService->UserData().Coins += 1000;
}

void ZembraDebugCtrl::WinGame() {
    if (gameService)
        gameService->LevelWin();
}

void ZembraDebugCtrl::SaveLevel() {
    if (gameService)
        gameService->SaveHandler().Save();
}

void ZembraDebugCtrl::ResetDog() {
    // The flag is cleared before UpdateDogState is called, so that the update runs on the changed
    // record.
    if (dataService)
        dataService->UserData().dogFinished = false;
    if (dogService)
        dogService->UpdateDogState();
}

// Takes the lower of the two buttons' bottom edges and adds a gap of 8 pixels. On a screen 1920
// high, an edge 1800 above the bottom lies 120 below the top, so the area begins at 128. Without
// the game screen, its buttons or their canvas the result is 0, the very top.
float ZembraDebugCtrl::AreaTop(const eng::ImmediateGui& gui) const {
    auto* ui = Vortan::UI::UIManager::Instance();
    GameUIForm* game = ui ? ui->GetUI<GameUIForm>() : nullptr;
    float lowest = 0.0f; // the lowest bottom edge of the top-left buttons, in pixels from the top
    for (eng::Button* button : {game ? game->Setting.Get() : nullptr, game ? game->Back.Get() : nullptr}) {
        auto* rect = button ? dynamic_cast<eng::RectTransform*>(button->GetTransform()) : nullptr;
        eng::Canvas* canvas = rect ? eng::Canvas::Of(rect->GetSceneObject()) : nullptr;
        if (!canvas)
            continue;
        const eng::Rect local = rect->GetRect();
        // The rectangle's own x and y are its bottom-left corner in local space, so transforming
        // that point takes the button's position and scale into account.
        const eng::Vector3 corner = rect->TransformPoint({local.x, local.y, 0});
        const float bottomUp = canvas->WorldToScreen({corner.x, corner.y}).y; // origin bottom-left
        // The canvas measures upwards from the bottom while the window's area is measured from the
        // top, hence the subtraction; max keeps the edge furthest down.
        lowest = std::max(lowest, gui.ScreenHeight() - bottomUp);
    }
    return lowest > 0.0f ? lowest + 8.0f : 0.0f;
}

// The stock goes into the user record first, because the buttons are refreshed from here and would
// otherwise be updated before the counts change. Without a game screen only the record changes.
void ZembraDebugCtrl::AddTools() {
    if (dataService) {
        UserData& user = dataService->UserData();
        user.AddPipe += 99;
        user.Tap += 99;
        user.Undo += 99;
    }
    if (auto* ui = Vortan::UI::UIManager::I())
        if (GameUIForm* game = ui->GetUI<GameUIForm>()) {
            // Every stock label shows its new count.
            if (::AddPipeBtn* b = game->AddPipeBtn.Get())
                b->UpdateBtn();
            if (::TapBtn* b = game->TapBtn.Get())
                b->UpdateBtn();
            if (::UndoBtn* b = game->UndoBtn.Get())
                b->UpdateBtn();
        }
}

void ZembraDebugCtrl::EnterSpecialLevel() {
    // Saved before the hint screen opens, while the current level is still the one being played.
    SaveLevel();
    ScreenByName::Open("SpecialLevelHintUIForm");
}

// Skins and backgrounds have a flag of their own, but a palette colour is opened by meeting its
// condition: its advert count is raised to the required number, or the challenges it asks for are
// marked finished. Colours with another unlock type are left as they are.
void ZembraDebugCtrl::UnlockAllSkins() {
    if (!dataService)
        return;
    ShopData& shop = dataService->ShopData();
    for (auto* skins : {&shop.pipeSkinDatas, &shop.spPipeSkinDatas})
        for (auto& entry : *skins)
            entry.second.unlocked = true;
    for (auto* backgrounds : {&shop.backgroundDatas, &shop.spBackgroundDatas})
        for (auto& entry : *backgrounds)
            entry.second.unlocked = true;
    auto& challenges = dataService->ChallengeLevelProgressData().challengeLevelProgressList;
    for (auto& entry : shop.paletteColorDataDic) {
        for (auto& color : entry.second.paletteColorList) {
            if (color.unlockType == Data::ItemData::PaletteColorUnlockType::AD) {
                color.adFinish = color.adRequire;
            } else if (color.unlockType == Data::ItemData::PaletteColorUnlockType::Challenge) {
                // Challenge levels count from 1 and the list from 0, so level 1 is entry 0. A
                // number outside the list is skipped instead of indexing past its end.
                for (int level : color.challengeRequire)
                    if (level >= 1 && level <= static_cast<int>(challenges.size()))
                        challenges[static_cast<size_t>(level - 1)].isFinished = true;
            }
        }
    }
}

void ZembraDebugCtrl::EnterBonusLevel() {
    ScreenByName::Open("BonusLevelHintUIForm");
    if (gameService)
        gameService->StartLevel(GameMode::BonusLevel);
}

void ZembraDebugCtrl::EnterTestLevel() {
    if (gameService)
        gameService->StartLevel(GameMode::TestLevel);
}

void ZembraDebugCtrl::ChangeNewLevelGroup(ExperimentGroup group) {
    // The group is switched before the restart, so the restarted game begins under the new one.
    if (experimentService)
        experimentService->ChangeGroup<NewLevelExperiment>(group);
    if (gameService)
        gameService->GameRestart(true);
}

void ZembraDebugCtrl::FinishSpecialLevels(int count) {
    if (!dataService)
        return;
    auto& list = dataService->SpecialLevelProgressData().specialLevelProgresses;
    // A negative count is raised to 0 before the cast, since as a size_t it would become a huge
    // number. The list's length is the other limit: a count of 70 on a list of 36 marks 36.
    // Entries beyond the count keep their state.
    const size_t n = std::min(list.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < n; ++i)
        list[i].isFinished = true;
}

// The file names are the records' short type names plus ".es3", so a record type that is renamed
// or added must be matched here. Other files in the folder are not touched.
int ZembraDebugCtrl::DeleteAllFiles(const std::filesystem::path& folder) {
    const std::string_view records[] = {
        ShortTypeName<SettingsData>(),     ShortTypeName<UserData>(),
        ShortTypeName<ShopData>(),         ShortTypeName<DailyChallengeData>(),
        ShortTypeName<UserAchieveSaveData>(), ShortTypeName<DailyRefreshData>(),
        ShortTypeName<SpecialLevelProgressData>(), ShortTypeName<Data::ChallengeLevelProgressData>(),
        ShortTypeName<UserFirebaseData>(), ShortTypeName<NormalSave>(),
        ShortTypeName<DailyChallengeSave>(), ShortTypeName<DogLevelSave>(),
        ShortTypeName<SpecialLevelSave>(),
    };
    int removed = 0;
    for (std::string_view record : records) {
        std::error_code error;
        // This overload reports through the error code instead of throwing. A file that does not
        // exist gives false with no error, so it is neither counted nor logged.
        if (std::filesystem::remove(folder / (std::string(record) + ".es3"), error))
            ++removed;
        else if (error)
            eng::Log::Warning("Debug: could not delete " + std::string(record) + ".es3: " + error.message());
    }
    return removed;
}

namespace {

// The column, top to bottom: label, width and action.
struct DebugButton {
    const char* Label;
    int Width;
    // A plain function pointer: the lambdas in the table capture nothing and get the window as
    // their argument.
    void (*Action)(ZembraDebugCtrl&);
};

// Row order is drawing order. A new button needs only a row, since OnShow draws from this table
// and Awake takes the labels from it.
const DebugButton kButtons[] = {
    {"+1关", 80, [](ZembraDebugCtrl& w) { w.ChangeLevel(1); }},
    {"+10关", 80, [](ZembraDebugCtrl& w) { w.ChangeLevel(10); }},
    {"-1关", 80, [](ZembraDebugCtrl& w) { w.ChangeLevel(-1); }},
    {"-10关", 80, [](ZembraDebugCtrl& w) { w.ChangeLevel(-10); }},
    {"+1000金币", 160, [](ZembraDebugCtrl& w) { w.AddMoney(); }},
    {"关卡胜利", 160, [](ZembraDebugCtrl& w) { w.WinGame(); }},
    {"保存关卡", 160, [](ZembraDebugCtrl& w) { w.SaveLevel(); }},
    {"重置狗子", 160, [](ZembraDebugCtrl& w) { w.ResetDog(); }},
    {"道具+99", 160, [](ZembraDebugCtrl& w) { w.AddTools(); }},
    {"进入特殊关", 160, [](ZembraDebugCtrl& w) { w.EnterSpecialLevel(); }},
    {"解锁皮肤", 160, [](ZembraDebugCtrl& w) { w.UnlockAllSkins(); }},
    {"进入奖励关", 160, [](ZembraDebugCtrl& w) { w.EnterBonusLevel(); }},
    {"进入测试关", 160, [](ZembraDebugCtrl& w) { w.EnterTestLevel(); }},
    {"对照组S", 160, [](ZembraDebugCtrl& w) { w.ChangeNewLevelGroup(ExperimentGroup::S); }},
    {"实验组A", 160, [](ZembraDebugCtrl& w) { w.ChangeNewLevelGroup(ExperimentGroup::A); }},
    {"实验组B", 160, [](ZembraDebugCtrl& w) { w.ChangeNewLevelGroup(ExperimentGroup::B); }},
    {"解锁困难挑战", 200, [](ZembraDebugCtrl& w) { w.FinishSpecialLevels(36); }},
    {"困难挑战全开", 200, [](ZembraDebugCtrl& w) { w.FinishSpecialLevels(70); }},
};

} // namespace

// Buttons keep the default height. An action runs in the middle of the pass, and the remaining
// rows are still drawn after it on the same window, so it must not destroy the window on the spot.
void ZembraDebugCtrl::OnShow(eng::ImmediateGui& gui) {
    for (const DebugButton& button : kButtons)
        if (GUIExtensions::Button(gui, button.Label, button.Width))
            button.Action(*this);
}

void ZembraDebugCtrl::Awake() {
    // The labels contain Chinese characters, so they are announced to the GUI here, ahead of the
    // first OnShow.
    for (const DebugButton& button : kButtons)
        eng::ImmediateGui::UseGlyphs(button.Label);
    dataService = FindMainService<IDataService>();
    gameService = FindMainService<IGameService>();
    dogService = FindMainService<IDogService>();
    experimentService = FindMainService<IExperimentService>();
}
