#pragma once
// A challenge clock on the game screen: "mm:ss" of the seconds left and a pill whose fill shrinks
// with them, following one named count-down of the count-down service. It only reads the
// count-down; the game service pauses, extends and ends it. The level clock and the bar's scene
// clocks are each one of these. A component of the game screen's template; the object owns it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ICountDownService;

namespace ChallengeLevel {

class ChallengeLevelCountDownCtrl : public eng::Component {
public:
    eng::Handle<eng::Text> timeText;
    // The widget's own picture, a filled image: seconds left / total.
    eng::Handle<eng::Image> fillImage;
    float totalTime = 0;
    std::string countDownWatchId;
    ICountDownService* countDownService = nullptr;

    // A positive time shows the widget full for `time` seconds under the count-down `id`; zero or
    // less hides it and keeps the total and the id it had.
    virtual void InitCountDown(int time, const std::string& id);
    // Forgets the count-down and hides.
    virtual void CloseCountDown();
    // "01:05" for 65 s; a negative count shows 00:00.
    void SetTimeText(int seconds);
    void SetFillImage(int seconds);

    bool Shown() const;

protected:
    void Awake() override;
    // Each frame while shown: reads the seconds left and redraws text and fill. A clock with no
    // count-down to follow (no id, an id the service does not know, a total of 0) hides itself.
    void Update() override;

private:
    void Show(bool on);
    // The last seconds drawn: the text is only rebuilt when they change.
    int m_Drawn = -1;
};

} // namespace ChallengeLevel

// The game service and the screens name the widget without its namespace.
using ChallengeLevel::ChallengeLevelCountDownCtrl;
