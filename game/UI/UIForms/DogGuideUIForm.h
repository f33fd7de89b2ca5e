#pragma once
// The pet's guide: shown when the player taps the hungry pet on the normal board before today's
// pet levels have begun. The pet asks for its bones (on the very first day with its
// first-meeting words, later with the daily ones), and Next starts the day's next pet level. A
// fade screen from "UI/DogGuideUIForm", kept between showings; every showing starts from the
// same empty picture. The back key does nothing on it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

struct UserData;

class DogGuideUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    // The words of the guide: first meeting, else the day's first visit, else none.
    static std::string TextKeyFor(const UserData& user);

    eng::Handle<eng::Transform> halo, dogBody, bubble1, bubble2, bone1, bone2, bone3;
    eng::Handle<eng::CanvasGroup> textBack;
    eng::Handle<eng::Text> dogText;
    eng::Handle<eng::Button> nextButton;
    eng::Handle<eng::CanvasGroup> hintText;

    eng::Sequence fadeInAnim;

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnNextClick();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ApplyStartState();
    eng::Tween m_HaloTurn;
    bool m_Leaving = false;
};
