#pragma once
// The question on leaving a special or challenge level: Quit fades the level out and starts the
// normal level (a challenge level's two count-downs are removed first, so neither can run out
// later); the close button and the back key keep playing. The level's board is not saved. A
// pop-up from "UI/SpecialLevelQuitUIForm"; either button turns both off at its first press.
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"

class IGameService;
class IDogService;
class ICountDownService;

class SpecialLevelQuitUIForm : public Vortan::UI::Panels::PopUIPanel {
public:
    eng::Handle<eng::Button> quitBtn;
    IGameService* gameService = nullptr;
    IDogService* dogService = nullptr;
    ICountDownService* countDownService = nullptr;

    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnBackClick() override;
    void OnQuitClicked();
    bool Answered() const { return m_Answered; }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    // Both buttons off; false when an answer was already given on this showing.
    bool Answer();
    bool m_Answered = false;
};
