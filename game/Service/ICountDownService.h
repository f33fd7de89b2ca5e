#pragma once
// Named count-downs: each counts its time left down while started and, when that reaches zero,
// runs its end action once and stops. An id that names no count-down is ignored. Registered
// eighth at start-up; the locator owns the service.
#include <climits>
#include <functional>
#include <string>

#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class ICountDownService : public virtual Vortan::VFramework::IService,
                          public virtual Vortan::VFramework::ICanInitAsync {
public:
    // What GetLeftTimeInSecond answers for an id that names no count-down.
    static constexpr int NoCountDown = INT_MIN;

    // Advances every counting watch once; its driver calls it once per frame.
    virtual void Update() = 0;
    // A stopped watch of `time` seconds under `id`. An id already in use is refused (an
    // std::invalid_argument) and nothing changes.
    virtual void CreateCountDownWatch(float time, std::function<void()> action, const std::string& id) = 0;
    virtual void StartCountDown(const std::string& id) = 0;
    // Stops counting and keeps the time left.
    virtual void PauseCountDown(const std::string& id) = 0;
    // Gone at once: its end action never runs.
    virtual void StopAndRemoveWatch(const std::string& id) = 0;
    // The full time back; counting or not is unchanged.
    virtual void ResetCountDown(const std::string& id) = 0;
    // The time left cut toward zero to whole seconds; NoCountDown for an unknown id.
    virtual int GetLeftTimeInSecond(const std::string& id) = 0;
    virtual bool IsCountDownExist(const std::string& id) = 0;
    // The time left; the full time and counting are unchanged.
    virtual void SetCountDown(const std::string& id, float time) = 0;
};
