// The pet's speech: one pending line with its countdown, the line kinds that may fill it and
// when, and the hand-over of a due line to the view on the game screen.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "game/Dog/DogControl.h"
#include "game/Service/AchieveRequestType.h"
#include "game/Service/DogService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IGameService.h"

// The waits are 15, 35, 30 and 70 for the first four lines and 200 from the fifth on. The range
// test comes first, so a negative count also gives 200 instead of reading outside the array.
float DogService::SadDelay(int count) {
    constexpr float delays[] = {15.0f, 35.0f, 30.0f, 70.0f};
    return count >= 0 && count < 4 ? delays[count] : 200.0f;
}

float DogService::SleepDelay(int count) {
    constexpr float delays[] = {10.0f, 40.0f, 55.0f};
    return count >= 0 && count < 3 ? delays[count] : 60.0f;
}

// A limit to be exceeded, not a delay: CheckIdleSpeak compares it with levelFirstStepCounter.
// After five idle lines a sixth needs a counter above 10000.
float DogService::IdleThreshold(int count) {
    constexpr float thresholds[] = {10.0f, 25.0f, 50.0f, 80.0f, 110.0f};
    return count >= 0 && count < 5 ? thresholds[count] : 10000.0f;
}

void DogService::InitSpeak() {
    sleepSpeakLeft = dogResource ? dogResource->sleepSpeak : std::vector<std::string>{};
    sleepSpeakCount = 0;
    m_SpeakInteract2Count = 0;
    canSpeakStart3 = true;
    startSpeak4Count = 0;
    canSpeakEncourage4 = true;
    canSpeakStart5 = !(dataService && dataService->UserData().dogFinished);
}

void DogService::DropPendingLine() { m_Pending = {}; }

// Overwrites whatever is pending. dogHasSpoken doubles as the free-slot flag: false here marks the
// slot as taken until the line is shown or ClearSpeak runs, so callers that must not displace a
// waiting line test it first.
void DogService::Schedule(const std::string& key, float delay, AudioClipEnum sfx) {
    m_Pending.dogSpeakCounter = delay;
    m_Pending.dogSpeakText = key;
    m_Pending.dogHasSpoken = false;
    m_Pending.sfxEnum = sfx;
}

// True only when a line was scheduled. Callers raise their counts and clear their flags on that
// result, so an empty list does not use up a turn.
bool DogService::ScheduleRandom(const std::vector<std::string>& keys, float delay, AudioClipEnum sfx,
                                const char* listName) {
    if (keys.empty()) {
        eng::Log::Warning(std::string("DogService: the speech list ") + listName + " has no keys; nothing is said");
        return false;
    }
    const int count = static_cast<int>(keys.size());
    eng::Random& random = eng::Random::Default();
    // One index is remembered for all lists, so the redraw compares positions, not texts. With a
    // single key the index is 0 on every draw, and the line is simply repeated.
    int index = random.Range(0, count);
    // A line unlike the last one, if ten draws find one.
    for (int redraw = 0; redraw < 9 && index == m_LastSpeakIndex; ++redraw)
        index = random.Range(0, count);
    m_LastSpeakIndex = index;
    Schedule(keys[static_cast<size_t>(index)], delay, sfx);
    return true;
}

// ---- Lines checked every frame -------------------------------------------------------------------

void DogService::CheckSleepSpeak() {
    // Not while the tapped pet is waking (still Sleep until its clip ends, but no longer
    // dogIsSleep): the line would be dropped when it wakes, and counted unsaid.
    if (!m_Pending.dogHasSpoken || m_DogState != DogState::Sleep || sleepSpeakLeft.empty() || !dogControl() ||
        !dataService || !dataService->UserData().dogFinished || !dataService->UserData().dogIsSleep)
        return;
    // Draws without replacement. Schedule has to read the key before the erase destroys it. Once
    // the list is empty the sleeping pet stays silent until RefillSleepSpeak or InitSpeak fills
    // it.
    const int index = eng::Random::Default().Range(0, static_cast<int>(sleepSpeakLeft.size()));
    Schedule(sleepSpeakLeft[static_cast<size_t>(index)], SleepDelay(sleepSpeakCount), AudioClipEnum::none);
    sleepSpeakLeft.erase(sleepSpeakLeft.begin() + index);
    ++sleepSpeakCount;
    StartRoutine(SleepSpeakReport());
}

// The wait starts when the line is scheduled and runs apart from the countdown, so the progress
// does not depend on the line being shown.
eng::Task<void> DogService::SleepSpeakReport() {
    co_await eng::Scheduler::Delay(8.0);
    if (achievementService)
        achievementService->UpdateAchieveProgress(AchieveRequestType::dogSleepSpeak, 1);
}

