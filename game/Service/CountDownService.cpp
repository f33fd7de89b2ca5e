/*
 * Keeps named count-downs and runs a watch's end action when its time is used up. A map finds a
 * watch by id and a vector holds the same shared watches in creation order, so creating and
 * removing must change both. The per-frame step walks a copy of the vector and relies on the
 * isRemoved mark, because an end action may call back into this class.
 */
#include "game/Service/CountDownService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"

CountDownService::~CountDownService() {
    // The driver belongs to the scene and can outlive this object, so its back pointer is cleared
    // first.
    if (CountDownMono* driver = mono.Get())
        driver->Service = nullptr;
}

void CountDownService::Init() {
    DeInit();
    // A driver that is still alive is kept, so a repeated Init drops the watches but makes no
    // second driver.
    if (!mono.Get())
        mono = CountDownMono::Create<CountDownMono>("CountDownMono", this);
}

eng::Task<void> CountDownService::InitAsync(Vortan::VFramework::IProgress*) {
    co_await eng::Scheduler::NextFrame();
    Init();
}

void CountDownService::DeInit() {
    for (auto& watch : countDownWatchList)
        watch->isRemoved = true;
    countDownWatchDic.clear();
    countDownWatchList.clear();
}

void CountDownService::Update() {
    const float dt = eng::Time::DeltaTime();
    m_Walk.assign(countDownWatchList.begin(), countDownWatchList.end());
    for (const auto& entry : m_Walk) {
        CountDownWatch& watch = *entry;
        // Skips a watch an earlier end action of this step removed.
        if (watch.isRemoved || !watch.isCounting)
            continue;
        watch.timeLeft -= dt;
        if (watch.timeLeft > 0.0f)
            continue;
        // A copy: the action may remove its own watch, and with it the stored action.
        if (std::function<void()> action = watch.onCountDownEnd)
            action();
        watch.isCounting = false;
    }
    m_Walk.clear();
}

void CountDownService::CreateCountDownWatch(float time, std::function<void()> action, const std::string& id) {
    // Checked before anything changes, so a duplicate id throws and leaves the existing watch
    // untouched.
    if (countDownWatchDic.contains(id))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
    auto watch = std::make_shared<CountDownWatch>();
    watch->SetCountDownWatch(time, std::move(action), false);
    countDownWatchDic.emplace(id, watch);
    countDownWatchList.push_back(std::move(watch));
}

CountDownWatch* CountDownService::Find(const std::string& id) {
    auto it = countDownWatchDic.find(id);
    return it == countDownWatchDic.end() ? nullptr : it->second.get();
}

void CountDownService::StartCountDown(const std::string& id) {
    if (CountDownWatch* watch = Find(id))
        watch->StartCount();
}

void CountDownService::PauseCountDown(const std::string& id) {
    if (CountDownWatch* watch = Find(id))
        watch->PauseCount();
}

void CountDownService::StopAndRemoveWatch(const std::string& id) {
    auto it = countDownWatchDic.find(id);
    if (it == countDownWatchDic.end())
        return;
    it->second->PauseCount();
    it->second->isRemoved = true;
    // The list entry goes first, because the map entry supplies the pointer to look for.
    std::erase(countDownWatchList, it->second);
    countDownWatchDic.erase(it);
}

void CountDownService::ResetCountDown(const std::string& id) {
    if (CountDownWatch* watch = Find(id))
        watch->ResetCountDown();
}

int CountDownService::GetLeftTimeInSecond(const std::string& id) {
    CountDownWatch* watch = Find(id);
    // The cast drops the fraction: 59.9 gives 59, and 0.4 gives 0 although time remains.
    return watch ? static_cast<int>(watch->GetLeftTime()) : NoCountDown;
}

void CountDownService::SetCountDown(const std::string& id, float time) {
    if (CountDownWatch* watch = Find(id))
        watch->SetLeftTime(time);
}
