#pragma once
// The achievement screen's pieces: one row per achievement (icon, name, condition, progress,
// reward, collect button, finish count), one title per set that opens and closes its rows, and
// the view that builds them from the working copy and keeps them in order. Components of the
// screen's template; their objects own them. Rows point into the service's working copy, which
// outlives the screen.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class AchievementData;
class AchieveSet;
class AchievementUIForm;
class IAchievementService;
class IAudioService;
class IDataService;
class LocalizedText;

class Achievement : public eng::Component {
public:
    static constexpr float Height = 230;

    eng::Handle<eng::Image> achieveIcon, achieveBackground, achieveDark, progressFillImage, glow;
    eng::Handle<eng::SceneObject> achieveFinishCountBackground, progressSliderBottom;
    eng::Handle<eng::Text> achieveFinishCountText, rewardAmount, achieveProgress, completeTime;
    eng::Handle<LocalizedText> achieveName, achieveRequest;
    eng::Handle<eng::Button> collectBtn;
    float barWidth = 0;
    AchievementData* achievementData = nullptr;
    AchievementUIForm* form = nullptr;

    void UpdateAchievement();
    void CollectReward();

protected:
    void Awake() override;
};

class AchieveSetTitle : public eng::Component {
public:
    static constexpr float Height = 140;

    eng::Handle<eng::Image> achieveSetIcon;
    eng::Handle<LocalizedText> achieveSetTitle;
    eng::Handle<eng::SceneObject> redDot;
    eng::Handle<eng::Text> achieveFinishCount;
    eng::Handle<eng::Transform> arrow;
    eng::Handle<eng::Button> button;
    int setID = 0;
    bool open = false;
    std::vector<eng::Handle<Achievement>> rows;

    void UpdateRedDot();
    void SetContentStatus(bool status);
    int GetFinishAchieveNum() const;
};

class AchieveSetViewControl : public eng::Component {
public:
    float animDuration = 0.4f;
    eng::Handle<eng::RectTransform> rectTransform; // the scrolled content
    std::vector<eng::Handle<AchieveSetTitle>> achieveSetTitles;
    AchievementUIForm* form = nullptr;

    void InitAchieveSet(std::vector<AchieveSet>& sets);
    // Rows refreshed, lists with something to collect opened and their collectable rows first,
    // and the view scrolled to the first such set.
    void UpdateAllContents();
    // Places titles and open rows one under another.
    void Layout();

private:
    eng::Tween achieveViewAnim;
};
