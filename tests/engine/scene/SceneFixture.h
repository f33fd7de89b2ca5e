#pragma once
// A bare Scene (with the Scheduler it reports errors to) and a component that writes each hook
// it receives into a shared log as "name:Hook".
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "tests/engine/UnhandledErrors.h"

namespace eng::test {

using HookLog = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(HookLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    ~Recorder() override { m_Log.push_back(m_Name + ":freed"); }
    std::function<void()> OnUpdate;
    int Field = 0;
    int FieldSeenInAwake = -1;

protected:
    void Awake() override {
        FieldSeenInAwake = Field;
        Add("Awake");
    }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        Add("Update");
        if (OnUpdate)
            OnUpdate();
    }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* hook) { m_Log.push_back(m_Name + ":" + hook); }
    HookLog& m_Log;
    std::string m_Name;
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        Time::Reset();
        scheduler.SetUnhandledExceptionHandler(CollectUnhandled(errors, expectErrors, "unhandled error"));
    }

    // One frame as the driver runs it, minus input, tweens and drawing.
    void Frame() {
        Time::BeginFrame(1.0f / 60.0f);
        scene.RunStart();
        scene.RunUpdate();
        scheduler.ResumeTasks();
        scene.RunLateUpdate();
        scheduler.ResumeEndOfFrame();
        scene.FlushDestroyed();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    Recorder* Make(const std::string& name, SceneObject* parent = nullptr) {
        return scene.CreateObject(name, parent)->AddComponent<Recorder>(log, name);
    }

    // The log outlives the scene: components write to it as they are freed.
    HookLog log;
    std::vector<std::string> errors;
    bool expectErrors = false;
    Scheduler scheduler;
    Scene scene;
};

} // namespace eng::test
