#pragma once
// The in-level screen as the board and its tubes reach it: the tutorial finger and line, the
// completion flash, and the calls a pour and a completion make on it. The game screen derives
// from this and fills it in; the screen manager owns that object. The board finds it on its
// grandparent (the board lives inside the game screen).
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Service/GameMode.h"

class BackgroundData;
class PipeFinishEffect;
class LocalizedText;
class ChallengeLevelProgressCtrl;
class ChallengeLevelCountDownCtrl;

class GameUIForm : public eng::Component {
public:
    // The tutorial finger over a tube and its line (first level only).
    eng::Handle<eng::SceneObject> ClickAnim;
    eng::Handle<eng::Text> GuideText;
    // The full-screen flash of tube completions.
    eng::Handle<PipeFinishEffect> pipeFinishEffect;
    // The coin counter that bonus coins fly to.
    eng::Handle<eng::SceneObject> MoreCoin;

    // The settings and restart buttons accept touches or not (off while a pour runs).
    virtual void SetTopButtons(bool on) = 0;
    // Whether the bonus level's play hint is showing, and its fade-out at the first pour.
    virtual bool BonusLevelHintShowing() const = 0;
    virtual void BonusLevelHintFadeOut() = 0;
    virtual void UpdateBonusCountText() = 0;
    // The tap prop button refreshes its count and look (its UpdateBtn).
    virtual void UpdateTapBtn() = 0;
    // The buttons take the themed pictures of a background skin (the background change calls it).
    virtual void SetUISkins(const BackgroundData& /*skin*/) {}

    // ---- What the game service sets and calls (filled in by the screen itself) ------------
    // The level number, the test title, the daily moves, the bonus time, the daily title with
    // its date and the special title (filled in by the screen itself).
    eng::Handle<LocalizedText> LevelText;
    eng::Handle<eng::Text> testLevelText;
    eng::Handle<eng::Text> MoveText;
    eng::Handle<eng::Text> TimeText;
    eng::Handle<eng::Text> DCTitle;
    eng::Handle<eng::Text> SPTitle;
    // The bottom row of prop buttons (filled in by the screen itself).
    eng::Handle<eng::CanvasGroup> bottomButtonsCg;
    // The challenge level's scene progress and level count-down widgets (filled in by the
    // screen itself).
    eng::Handle<ChallengeLevelProgressCtrl> challengeLevelProgressCtrl;
    eng::Handle<ChallengeLevelCountDownCtrl> challengeLevelCountDownCtrl;

    // The layout of a mode (filled in by the screen itself).
    virtual void SetUICG(::GameMode /*mode*/) {}
    // Closes the answer overlay (filled in by the screen itself).
    virtual void CloseAnswerHint() {}
    // Shows or hides the skip button by its rule (filled in by the screen itself).
    virtual void CheckAndSetSkipBtn() {}
    // The board's fades; the fade-out calls `done` at its end (filled in by the screen itself).
    virtual void GameUIFadeIn(::GameMode /*mode*/) {}
    virtual void GameUIFadeOut(::GameMode /*mode*/, std::function<void()> done) {
        if (done)
            done();
    }
    // The guide page of a special item: 1 background, 2 tube skin (filled in by the screen itself).
    virtual void ShowGuidePage(int /*page*/) {}
    virtual void HideGuidePage() {}
    // Every prop button refreshes its count and look (filled in by the screen itself).
    virtual void UpdateAllToolButtons() {}
    // The Undo (true) or AddPipe (false) prop button, for the blink (filled in by the screen itself).
    virtual eng::SceneObject* ToolButton(bool /*undo*/) { return nullptr; }
};
