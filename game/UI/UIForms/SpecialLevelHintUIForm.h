#pragma once
// The announcement of a special level after every fifth normal win, over the normal level the
// end screen already started: a road fills, stars and pictures pop in, the two lines of what
// the special levels give appear, then Continue and Skip wake (at 2.3 s). Continue saves the
// normal level and starts the first special level not yet finished; Skip leaves the normal
// level as it is. A fade screen from "UI/SpecialLevelHintUIForm"; the back key does nothing,
// and the first press of either button turns both off.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/fx/Animation.h"
#include "engine/fx/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class IDataService;
class IAudioService;
class IGameService;

class SpecialLevelHintUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    static constexpr float EntrySeconds = 2.3f;
    static constexpr float ExitSeconds = 0.7f;
    static constexpr const char* FlowId = "flowAnim";

    eng::Handle<eng::CanvasGroup> middleImageCg;
    eng::Handle<eng::Animator> middleImageAnimator;
    eng::Handle<eng::Image> road, mainImage, subImage1, subImage2, subImage3;
    eng::Handle<eng::Image> star1, star2, star3, star4;
    eng::Handle<eng::RectTransform> startPos;
    eng::Handle<eng::CanvasGroup> descriptionCg;
    eng::Handle<eng::Text> moreCoinText, giftText;
    eng::Handle<eng::Image> moreCoinImage, giftImage;
    eng::Handle<eng::Animation> giftAnimation;
    eng::Handle<eng::Button> continueBtn, skipBtn;
    eng::Handle<eng::RectTransform> continueBtnRect, skipBtnRect;
    eng::Handle<eng::Text> skipBtnText;

    IDataService* dataService = nullptr;
    IAudioService* audioService = nullptr;
    IGameService* gameService = nullptr;

    eng::Sequence entrySq;

    // The special level Continue starts: the first one not finished from lastUnlockSpecialLevel
    // on, stored back; a number already above the last level is handed back as it is.
    int GetNextUnlockSpecialLevel();
    // Places an icon just right of its text's words.
    static void PlaceBeside(eng::Text* text, eng::Image* icon);

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnContinueBtnClicked();
    void OnSkipBtnClicked();
    bool ButtonsLive() const;

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void Prepare();
    void StartFloating();
    void SetButtons(bool live);
    // Both exits: the buttons and the description go, then Skip's pictures shrink away or
    // Continue's picture swells; the screen closes at 0.7 s, input held meanwhile.
    void Leave(bool skip);
    // The floating loops' resting places, to put the elements back when the loops end.
    std::vector<std::pair<eng::Handle<eng::Transform>, eng::Vector3>> m_Rests;
    bool m_Leaving = false;
};
