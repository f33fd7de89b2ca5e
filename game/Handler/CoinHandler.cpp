/*
 * Runs the coin burst as one tween sequence. `I()` finds or makes the handler, and `GenerateCoins`
 * takes coins from the pool, lays three tweens per coin on a shared timeline and returns each coin
 * when its shrink ends. The payout sits in a counter shared by the tween callbacks, apart from the
 * handler, so the balance can be settled after the handler has gone. Sound and vibration run on
 * timers of their own.
 */
#include "game/Handler/CoinHandler.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/ServiceExtension.h"
#include "game/GamePlay/BoardServices.h"
#include "game/UI/UIManagerExtension.h"
#include "game/Utility/VibrationService.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

// A handle, not an owning pointer: once the scene has destroyed the handler, `I()` sees it as gone
// and builds a new one.
eng::Handle<CoinHandler> CoinHandler::s_Instance;

void CoinHandler::RegisterTemplates() {
    auto& registry = eng::TemplateRegistry::Instance();
    if (!registry.Has(CoinTemplatePath))
        registry.Register(CoinTemplatePath, [](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* coin = scene.CreateObject<eng::RectTransform>("Coin", parent);
            static_cast<eng::RectTransform*>(coin->GetTransform())->SetSizeDelta({96, 96});
            auto* image = coin->AddComponent<eng::Image>();
            image->SetSprite(PipeManager::ResolveSprite({"Common", "coin"}));
            image->RaycastTarget = false;
            return coin;
        });
    if (!registry.Has(TemplatePath))
        registry.Register(TemplatePath, [](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("CoinHandler", parent);
            auto* rect = static_cast<eng::RectTransform*>(root->GetTransform());
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
            // The default target: where the game screen's coin counter sits, top right.
            eng::SceneObject* target = scene.CreateObject<eng::RectTransform>("CoinTarget", root);
            auto* t = static_cast<eng::RectTransform*>(target->GetTransform());
            t->SetAnchorMin({1, 1});
            t->SetAnchorMax({1, 1});
            t->SetAnchoredPosition({-300, -150});
            auto* handler = root->AddComponent<CoinHandler>();
            handler->CoinTarget = target->GetTransform();
            return root;
        });
}

CoinHandler* CoinHandler::I() {
    if (CoinHandler* live = s_Instance.Get(); live && !live->IsDestroyed())
        return live;
    Vortan::UI::IUIManager* ui = Vortan::UI::UIManager::I();
    eng::Canvas* layer = ui ? ui->GetCustomLayerCanvas("Coin", 900, "UI") : nullptr;
    if (!layer) {
        eng::Log::Error("CoinHandler: no \"Coin\" layer canvas to fly coins on");
        return nullptr;
    }
    RegisterTemplates();
    eng::SceneObject* copy = eng::Resources::Instantiate(TemplatePath, layer->GetSceneObject());
    CoinHandler* handler = copy ? copy->GetComponent<CoinHandler>() : nullptr;
    s_Instance = handler;
    return handler;
}

void CoinHandler::Awake() {
    dataService = FindMainService<IDataService>();
    audioService = FindMainService<IAudioService>();
}

eng::SceneObject* CoinHandler::TakeCoin() {
    // Handles of coins destroyed meanwhile are dropped here; a new coin is made once the queue
    // runs out without a live one.
    while (!coinObjectQueue.empty()) {
        eng::SceneObject* coin = coinObjectQueue.front().Get();
        coinObjectQueue.pop_front();
        if (coin && !coin->IsDestroyed()) {
            coin->SetActive(true);
            return coin;
        }
    }
    return eng::Resources::Instantiate(CoinTemplate, GetSceneObject());
}

void CoinHandler::ReturnCoin(eng::SceneObject* coin) {
    // Position, scale and rotation stay as the flight left them; `GenerateCoins` sets all three
    // when the coin is taken again.
    coin->SetActive(false);
    coinObjectQueue.push_back(coin);
}

