#pragma once
// One tube on the board: its liquid as a stack of one-unit Water objects, its size, kind and
// state, its glass, mask, caps, tap, marks, cover and hints, and its side of every pour. The
// board (PipeManager) makes tubes from the "Prefab/Pipe" template as its children, starts their
// pours, and destroys them when it is cleared.
//
// Sections (implementation files): Pipe.cpp set-up, state and touches - PipePour.cpp pour and
// receive animation, completion test - PipeMarks.cpp hidden units, marks and covers -
// PipeEffects.cpp completion effects and caps.
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Data/PipeData.h"
#include "game/Data/PipeProperty.h"
#include "game/Data/PipeSkinData.h"
#include "game/GamePlay/PipeStatusEnum.h"
#include "game/Service/ServiceEventData/CompletePipeData.h"
#include "game/Systems/Water.h"
#include "game/Systems/WaterLine.h"

class PipeManager;
class IDataService;
class IAudioService;
class IGameService;
class IDogService;
namespace eng {
class Sprite;
}

class Pipe : public eng::Component, public eng::IPointerDownHandler {
public:
    static constexpr const char* TemplatePath = "Prefab/Pipe";
    static constexpr const char* WaterTemplatePath = "Prefab/Water";
    // Rim line of a shortened tube.
    static constexpr eng::Color PipeTopColor{0.5254902f, 0.6039216f, 0.7725491f, 1.0f};

    // ---- Scene references (filled by the template) ----------------------------------------
    eng::Handle<eng::SceneObject> waters;
    std::string waterTemplate = WaterTemplatePath;
    eng::Handle<eng::Transform> pourPos;
    eng::Handle<WaterLine> waterLine;
    eng::Handle<eng::Image> wave;
    std::shared_ptr<eng::Material> fromWaterMaterial, toWaterMaterial;
    eng::Handle<eng::RectTransform> maskRect;
    eng::Handle<eng::Image> pipeImage, maskImage;
    eng::Handle<eng::RectTransform> pipeTop;
    eng::Handle<eng::Image> pipeHintImage;
    eng::Handle<eng::Image> pipeCorkBackImage, pipeCorkFrontImage, pipeStarImage;
    std::vector<eng::Handle<eng::CanvasGroup>> marks;
    pipeCorkType corkType = pipeCorkType::None;
    eng::Handle<eng::CanvasGroup> clothCg;
    eng::Handle<eng::Image> clothImage;
    std::shared_ptr<eng::Material> clothMatTemplate;
    eng::Handle<eng::Image> clothColorImage;
    eng::Handle<eng::CanvasGroup> clothColorCg;
    eng::Handle<eng::Transform> tapPos;
    eng::Handle<eng::SceneObject> tap;
    eng::Handle<eng::SceneObject> check, cross;
    eng::Handle<eng::Image> completeLight;
    eng::Handle<eng::SceneObject> completeCoin;
    eng::Handle<eng::Text> completeCoinText;
    eng::Handle<eng::CanvasGroup> completeCoinCg;
    eng::Handle<eng::ParticleSystem> bubbleParticle;
    // Liquid between the column and the lip while the tube pours over it; the crown where a
    // stream meets the liquid of a receiving tube.
    eng::Handle<eng::Image> pourFill;
    eng::Handle<eng::Image> splash;

    // ---- State ------------------------------------------------------------------------------
    int ID = 0;
    PipeStatusEnum status = PipeStatusEnum::Normal;
    eng::Vector3 initPos;
    int maxVolume = 4;
    int currentMaxVolume = 4;
    std::vector<eng::Vector2> pourPivots;
    PipeProperty pipeProperty = PipeProperty::Default;
    float waterField = 0.88f;
    eng::Vector2 corkFrontTargetPos, corkBackTargetPos;
    eng::Handle<eng::RectTransform> pipeMiddlePos, pipeBottomPos, pipeTopPos;
    eng::Handle<eng::RectTransform> Rect;
    eng::Handle<eng::CanvasGroup> Cg;
    bool ShowTap = false;
    std::vector<bool> markData;
    std::optional<std::vector<bool>> tempMarkData; // top slot first; absent without new-level marks
    bool ForceMarkOn = false;
    int ClothType = 0;
    std::vector<eng::Handle<Water>> Container; // index 0 = top unit
    eng::Tween selectTween;
    eng::Sequence pourSq, receivingSq;
    float pourAnimOffset = 0.5f;
    std::vector<eng::Handle<eng::Transform>> pipeCompleteStarPos;
    std::vector<eng::Handle<Pipe>> pouringPipes;
    eng::Handle<PipeManager> pipeManager;
    eng::Handle<eng::Canvas> pipeCanvas;
    eng::Handle<Pipe> target;
    int pourCount = 0;
    eng::Sequence marksSequence;

