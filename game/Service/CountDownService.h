#pragma once
// The named count-downs (ICountDownService). Watches advance by the scaled frame time in the
// order they were created. The locator owns the service and the watches; the driver object
// belongs to the scene.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Handler/CountDownMono.h"
#include "game/Service/CountDownWatch.h"
#include "game/Service/AbstractService.h"
#include "game/Service/ICountDownService.h"

class CountDownService : public Vortan::VFramework::AbstractService, public ICountDownService {
public:
    ~CountDownService() override;

    // Empty watch lists and the persistent object "CountDownMono" with its driver.
    void Init() override;
    // One frame, then Init.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    void DeInit() override;

    // Walks the watches as they were when the step began: an end action may create or remove
    // watches; a removed one is skipped, a new one first counts on the next frame.
    void Update() override;
    void CreateCountDownWatch(float time, std::function<void()> action, const std::string& id) override;
    void StartCountDown(const std::string& id) override;
    void PauseCountDown(const std::string& id) override;
    void StopAndRemoveWatch(const std::string& id) override;
    void ResetCountDown(const std::string& id) override;
    int GetLeftTimeInSecond(const std::string& id) override;
    bool IsCountDownExist(const std::string& id) override { return countDownWatchDic.contains(id); }
    void SetCountDown(const std::string& id, float time) override;

    CountDownMono* Mono() const { return mono.Get(); }

private:
    CountDownWatch* Find(const std::string& id);

    std::vector<std::shared_ptr<CountDownWatch>> countDownWatchList;
    // The frame step's copy of the list, kept to reuse its memory.
    std::vector<std::shared_ptr<CountDownWatch>> m_Walk;
    std::map<std::string, std::shared_ptr<CountDownWatch>> countDownWatchDic;
    eng::Handle<CountDownMono> mono;
};