void DogService::CheckSadSpeak() {
    if (!m_Pending.dogHasSpoken || m_DogState != DogState::Sad || Mode() != ::GameMode::Normal || !dogControl() ||
        !dogResource)
        return;
    // Both lists advance the same m_SadSpeakCount, so moving from level 1 to another level does
    // not bring back the short first delay.
    const bool first = CurrentDogLevel() == 1;
    if (ScheduleRandom(first ? dogResource->sadSpeak1 : dogResource->sadSpeak2, SadDelay(m_SadSpeakCount),
                       AudioClipEnum::sfx_dogBarking_normal, first ? "sadSpeak1" : "sadSpeak2"))
        ++m_SadSpeakCount;
}

void DogService::CheckIdleSpeak() {
    if (!m_Pending.dogHasSpoken || m_DogState != DogState::Normal || Mode() != ::GameMode::Normal || !dogControl() ||
        !dogResource || !gameService)
        return;
    // With one idle line already scheduled the limit is 25: at 25.1 a line is drawn, due after a
    // further 3, and the next needs more than 50. Below the limit ScheduleRandom is not called.
    if (gameService->levelFirstStepCounter() > IdleThreshold(startSpeak4Count) &&
        ScheduleRandom(dogResource->startSpeak4, 3.0f, AudioClipEnum::none, "startSpeak4"))
        ++startSpeak4Count;
}

void DogService::CheckUntouchedSpeak() {
    if (!m_Pending.dogHasSpoken || m_DogState != DogState::Normal || Mode() != ::GameMode::Normal || !dogControl() ||
        !dogResource || !gameService || !canSpeakEncourage4)
        return;
    if (gameService->levelPauseCounter() > 10.0f &&
        ScheduleRandom(dogResource->encourageSpeak4, 0.1f, AudioClipEnum::none, "encourageSpeak4"))
        canSpeakEncourage4 = false;
}

// A missing view or another screen freezes the countdown and keeps the line.
void DogService::CountDownPendingLine() {
    DogControl* view = dogControl();
    if (m_Pending.dogHasSpoken || !view || !GameScreenIsCurrent())
        return;
    // The frame that brings the counter to zero or below still returns, and the next call shows
    // the line. A delay of 0.1 with frames of 0.06 goes to 0.04, then -0.02, and the third call
    // speaks.
    if (m_Pending.dogSpeakCounter > 0) {
        m_Pending.dogSpeakCounter -= eng::Time::DeltaTime();
        return;
    }
    // A view that cannot show it still counts the line as said, and its sound still plays.
    view->ShowSpeakText(m_Pending.dogSpeakText);
    if (m_Pending.sfxEnum != AudioClipEnum::none) {
        PlaySE(m_Pending.sfxEnum);
        m_Pending.sfxEnum = AudioClipEnum::none;
    }
    m_Pending.dogHasSpoken = true;
}

// Cool-downs stand still off the game screen. A flag is raised again as soon as its counter is not
// above zero, so code that clears a flag must also set the counter or the next call undoes it.
void DogService::CountDownCoolDowns() {
    if (!GameScreenIsCurrent())
        return;
    const float dt = eng::Time::DeltaTime();
    if (speakEncourage2Counter > 0)
        speakEncourage2Counter -= dt;
    else
        canSpeakEncourage2 = true;
    if (speakInteract1Counter > 0)
        speakInteract1Counter -= dt;
    else
        canSpeakInteract1 = true;
}

// ---- Lines offered at a fade-in --------------------------------------------------------------------

void DogService::OfferFadeInLines() {
    if (!dogControl() || !dogResource)
        return;
    const ::GameMode mode = Mode();
    if (m_Pending.dogHasSpoken && m_DogState == DogState::Happy && mode == ::GameMode::DogLevel)
        ScheduleRandom(dogResource->startSpeak1, 1.0f, AudioClipEnum::none, "startSpeak1");
    if (m_DogState != DogState::Normal || mode != ::GameMode::Normal)
        return;
    // The order of these tests is their precedence. A successful schedule sets dogHasSpoken to
    // false, so the later tests fail, and canSpeakStart5 keeps its value for another fade-in.
    if (m_Pending.dogHasSpoken && canSpeakStart3 &&
        ScheduleRandom(dogResource->startSpeak3, 3.0f, AudioClipEnum::none, "startSpeak3"))
        canSpeakStart3 = false;
    if (m_Pending.dogHasSpoken && canSpeakStart5 &&
        ScheduleRandom(dogResource->startSpeak5, 1.0f, AudioClipEnum::none, "startSpeak5"))
        canSpeakStart5 = false;
    const int wins = dataService ? dataService->UserData().todayFinishLevel : 0;
    if (m_Pending.dogHasSpoken && (wins == 1 || wins == 3 || wins == 5))
        ScheduleRandom(dogResource->praiseSpeak3, 5.0f, AudioClipEnum::none, "praiseSpeak3");
}