    // ---- Derived values ---------------------------------------------------------------------
    Water* TopWater() const;
    int TopWaterCount() const;
    Water* BottomWater() const;
    int BottomWaterCount() const;
    bool HasWater() const { return !Container.empty(); }
    int WaterCount() const;
    int GetTotalCount() const { return WaterCount(); }
    int PipeEmpty() const { return currentMaxVolume - WaterCount(); }
    float UnitHeight() const;
    float GlassHeight() const;
    // Top colour id, 0 when empty.
    int TopType() const;
    int BottomType() const;
    // Colour ids from the top unit down.
    std::vector<int> Types() const;

    // ---- Set-up -----------------------------------------------------------------------------
    void InitNormalPipe(int id, eng::Vector3 localPos, const PipeData* pipeData, int currentMaxVolume);
    void InitSpecialPipe(int id, const PipeData& pipeData, int currentMaxVolume);
    void InitSpecialLevelAddPipe(int id, int maxVolume, int currentMaxVolume, eng::Vector3 originPos);
    void SetPipeImage(eng::Sprite* pipeSprite, eng::Sprite* pipeMask, eng::Sprite* pipeCorkFront,
                      eng::Sprite* pipeCorkBack);
    void UpdateWaterField(float field);
    void UpdateAllWatersHeight();
    void UpdatePipeCorkPos(eng::Vector2 frontPos, eng::Vector2 backPos);
    void UpdatePipePiece(bool anim = false);
    void UpdateWaterColor();
    void AddWaterToBottom(int type, int count);
    void AddWaterToTop(int type, int count);
    void RemoveWater(Water* water);
    void ClearWater();
    void SetTap(bool value);
    void ShowCheck();
    void ShowCross();
    void HideCrossAndCheck();
    void SetPipeHintAnim(bool isOn);
    // Pour pivot of a tube filled to k units (entry k - 1); an index outside the skin's table is
    // clamped to it and logged.
    eng::Vector2 PourPivot(int units) const;

    // ---- Touch and state --------------------------------------------------------------------
    void OnPointerDown(eng::PointerEventData& eventData) override;
    // A touch without event data (drag release, answer replay).
    void OnPointerDown();
    // Under a cloth, or under one still dissolving: the tube ignores touches.
    bool Covered() const;
    void PipeSelected();
    void PipeCanceled(bool anim);
    void StopPouringPipes();
    void StopPipe();
    void MoveToFront();

    // ---- Pour (PipePour.cpp) ----------------------------------------------------------------
    float ToTime() const;
    float PourTime() const;
    float BackTime() const;
    struct PourAngles {
        float first = 0, second = 0;  // degrees
        float waterScale1 = 0.85f, waterScale2 = 1.0f;
        eng::Vector2 pivot;
        float watersPivotX = 0.0f;
    };
    // The tilt of a top pour of `count` units into a target whose world x is `targetWorldX`.
    PourAngles ComputePourAngles(int count, float targetWorldX) const;
    void PrepareToPour(int pourCount, bool tap);
    void PourWater(float pipeAngel1, float pipeAngel2, float waterScale1, float waterScale2, float watersPivotX,
                   int pourCount, eng::Vector2 pivotPos);
    void PourBottomWater(int pourCount);
    void OnPourStart();
    void OnPourComplete();
    void OnBackToInitPos();
    eng::Sequence ChangeTopWaterHeight(int count, float timePerCount);
    eng::Sequence ChangeBottomWaterHeight(int count, float timePerCount);
    eng::Tween WaveShow(eng::Color color, const std::shared_ptr<eng::Material>& material, float duration);
    eng::Tween WaveQuit(float time);
    void ReceiveWater(int count, int waterType, bool tap);
    void PipeCompleted();
    // The pour sound of n units: 0 for none.
    static int PourSoundFor(int units);

