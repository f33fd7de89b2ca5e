#pragma once
// The board: the one component of the game screen that owns the running level's tubes. Lays
// them out from the level record, keeps the per-level facts the rules read (capacity, special
// kind, units per colour), the selection, the tap prop and the reveal flag, and answers the
// pour rule, the win and dead-end tests. It creates its tubes as children and destroys them in
// Init; the game screen's template owns the board.
//
// Sections (PipeManager.cpp): life cycle - set-up and layout - skins and colours - whole-board
// refreshes - pour rule, win, dead end and hints.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Handle.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/Data/ColorList.h"
#include "game/Data/LevelData.h"
#include "game/Data/PipeSkinData.h"
#include "game/Data/SpecialLevelType.h"
#include "game/GamePlay/Pipe.h"
#include "game/Service/ServiceEventData/CompletePipeData.h"
#include "game/Systems/DragSystem.h"
#include "game/Utility/MonoSingleton.h"

class IDataService;
class IFirebaseService;
class IGameService;
class IAudioService;
class ICountDownService;
class GameUIForm;
enum class GameMode : int;

class PipeManager : public MonoSingleton<PipeManager> {
public:
    // ---- State ------------------------------------------------------------------------------
    IDataService* dataService = nullptr;
    IFirebaseService* firebaseService = nullptr;
    IGameService* gameService = nullptr;
    IAudioService* audioService = nullptr;
    ICountDownService* countDownService = nullptr;
    std::string pipeTemplate = Pipe::TemplatePath;
    eng::Handle<Pipe> PipeStandard;
    eng::Handle<eng::RectTransform> PlayAreaRect;
    std::vector<eng::Handle<Pipe>> Pipes;
    int pipeMaxVolume = 4;
    eng::Handle<Pipe> SelectedPipe;
    eng::Handle<Pipe> TargetPipe;
    float intervalX = 260.0f;
    float intervalY = 125.0f;
    ColorList colorList;
    std::map<int, int> colorCompleteDic;
    SpecialLevelType specialLevelType = SpecialLevelType::Default;
    bool tapShow = false;
    bool RevealLevel = true;
    std::unique_ptr<DragSystem> dragSystem;
    std::vector<std::function<void()>> onPipeComplete;
    int pipeAnimLock = 0;
    std::map<int, eng::Handle<eng::ParticleSystem>> pipeParticles;
    eng::Handle<eng::Canvas> gameUICanvas;

    // ---- Context the board and its tubes read ----------------------------------------------
    ::GameMode CurrentGameMode() const;
    int PlayerLevel() const;
    bool CorkSetting() const;
    bool CompleteEffectSetting() const;
    GameUIForm* GameUI() const;
    Pipe* PipeAt(int id) const;
    int PipeCount() const { return static_cast<int>(Pipes.size()); }
    // The palette colour of colour id `type`; no colour (logged) for an id outside the palette.
    eng::Color ColorOf(int type) const;
    std::shared_ptr<eng::Material> MaterialOf(int type) const;
    float PipeHeight() const;

    // ---- Set-up and layout ------------------------------------------------------------------
    void Init();
    void InitPipes(LevelData& data);
    void InitNewPipe(LevelData& data);
    void InitSpecialLevelPipes(LevelData* data);
    void RangePipes();
    void AddNewPiecePipe(int addVolume);
    float HandleScale(int n);
    eng::Vector3 GetNormalPipePos(int n, int i);
    void InitColorCompleteDic(const LevelData& record);
    void CheckInitCompletedPipe();

    // ---- Skins and colours ------------------------------------------------------------------
    void SetPipeStandard(const PipeSkinData& skin);
    void ChangePipesSkin(const PipeSkinData& skin);
    void UpdateAllWaterColor();
    std::vector<int> PipesToIntArr() const;
    // A skin's sprite through the sprite atlas service (or the atlas loaded by name).
    static eng::Sprite* ResolveSprite(const SpriteRef& ref);

    // ---- Whole-board refreshes --------------------------------------------------------------
    void UpdateAllRevealWater(bool animate);
    void RevealAllPipesWater();
    void ForceShowAllBottomWater();
    void UpdateAllPipesMark();
    void UpdateAllPipeCork();
    void UpdateAllWaterHeight();
    void UpdateAllPipePieces();
    void KillAllPipeLoopParticle();
    void UpdateAllPipeLoopParticle();
    void TryCancelSelectedPipe();
    void RegisterDrag(Pipe* pipe);

    // ---- Pour rule, win, dead end, hints ------------------------------------------------------
    // A special level whose every pour runs out of the bottom.
    bool IsTapLevel() const;
    bool MakesBottomPour(const Pipe& pipe) const;
    bool CheckCanPour(Pipe* from, Pipe* to) const;
    int GetPourCount() const;
    void StartPouring();
    bool TapShow() const { return tapShow; }
    void SetTapShow(bool value);
    void TryShowPourHints(Pipe* selectedPipe);
    void HideCanPourHints();
    bool CheckWin() const;
    void CheckWinAndGoOn();
    void CheckWinAfterCompleteEffect(const ServiceEventData::CompletePipeData& data);
    bool CheckLose() const;
    bool CheckCanUseTool() const;
    int CheckCompletePipeCount() const;
    void CheckAndSetPipeHintAnim();
    void KillAllPipeHintAnim();
    void AnimLock() { ++pipeAnimLock; }
    void AnimUnlock() {
        if (pipeAnimLock > 0)
            --pipeAnimLock;
    }
    void PlayLevelWinStreamers();
    void InvokePipeComplete();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Every tube still alive, in board order; one destroyed with its scene is passed over.
    template <class Fn>
    void ForEachPipe(Fn&& fn) const {
        for (const auto& handle : Pipes)
            if (Pipe* pipe = handle.Get())
                fn(*pipe);
    }
    Pipe* MakePipe(const std::string& templatePath, bool fromStandard);
    // Tube i of n of a plain or new-kind level, placed and scaled; its marks are the caller's.
    Pipe* MakeNormalPipe(int i, int n, const PipeData& record, float scale);
    void AfterLayout(bool plainOrNew, bool reveal);
    eng::Task<void> CheckWinAfterCompleteEffectAsync();
    bool m_Listening = false;
};
