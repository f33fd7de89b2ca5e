#pragma once
// The "time's up" banner of bonus and challenge levels: it drops from above the screen to its
// centre, rests, falls out below, closes itself and then opens what comes after the lost time
// (the bonus run's end, the challenge's revive offer, a time-limited special level's quit
// question). The back key does nothing while it
// shows. A fade screen from the template "UI/TimeOutUIForm", opened by the game service; the
// screen manager owns it.
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class IAudioService;
class IGameService;

class TimeOutUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    // The banner's rect, and the screen's own.
    eng::Handle<eng::RectTransform> panel;
    eng::Handle<eng::RectTransform> rectTransform;
    IAudioService* audioService = nullptr;
    IGameService* gameService = nullptr;

    // Just above the top edge, in the screen's local units; the banner leaves at its negation.
    eng::Vector3 Origin() const;
    eng::Vector3 Target() const { return -Origin(); }

    void OnESCClick() override {}
    // Starts the banner's run and fades the screen in beside it; the run goes on after the
    // fade has ended.
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    // Opens the screen that follows the lost time in the current mode, if any.
    void OpenNext();

    eng::Sequence m_Run;
};
