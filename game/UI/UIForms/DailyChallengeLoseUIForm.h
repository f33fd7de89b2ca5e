#pragma once
// The lose screen of a daily level: Restart plays the day again from the start (after an
// interstitial the game service may show), Back returns to the calendar. Its entry reports the
// loss. A fade screen from the template "UI/DailyChallengeLoseUIForm"; the screen manager keeps
// it loaded. The back key does nothing on it; one button acts per showing.
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/MainServiceLocator.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class LocalizedText;
class IAudioService;
class IGameService;
class IFirebaseService;
class IDataService;

class DailyChallengeLoseUIForm : public Vortan::UI::Panels::FadeUIPanel,
                                 public Vortan::VFramework::ICanGetLocatorOf<MainServiceLocator> {
public:
    eng::Handle<eng::Button> Btn_Restart, Btn_Back;
    eng::Handle<LocalizedText> Title;

    IAudioService* audioService = nullptr;
    IGameService* gameService = nullptr;
    IFirebaseService* firebaseService = nullptr;
    IDataService* dataService = nullptr;

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnBackClick();
    void OnRestartClick();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    bool m_Acted = false;
};
