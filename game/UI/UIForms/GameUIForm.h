#pragma once
// The in-level screen as the board and its tubes reach it: the tutorial finger and line, the
// completion flash, and the calls a pour and a completion make on it. The game screen derives
// from this and fills it in; the screen manager owns that object. The board finds it on its
// grandparent (the board lives inside the game screen).
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class BackgroundData;
class PipeFinishEffect;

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
};
