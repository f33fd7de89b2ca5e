#pragma once
// The coin burst: coins pop out around a point, fly to the coin counter and shrink away there,
// each adding one coin to the player's balance on arrival when asked; the counter pulses, a
// sound plays and the phone buzzes in a short pattern. One instance on the "Coin" layer canvas,
// made from the template "Prefab/CoinHandler" on first use; the scene owns it, coins are pooled
// under it and never destroyed.
#include <deque>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/MainServiceLocator.h"

class IDataService;
class IAudioService;

class CoinHandler : public eng::Component, public Vortan::VFramework::ICanGetLocatorOf<MainServiceLocator> {
public:
    static constexpr const char* TemplatePath = "Prefab/CoinHandler";
    static constexpr const char* CoinTemplatePath = "Prefab/Coin";

    std::string CoinTemplate = CoinTemplatePath;
    eng::Handle<eng::Transform> CoinTarget;
    eng::AnimationCurve CoinCurve = eng::AnimationCurve({{0.0f, 0.0f, 0, 0}, {0.5f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}});
    float interval = 0.02f;
    float duration = 0.5f;
    float scaleChangeTime = 0.5f;
    std::deque<eng::Handle<eng::SceneObject>> coinObjectQueue;
    IDataService* dataService = nullptr;
    IAudioService* audioService = nullptr;

    // The instance, made on first use (null, logged, before the UI root exists).
    static CoinHandler* I();
    // Flies `count` coins from the world position `fromPos` to `to` (null: CoinTarget). With
    // `addToUerData`, the player's balance grows by exactly `count` per burst: one per arriving
    // coin, and whatever has not arrived when the flight is cut short (the scene going, the
    // burst killed) is added then, so no payout is lost and none is paid twice.
    eng::Sequence GenerateCoins(int count, eng::Vector3 fromPos, eng::Transform* to, bool addToUerData);
    void StartCoinVibration();

    // Registers "Prefab/CoinHandler" and "Prefab/Coin" (once).
    static void RegisterTemplates();

protected:
    void Awake() override;

private:
    eng::SceneObject* TakeCoin();
    void ReturnCoin(eng::SceneObject* coin);
    static eng::Handle<CoinHandler> s_Instance;
};
