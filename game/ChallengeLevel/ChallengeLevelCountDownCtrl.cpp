/*
 * Drives one clock from a count-down that the service owns. InitCountDown stores the total and the
 * id and draws the full clock; from then on Update asks the service for the seconds left and
 * passes them to the text and the fill. Showing and hiding switch the whole scene object on and
 * off.
 */
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/ICountDownService.h"

namespace ChallengeLevel {

void ChallengeLevelCountDownCtrl::Awake() {
    countDownService = FindMainService<ICountDownService>();
    if (!fillImage)
        fillImage = GetComponent<eng::Image>();
}

bool ChallengeLevelCountDownCtrl::Shown() const { return GetSceneObject() && GetSceneObject()->ActiveSelf(); }

void ChallengeLevelCountDownCtrl::Show(bool on) {
    if (eng::SceneObject* object = GetSceneObject(); object && object->ActiveSelf() != on)
        object->SetActive(on);
}

void ChallengeLevelCountDownCtrl::InitCountDown(int time, const std::string& id) {
    if (time <= 0) {
        Show(false);
        return;
    }
    // Set before SetFillImage, which divides by it; the first fill is therefore time / time = 1.
    totalTime = static_cast<float>(time);
    countDownWatchId = id;
    SetTimeText(time);
    SetFillImage(time);
    Show(true);
}

void ChallengeLevelCountDownCtrl::CloseCountDown() {
    totalTime = 0;
    // With the id gone, Update hides the clock again even if something else activates its object.
    // InitCountDown with a zero time leaves the id in place.
    countDownWatchId.clear();
    Show(false);
}

void ChallengeLevelCountDownCtrl::SetTimeText(int seconds) {
    // Clamped to zero or more, so the initial m_Drawn of -1 never matches and the first call
    // always draws.
    const int s = std::max(0, seconds);
    if (s == m_Drawn)
        return;
    m_Drawn = s;
    char buffer[24];
    // Minutes are not wrapped into hours: 3725 s reads "62:05".
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", s / 60, s % 60);
    if (eng::Text* text = timeText.Get())
        text->SetText(buffer);
}

void ChallengeLevelCountDownCtrl::SetFillImage(int seconds) {
    eng::Image* image = fillImage.Get();
    if (!image)
        return;
    image->SetFillAmount(totalTime > 0 ? static_cast<float>(seconds) / totalTime : 0.0f);
}

void ChallengeLevelCountDownCtrl::Update() {
    if (countDownWatchId.empty()) {
        Show(false);
        return;
    }
    // A missing service gives the same value as an unknown id, so one branch below handles both.
    const int s = countDownService ? countDownService->GetLeftTimeInSecond(countDownWatchId)
                                   : ICountDownService::NoCountDown;
    // Nothing to count from: the clock would read a nonsense number or divide by zero.
    if (s == ICountDownService::NoCountDown || !(totalTime > 0)) {
        eng::Log::Warning("ChallengeLevelCountDownCtrl: no count-down \"" + countDownWatchId +
                          "\" to follow; the clock hides");
        Show(false);
        return;
    }
    SetTimeText(s);
    SetFillImage(s);
}

} // namespace ChallengeLevel
