#pragma once
// The win screen of a daily level: it pays 35 to 40 coins into the counter, shows how far this
// win took the month towards its next trophy, reports the trophy achievements, and its Next
// leads back to the calendar, where the crown flies and a trophy's gift opens. A fade screen
// from the template "UI/DailyChallengeEndScreenUIForm"; the screen manager keeps it loaded. The
// back key does nothing on it; Next acts once per showing.
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/MainServiceLocator.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class LocalizedText;
class IDataService;
class IAudioService;
class IADService;
class IAchievementService;
class IExperimentService;

class DailyChallengeEndScreenUIForm : public Vortan::UI::Panels::FadeUIPanel,
                                      public Vortan::VFramework::ICanGetLocatorOf<MainServiceLocator> {
public:
    static constexpr int FlyingCoins = 25;

    eng::Handle<eng::Button> Btn_Next;
    eng::Handle<LocalizedText> Btn_NextText;
    eng::Handle<eng::Transform> title, crown;
    eng::Handle<eng::CanvasGroup> TrophyCg;
    eng::Handle<eng::Image> Trophy;
    eng::Handle<eng::Sprite> S_Bronze, S_Silver, S_Golden;
    eng::Handle<eng::Text> Percentage;
    eng::Handle<eng::Transform> Halo;
    eng::Handle<eng::Image> Halo2;
    eng::Handle<eng::Transform> Coins;
    eng::Handle<eng::Text> CoinsText;
    eng::Handle<eng::Transform> CoinBar, CoinBar_Coin;
    eng::Handle<eng::Text> CoinBar_Text;
    eng::Handle<eng::Image> coinFrameImage;
    eng::Handle<eng::Canvas> darkCanvas;
    eng::AnimationCurve collectPopCurve = eng::AnimationCurve({{0.0f, 0.0f, 0, 0}, {0.5f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}});

    int coinsToAdd = 0;
    float prevPercent = 0, currentPercent = 0;
    eng::Tween haloTween, halo2Tween, titleTween;
    eng::Sequence entrySq;

    IDataService* dataService = nullptr;
    IAudioService* audioService = nullptr;
    IADService* adService = nullptr;
    IAchievementService* achievementService = nullptr;
    IExperimentService* experimentService = nullptr;

    // The trophy the month is heading for after `wins` of `days` (0 bronze, 1 silver, 2 gold),
    // its fill before and after this win, the whole percents before and after, and the tint of
    // the second halo.
    struct TrophyProgress {
        int trophy = 0;
        float before = 0, after = 0;
        int beforePercent = 0, afterPercent = 0;
        eng::Color halo;
    };
    static TrophyProgress ProgressFor(int wins, int days);
    // The whole percent shown for a fill on its way (never 69 for a 0.7 that lands a hair low).
    static int WholePercent(float fill);

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnNextClick();
    bool Leaving() const { return m_Leaving; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void RunTrophyProgress(int wins, int days);
    bool m_Leaving = false;
};