// ---- Lines the game asks for -----------------------------------------------------------------------

void DogService::SpeakStart2() {
    if (dogResource)
        ScheduleRandom(dogResource->startSpeak2, 3.0f, AudioClipEnum::none, "startSpeak2");
}

void DogService::SpeakEncourage1() {
    if (dogResource && canSpeakEncourage1 && EventLineAllowed() &&
        ScheduleRandom(dogResource->encourageSpeak1, 3.0f, AudioClipEnum::none, "encourageSpeak1"))
        canSpeakEncourage1 = false;
}

void DogService::SpeakEncourage2() {
    if (dogResource && canSpeakEncourage2 && EventLineAllowed() &&
        ScheduleRandom(dogResource->encourageSpeak2, 1.0f, AudioClipEnum::none, "encourageSpeak2")) {
        canSpeakEncourage2 = false;
        speakEncourage2Counter = 25.0f;
    }
}

void DogService::SpeakEncourage3() {
    if (dogResource && canSpeakEncourage3 && EventLineAllowed() &&
        ScheduleRandom(dogResource->encourageSpeak3, 5.0f, AudioClipEnum::none, "encourageSpeak3"))
        canSpeakEncourage3 = false;
}

void DogService::SpeakPraise1() {
    if (dogResource && EventLineAllowed())
        ScheduleRandom(dogResource->praiseSpeak1, 5.0f, AudioClipEnum::none, "praiseSpeak1");
}

void DogService::SpeakPraise2() {
    if (dogResource && EventLineAllowed())
        ScheduleRandom(dogResource->praiseSpeak2, 5.0f, AudioClipEnum::none, "praiseSpeak2");
}

void DogService::OnTapLine() {
    if (!dogResource)
        return;
    if (canSpeakInteract1) {
        if (ScheduleRandom(dogResource->interactSpeak1, 0.1f, AudioClipEnum::none, "interactSpeak1")) {
            canSpeakInteract1 = false;
            speakInteract1Counter = 60.0f;
        }
        return;
    }
    // In the cool-down the taps walk once through the second list, then keep its last line.
    const std::vector<std::string>& walk = dogResource->interactSpeak2;
    if (walk.empty()) {
        eng::Log::Warning("DogService: the speech list interactSpeak2 has no keys; nothing is said");
        return;
    }
    // For three keys, last is 2 and successive taps use indices 0, 1, 2, 2. The empty list has to
    // be turned away above, because last would be -1. The count goes back to 0 in InitSpeak, not
    // when the cool-down ends.
    const int last = static_cast<int>(walk.size()) - 1;
    Schedule(walk[static_cast<size_t>(std::min(m_SpeakInteract2Count, last))], 0.1f, AudioClipEnum::none);
    if (m_SpeakInteract2Count < last)
        ++m_SpeakInteract2Count;
}

// Encourage2 is left out because its flag follows a cool-down, which goes on across this reset.
void DogService::ResetLevelSpeak() {
    canSpeakEncourage1 = true;
    canSpeakEncourage3 = true;
    canSpeakEncourage4 = true;
}

// List and count are reset together, so the first line after a refill waits 10 again.
void DogService::RefillSleepSpeak() {
    sleepSpeakCount = 0;
    sleepSpeakLeft = dogResource ? dogResource->sleepSpeak : std::vector<std::string>{};
}

// Frees the slot without showing anything. The sound may stay set: it is not played while
// dogHasSpoken is true, and the next Schedule overwrites it.
void DogService::ClearSpeak() {
    m_Pending.dogHasSpoken = true;
    m_Pending.dogSpeakText.clear();
    m_Pending.dogSpeakCounter = 0;
}

// ---- First meeting -----------------------------------------------------------------------------------

void DogService::LoadFirstSpeak() {
    if (dogResource)
        StartRoutine(FirstSpeakRoutine(dogResource->firstSpeak));
}

// The keys are taken by value so that the coroutine owns them across its waits, whatever happens
// to dogResource. The gap of 2.0 leaves room for the 0.1 countdown before the next key overwrites
// the slot. The bark is played directly, so it does not wait for the countdown.
eng::Task<void> DogService::FirstSpeakRoutine(std::vector<std::string> keys) {
    co_await eng::Scheduler::Delay(6.5);
    for (const std::string& key : keys) {
        Schedule(key, 0.1f, AudioClipEnum::none);
        PlaySE(AudioClipEnum::sfx_dogBarking_wang);
        co_await eng::Scheduler::Delay(2.0);
    }
}