// With a count of zero or less no coin flies and nothing is paid, but the sound, the target's
// pulse and the vibration still run.
eng::Sequence CoinHandler::GenerateCoins(int count, eng::Vector3 fromPos, eng::Transform* to, bool addToUerData) {
    IAudioService* audio = audioService;
    UIManagerExtension::DelayToDo(Vortan::UI::UIManager::I(), 0.1f, [audio] {
        if (audio)
            audio->PlaySE(AudioClipEnum::sfx_collect_coins_1, 0, 1);
    }, true);
    eng::Transform* target = to ? to : CoinTarget.Get();
    // Read once: a target that moves later does not bend the flights.
    eng::Vector3 targetPos = target ? target->Position() : fromPos;

    // What this burst still owes the player; paid per arrival, the rest when the burst dies.
    auto owed = std::make_shared<int>(addToUerData ? std::max(count, 0) : 0);
    // The service pointer is copied so that `pay` needs nothing from the handler, which may be
    // gone when the last coins are paid.
    IDataService* data = dataService;
    auto pay = [data](int coins) {
        if (data && coins > 0)
            data->UserData().Coins += coins;
    };

    eng::Random& random = eng::Random::Default();
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    for (int i = 0; i < count; ++i) {
        // With the default times coin 10 starts at 0.2 s, has popped out by 0.7 s, and is at the
        // target, shrunk away and paid, at 1.2 s.
        float t = interval * static_cast<float>(i);
        float dx = random.Range(-300.0f, 300.0f);
        float dy = random.Range(-300.0f, 300.0f);
        int r = random.Range(-90, 90);
        eng::SceneObject* coin = TakeCoin();
        // A coin that cannot be made is skipped but stays in `owed`, so `OnKill` pays it.
        if (!coin)
            continue;
        eng::Transform* ct = coin->GetTransform();
        ct->SetLocalEulerAngles({0, 0, static_cast<float>(r)});
        ct->SetLocalScale({0, 0, 0});
        ct->SetPosition(fromPos);
        // Read after `SetPosition`, so the scatter of up to 300 units per axis is added in the
        // parent's local space. The flight below uses world positions, as the target may have
        // another parent.
        eng::Vector3 popTo = ct->LocalPosition() + eng::Vector3{dx, dy, 0};
        s.Insert(t, eng::TransformTweens::LocalMove(ct, popTo, scaleChangeTime));
        s.Insert(t, eng::TransformTweens::Scale(ct, 1.0f, scaleChangeTime).SetEase(eng::Ease::OutBack));
        s.Insert(t + scaleChangeTime, eng::TransformTweens::Move(ct, targetPos, duration));
        eng::Handle<eng::SceneObject> coinHandle = coin;
        eng::Handle<CoinHandler> self = this;
        // Starts at `duration + t`, while the flight starts at `t + scaleChangeTime`. The two
        // coincide because both fields default to 0.5; changing one of them shifts the shrink
        // against the flight.
        s.Insert(duration + t, eng::TransformTweens::Scale(ct, 0.0f, scaleChangeTime)
                                   .SetEase(eng::Ease::InBack)
                                   .OnComplete([owed, pay, coinHandle, self] {
                                       if (*owed > 0) {
                                           --*owed;
                                           pay(1);
                                       }
                                       CoinHandler* handler = self.Get();
                                       eng::SceneObject* c = coinHandle.Get();
                                       if (handler && c && !c->IsDestroyed())
                                           handler->ReturnCoin(c);
                                   }));
    }
    if (target) {
        float startScale = target->LocalScale().x;
        eng::Handle<eng::Transform> targetHandle = target;
        // Fires when the first coin lands, at 1.0 s by default. `CoinCurve` goes 0, 1, 0, so each
        // of the five 0.1 s loops ends back at the starting scale.
        s.InsertCallback(scaleChangeTime + duration, [targetHandle, startScale, this] {
            if (eng::Transform* tt = targetHandle.Get())
                eng::TransformTweens::Scale(tt, startScale * 1.1f, 0.1f).SetEase(CoinCurve).SetLoops(5);
        });
    }
    // After a full burst `owed` is 0 and nothing is added; a burst of 20 killed after 7 arrivals
    // pays the other 13 here.
    s.OnKill([owed, pay] {
        pay(*owed);
        *owed = 0;
    });
    StartCoinVibration();
    return s;
}

void CoinHandler::StartCoinVibration() {
    eng::Sequence v = eng::Sequence::Create();
    v.AppendInterval(0.8f);
    v.AppendCallback([] {
        eng::Log::Info("Coin Vibration");
        VibrationService::AndroidVibratePredefined(1);
    });
    // The waits add up: these buzzes fall 0.9, 1.0, 1.1, 1.15, 1.2 and 1.25 s after the call,
    // close to the first landings at the default times.
    for (float wait : {0.1f, 0.1f, 0.1f, 0.05f, 0.05f, 0.05f}) {
        v.AppendInterval(wait);
        v.AppendCallback([] { VibrationService::AndroidVibratePredefined(2); });
    }
}