    // ---- Hidden units, marks, covers (PipeMarks.cpp) ------------------------------------------
    void RevealWaters(bool animate);
    void UpdateMarks(bool animate);
    void HideMarks();
    void InitMarkData(const std::vector<int>* pipeMarkData, bool forceMarkOn);
    void UpdateNewMarkData();
    void UpdateNewPipeMark(bool anim);
    void AddBottomMarkData(int count);
    void RemoveBottomMarkData(int range);
    void ForceShowTopWater();
    void ForceShowBottomWater();
    void SetCloth(int id);
    void UpdateCloth(const ServiceEventData::CompletePipeData& completePipeData);
    void ClothDisappear(bool anim);
    void SendEffectCompleteEvent(bool anim);
    float MarkAlpha(int k) const;
    bool MarkActive(int k) const;

    // ---- Completion effects (PipeEffects.cpp) -------------------------------------------------
    void NormalLevelPipeComplete(bool isWin);
    void SpecialLevelPipeComplete(bool isWin);
    void BonusLevelPipeComplete();
    void UpdateCorkImage();
    void PlayLoopCompleteParticle();
    static int GetPipeAddCoin(int maxVolume, bool continued);

    // The board's handle to this tube's unit objects and hints, kept level every frame.
    void LayoutWaters();
    // How far the lip on the pouring side stands above `columnTop` (the liquid group's units)
    // while liquid runs out over it; 0 otherwise.
    float LipAbove(float columnTop) const;
    float LiquidPivotX() const { return m_LiquidPivotX; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    PipeManager* Board() const;
    Water* MakeWater(int type);
    void AddWaters(int type, int count, bool onTop);
    void SetPourHint(bool checkOn, bool crossOn);
    // The completion's first beat: the star sound and the tick vibration.
    void PlayCompleteStartCue();
    // With the completion effect on, puts the start cue and `burst` at the head of `seq`; false
    // (and `seq` untouched) with it off.
    bool BeginCompletionBurst(eng::Sequence& seq, void (*burst)(Pipe&));
    // A cap lands: the buzz and the bubbles.
    void CorkLanded();
    // The looping glow over this tube, kept in the board's list so it is made once.
    void StartLoopParticle(PipeManager& board, const std::string& name);
    // The draining part of a pour reports its start and end to this tube.
    void WatchDrain(eng::Sequence& drain);
    void ApplySpecialSkin();
    void PlayClick();
    void Vibrate();
    eng::Sequence PlayNormalEffectAnim();
    eng::Sequence PlayNormalCorkAnim();
    eng::Sequence PlaySpPipeCompleteParticle();
    eng::Sequence PlaySpCorkAnim();
    eng::Sequence StartNormalEffectVibration();
    void PlayFullScreenLightEffect();
    void SpPipeCompleteLoopParticle();
    void PlayCompleteLight();
    void PlayAddCoinAnim(int coins);
    void PlayCompleteParticle(const std::string& name, eng::RectTransform* at);
    void SetSortingAbove(eng::ParticleSystem& system) const;
    void LayoutMark(int k);

    IDataService* dataService = nullptr;
    IAudioService* audioService = nullptr;
    IGameService* gameService = nullptr;
    IDogService* dogService = nullptr;
    bool m_ListeningCloth = false;
    // Where along the glass's bottom the liquid column stands: 0 the left corner, 1 the right
    // one, 0.5 the middle. A pour moves it to the lower corner of the pouring side so the level
    // column turns about that corner as the glass tilts.
    float m_LiquidPivotX = 0.5f;
};
