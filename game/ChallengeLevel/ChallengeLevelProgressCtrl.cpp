/*
 * Lays out and paints the challenge bar from three parallel lists of sliders, points and clocks.
 * InitProgress sizes the bar for a level and paints it at once; UpdateProgress moves it on by one
 * won scene, first painting the state before the win through SetBase and then animating the
 * difference. Both leave the same picture for the same scene index. InitProgress comes first,
 * since UpdateProgress relies on the scene count it stores. The clocks are handled apart, through
 * InitCountDown and CloseCountDown.
 */
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace ChallengeLevel {

namespace {

// Entry j of a list, or null past its end: a level longer than the bar never reads beyond it.
template <class T>
T* At(const std::vector<eng::Handle<T>>& list, int j) {
    return j >= 0 && static_cast<size_t>(j) < list.size() ? list[static_cast<size_t>(j)].Get() : nullptr;
}

void PlaceX(eng::Component* part, float x) {
    eng::RectTransform* rect = part ? part->GetComponent<eng::RectTransform>() : nullptr;
    // Only x changes, so the clocks keep the vertical offset from their points that the template
    // gave them.
    if (rect)
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void Show(eng::Component* part, bool on) {
    if (eng::SceneObject* object = part ? part->GetSceneObject() : nullptr; object && object->ActiveSelf() != on)
        object->SetActive(on);
}

} // namespace

void ChallengeLevelProgressCtrl::CheckFits(int sceneNum) {
    // A level needs one slider fewer than it has scenes, hence the - 1. Running short in any one
    // of the lists is enough to log.
    if (static_cast<size_t>(sceneNum) > pointList.size() || sceneNum - 1 > static_cast<int>(sliderList.size()) ||
        static_cast<size_t>(sceneNum) > countDownList.size())
        eng::Log::Warning("ChallengeLevelProgressCtrl: a level of " + std::to_string(sceneNum) +
                          " scenes on a bar of " + std::to_string(pointList.size()) +
                          " points; the scenes past the last point are not drawn");
}

void ChallengeLevelProgressCtrl::CentrePoints(int shown) {
    if (!(pointSpacing > 0) || shown <= 0)
        return;
    // Three points at a spacing of 190 start at -190 and stand at -190, 0 and 190, with their
    // sliders halfway at -95 and 95.
    const float first = -pointSpacing * static_cast<float>(shown - 1) / 2;
    for (int j = 0; j < shown; ++j) {
        const float x = first + pointSpacing * static_cast<float>(j);
        PlaceX(At(pointList, j), x);
        PlaceX(At(countDownList, j), x);
        PlaceX(At(sliderList, j), x + pointSpacing / 2);
    }
}

// Every point and slider as they stand with the scene c - 1 just won, at once.
void ChallengeLevelProgressCtrl::SetBase(int c) {
    // For c = 3, sliders 0 and 1 are full, points 0 and 1 have stars, and rings 0 to 2 are full.
    // Everything beyond is emptied, so no state from an earlier level survives.
    for (int j = 0; j < static_cast<int>(sliderList.size()); ++j)
        if (ChallengeLevelProgressSliderCtrl* slider = At(sliderList, j))
            slider->SetSliderFill(j < c - 1 ? 1.0f : 0.0f, 0);
    for (int j = 0; j < static_cast<int>(pointList.size()); ++j) {
        ChallengeLevelProgressPointCtrl* point = At(pointList, j);
        if (!point)
            continue;
        // A pop stopped midway would leave the point at an odd size, so the scale goes back to 1
        // here.
        if (eng::Transform* t = point->GetTransform())
            t->SetLocalScale({1, 1, 1});
        point->SetPointInFill(j < c - 1, 0);
        point->SetPointOutFill(j <= c - 1 ? 1.0f : 0.0f, 0);
    }
}

void ChallengeLevelProgressCtrl::InitProgress(int sceneNum, int currentSceneIndex) {
    // Stops a running win animation first; its tweens would otherwise keep writing over the state
    // painted below.
    m_Anim.Kill();
    CheckFits(sceneNum);
    sceneCount = sceneNum;
    currentScene = currentSceneIndex - 1;
    for (int j = 0; j < static_cast<int>(sliderList.size()); ++j)
        Show(At(sliderList, j), j < sceneNum - 1);
    for (int j = 0; j < static_cast<int>(pointList.size()); ++j)
        Show(At(pointList, j), j < sceneNum);
    // Capped at the points that exist, so a level too long for the bar is centred as a full bar.
    CentrePoints(std::min(sceneNum, static_cast<int>(pointList.size())));
    // Stars up to the scene being played, its ring full: the state just after winning the one
    // before it.
    SetBase(currentScene + 1);
}

eng::Sequence ChallengeLevelProgressCtrl::UpdateProgress(int currentSceneIndex, bool anim) {
    m_Anim.Kill(true);
    const int c = currentSceneIndex - 1;
    currentScene = c;
    // Paints the won scene with its ring full but no star yet. For currentSceneIndex 3, c is 2:
    // point 1 was just won, slider 1 leads on, and point 2 comes next.
    SetBase(c);
    ChallengeLevelProgressPointCtrl* won = At(pointList, c - 1);
    // After the last scene c equals sceneCount, so there is no next point or link and only the won
    // point changes.
    ChallengeLevelProgressPointCtrl* next = c < sceneCount ? At(pointList, c) : nullptr;
    ChallengeLevelProgressSliderCtrl* slider = c < sceneCount ? At(sliderList, c - 1) : nullptr;
    // At the first scene c is 0 and nothing has been won; only ring 0 is filled, as InitProgress
    // would do.
    if (!anim || c <= 0) {
        if (won)
            won->SetPointInFill(true, 0);
        if (slider)
            slider->SetSliderFill(1, 0);
        if (next)
            next->SetPointOutFill(1, 0);
        return {};
    }
    // The won point swells while its star grows in (0.2 s); then the link fills (0.3 s), the next
    // ring closes (0.15 s) and that point swells.
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (won) {
        s.Insert(0, won->PopPoint());
        s.Insert(0, won->SetPointInFill(true, 0.2f));
    }
    if (c < sceneCount) {
        if (slider)
            s.Insert(0.2f, slider->SetSliderFill(1, 0.3f));
        if (next) {
            // Starts at 0.5 s, when the link that began at 0.2 s has run its 0.3 s; the pop
            // follows at 0.5 + 0.15 = 0.65 s.
            s.Insert(0.5f, next->SetPointOutFill(1, 0.15f));
            s.Insert(0.65f, next->PopPoint());
        }
    }
    m_Anim = s;
    return s;
}

void ChallengeLevelProgressCtrl::InitCountDown(int sceneNum, int time, const std::string& id) {
    if (sceneNum < 1 || static_cast<size_t>(sceneNum) > countDownList.size())
        eng::Log::Warning("ChallengeLevelProgressCtrl: scene " + std::to_string(sceneNum) +
                          " has no clock on the bar; none shows");
    for (int j = 0; j < static_cast<int>(countDownList.size()); ++j)
        if (ChallengeLevelCountDownCtrl* clock = At(countDownList, j)) {
            if (j == sceneNum - 1)
                clock->InitCountDown(time, id);
            else
                clock->InitCountDown(0, "");
        }
}

void ChallengeLevelProgressCtrl::CloseCountDown() {
    for (int j = 0; j < static_cast<int>(countDownList.size()); ++j)
        if (ChallengeLevelCountDownCtrl* clock = At(countDownList, j))
            clock->InitCountDown(0, "");
}

} // namespace ChallengeLevel
