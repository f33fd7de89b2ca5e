#pragma once
// The month's progress bar on the calendar: the fill for the month's won days, the three trophy
// marks (bronze at 5 wins, silver at 15, gold at every day) with their halos and closed or open
// gifts, and the crown count. Reads the shown month of the daily record. A component of the
// calendar screen's template; the scene owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class LocalizedText;
class DailyChallengeData;
class DCMonthData;

class ProgressBarCtrl : public eng::Component {
public:
    struct Mark {
        eng::Handle<LocalizedText> text;
        eng::Handle<eng::Image> halo, trophy, giftClose, giftOpen;
        // The mark's place along the bar, moved to its share of the month's days.
        eng::Handle<eng::RectTransform> root;
    };
    Mark bronze, silver, gold;
    eng::Handle<eng::RectTransform> Bar;
    eng::Handle<eng::Image> progressFillImage;
    eng::Handle<eng::Text> crownText;
    eng::Handle<eng::Image> crownImage;
    eng::Handle<eng::RectTransform> own;

    // The scale of each trophy mark for `wins` of `days`: reached 1, not yet 0.85, 0.87, 0.9.
    static float TrophyScale(int mark, int wins, int days);
    static bool Reached(int mark, int wins, int days);

    void Init();
    void UpdateText();
    void UpdateProgress();
    eng::Sequence PlayProgressAnim();

private:
    DCMonthData* Month() const;
    void SetMarks(int wins, int days);
    void SetCrownText();
    Mark& MarkOf(int mark) { return mark == 0 ? bronze : mark == 1 ? silver : gold; }
    DailyChallengeData* m_Record = nullptr;
};
