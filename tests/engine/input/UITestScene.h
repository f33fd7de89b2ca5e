#pragma once
// A small UI world for input tests: a scene with an overlay canvas over a 400 x 800 screen and
// an event system, boxes placed in screen pixels, and a frame step that runs input the way the
// frame driver does. Plus PointerScript, which presses, moves and releases over frames.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vw::test {

class UITestScene {
public:
    eng::Scene scene;
    eng::SceneObject* canvas = nullptr;
    eng::EventSystem* eventSystem = nullptr;

    UITestScene() {
        eng::Time::Reset();
        eng::Input::Reset();
        eng::Camera::SetScreenSize({400, 800});
        canvas = scene.CreateObject<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::SceneObject* es = scene.CreateObject("EventSystem");
        eventSystem = es->AddComponent<eng::EventSystem>();
        es->AddComponent<eng::StandaloneInputModule>();
    }
    ~UITestScene() { eng::Input::Reset(); }

    // A rect at `pixels` (x, y of its lower-left corner, width, height) of the screen when its
    // parent is the canvas; under another box, relative to that box's lower-left corner.
    eng::RectTransform* Box(const std::string& name, eng::SceneObject* parent, eng::Rect pixels) {
        eng::SceneObject* o = scene.CreateObject<eng::RectTransform>(name, parent ? parent : canvas);
        auto* r = static_cast<eng::RectTransform*>(o->GetTransform());
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({0, 0});
        r->SetPivot({0, 0});
        r->SetSizeDelta(pixels.Size());
        r->SetAnchoredPosition(pixels.Position());
        return r;
    }
    eng::Image* ImageBox(const std::string& name, eng::SceneObject* parent, eng::Rect pixels) {
        return Box(name, parent, pixels)->GetSceneObject()->AddComponent<eng::Image>();
    }

    // One frame as the engine runs it: time, input, start, update, late update, layout.
    void Frame(float dt = 1.0f / 60.0f) {
        eng::Time::BeginFrame(dt);
        eng::Input::BeginFrame();
        eng::EventSystem::ProcessFrame();
        scene.RunStart();
        scene.RunUpdate();
        scene.RunLateUpdate();
        eng::LayoutRebuilder::RebuildDirty();
        scene.FlushDestroyed();
    }
};

// Scripted pointer: each call feeds the events and runs one frame, through a UITestScene or any
// frame step (an Engine: PointerScript([&] { engine.Step(1.0f / 60.0f); })).
class PointerScript {
public:
    explicit PointerScript(UITestScene& world) : m_Frame([&world] { world.Frame(); }) {}
    explicit PointerScript(std::function<void()> frame) : m_Frame(std::move(frame)) {}
    void Press(eng::Vector2 at) { eng::Input::FeedPointerMove(at); eng::Input::FeedPointerDown(at); m_Frame(); }
    void Move(eng::Vector2 to) { eng::Input::FeedPointerMove(to); m_Frame(); }
    void Release(eng::Vector2 at) { eng::Input::FeedPointerMove(at); eng::Input::FeedPointerUp(at); m_Frame(); }
    void Tap(eng::Vector2 at) { Press(at); Release(at); }
    // Press at `from`, move in `steps` equal frames to `to`, release there.
    void Drag(eng::Vector2 from, eng::Vector2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            Move(eng::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Release(to);
    }

private:
    std::function<void()> m_Frame;
};

} // namespace vw::test
