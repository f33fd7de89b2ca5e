/*
 * Constructing a UIWorld puts the shared input, screen-size and UI-manager state into a known
 * condition, fills the process-wide template registry and runs one frame; destroying it takes the
 * templates out again. Between the two, a test opens screens through UI(), hands their tasks to
 * Await, which steps the engine until they end, and uses Settle and PressEscape to move time and
 * input on. Since that state is static, two worlds must not be alive at once: the first to go
 * would unregister the other's templates.
 */
#pragma once
// A headless UI root for the package's tests: a fresh engine on a 1080 x 1920 screen, a screen
// manager of its own, and small screens (fade, pop, a derived fade, failing ones) registered as
// templates at "UI/<class>". Frames step by 1/16 s, so summed times are exact in floats.
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace uitest {

using Vortan::UI::UIManager;
using Vortan::UI::Panels::AbstractUIPanel;
using Vortan::UI::Panels::FadeUIPanel;
using Vortan::UI::Panels::PopUIPanel;

constexpr float kDt = 1.0f / 16.0f;

// Counts calls to its two hooks, so a test can check how often a screen was asked to close or
// prepared for showing.
class FadeA : public FadeUIPanel {
public:
    int EscClicks = 0;
    int BeforeShows = 0;
    void OnESCClick() override { ++EscClicks; }
    void BeforeShow() override { ++BeforeShows; }
};
class FadeB : public FadeUIPanel {
public:
    void OnESCClick() override {}
};
class FadeC : public FadeUIPanel {
public:
    void OnESCClick() override {}
};
// Derived from FadeA: GetUI<FadeA> finds it.
class FadeADerived : public FadeA {};

class TestPop : public PopUIPanel {};

// Entry and exit animations that fail after a frame.
class Throwing : public FadeUIPanel {
public:
    bool ThrowIn = false, ThrowOut = false;
    void OnESCClick() override {}
    // The frame wait comes first, so the error is raised in a resumed coroutine and not inside the
    // initial call. ThrowIn is read after the wait, so setting it during that frame still takes
    // effect.
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override {
        co_await eng::Scheduler::NextFrame();
        if (ThrowIn)
            throw std::runtime_error("entry failed");
        co_await FadeUIPanel::OnAnimationIn(token);
    }
    // Uses a flag of its own, so a screen can enter normally and fail only when it leaves.
    eng::Task<void> OnAnimationOut(eng::CancellationToken token) override {
        co_await eng::Scheduler::NextFrame();
        if (ThrowOut)
            throw std::runtime_error("exit failed");
        co_await FadeUIPanel::OnAnimationOut(token);
    }
};

// A template whose root lacks any screen component.
class NotAScreen : public FadeUIPanel {
public:
    void OnESCClick() override {}
};

// The cast is unchecked: `o` must have been created with CreateObject<eng::RectTransform>.
inline eng::RectTransform* Rect(eng::SceneObject* o) { return static_cast<eng::RectTransform*>(o->GetTransform()); }

// Anchors on the parent's corners with zero offsets make the rect follow the parent's size.
inline void Fill(eng::SceneObject* o) {
    Rect(o)->SetAnchorMin({0, 0});
    Rect(o)->SetAnchorMax({1, 1});
    Rect(o)->SetOffsetMin({0, 0});
    Rect(o)->SetOffsetMax({0, 0});
}

// The root every screen template has: a canvas, a canvas group and the screen component.
template <class T>
T* ScreenRoot(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Color color) {
    eng::SceneObject* root = scene.CreateObject<eng::RectTransform>(name, parent);
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasGroup>();
    // Added after the canvas and group, so a lookup made while T is being attached can find them.
    T* panel = root->AddComponent<T>();
    eng::SceneObject* face = scene.CreateObject<eng::RectTransform>("Face", root);
    // On a parent of 1080 x 1920 units the face spans x 108 to 972 and y 1056 to 1728.
    Rect(face)->SetAnchorMin({0.1f, 0.55f});
    Rect(face)->SetAnchorMax({0.9f, 0.9f});
    Rect(face)->SetOffsetMin({0, 0});
    Rect(face)->SetOffsetMax({0, 0});
    face->AddComponent<eng::Image>()->SetColor(color);
    return panel;
}

// The registry key and the root's name both come from T's short class name. The colour is captured
// by value because the factory runs after this call has returned.
template <class T>
void RegisterFade(eng::Color color) {
    eng::TemplateRegistry::Instance().Register(
        "UI/" + std::string(Vortan::UI::detail::ShortClassName<T>()),
        [color](eng::Scene& scene, eng::SceneObject* parent) {
            return ScreenRoot<T>(scene, parent, std::string(Vortan::UI::detail::ShortClassName<T>()), color)
                ->GetSceneObject();
        });
}

// A pop-up: a dimmed full-screen backdrop, a body in the middle with a back button.
inline void RegisterPop() {
    eng::TemplateRegistry::Instance().Register("UI/TestPop", [](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("TestPop", parent);
        root->AddComponent<eng::Canvas>();
        root->AddComponent<eng::CanvasGroup>();
        eng::SceneObject* backdrop = scene.CreateObject<eng::RectTransform>("Backdrop", root);
        Fill(backdrop);
        backdrop->AddComponent<eng::Image>()->SetColor({0, 0, 0, 0.6f});
        auto* backdropCg = backdrop->AddComponent<eng::CanvasGroup>();
        eng::SceneObject* body = scene.CreateObject<eng::RectTransform>("Panel", root);
        Rect(body)->SetSizeDelta({800, 600});
        body->AddComponent<eng::Image>()->SetColor({0.95f, 0.93f, 0.86f, 1});
        eng::SceneObject* back = scene.CreateObject<eng::RectTransform>("BtnBack", body);
        Rect(back)->SetSizeDelta({120, 120});
        // With centred anchors and pivots the button spans x 240 to 360 and y 140 to 260, inside
        // the body's half extents of 400 and 300.
        Rect(back)->SetAnchoredPosition({300, 200});
        back->AddComponent<eng::Image>()->SetColor({0.85f, 0.35f, 0.3f, 1});
        auto* button = back->AddComponent<eng::Button>();
        // The three references below are assigned once AddComponent has returned, so code that
        // runs during attachment cannot rely on them.
        auto* pop = root->AddComponent<TestPop>();
        pop->cgBlocker = backdropCg;
        pop->panel = body->GetTransform();
        pop->btnBack = button;
        return root;
    });
}

// Engine is a member, so it exists before the constructor body runs and outlives the destructor
// body, where the UI manager is reset.
struct UIWorld {
    eng::Engine Engine;

    UIWorld() {
        eng::Input::Reset();
        eng::Camera::SetScreenSize({1080, 1920});
        UIManager::ResetForTests();
        UIManager::Init();
        RegisterFade<FadeA>({0.9f, 0.4f, 0.3f, 1});
        RegisterFade<FadeB>({0.3f, 0.6f, 0.9f, 1});
        RegisterFade<FadeC>({0.4f, 0.8f, 0.4f, 1});
        RegisterFade<FadeADerived>({0.8f, 0.8f, 0.3f, 1});
        RegisterFade<Throwing>({0.5f, 0.5f, 0.5f, 1});
        RegisterPop();
        // A root with a canvas and group but no screen component.
        eng::TemplateRegistry::Instance().Register("UI/NotAScreen", [](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("NotAScreen", parent);
            root->AddComponent<eng::Canvas>();
            root->AddComponent<eng::CanvasGroup>();
            return root;
        });
        Engine.RunFrames(1, kDt);
    }
    ~UIWorld() {
        // Must name every template the constructor registers; one left out would stay in the
        // registry for later tests.
        for (const char* path : {"UI/FadeA", "UI/FadeB", "UI/FadeC", "UI/FadeADerived", "UI/Throwing", "UI/TestPop",
                                 "UI/NotAScreen"})
            eng::TemplateRegistry::Instance().Unregister(path);
        UIManager::ResetForTests();
        eng::Input::Reset();
    }

    // Needs the current instance to be a UIManager, as the cast result is dereferenced at once.
    UIManager& UI() { return *dynamic_cast<UIManager*>(UIManager::Instance()); }

    // Runs `task` to its end (at most `frames` frames); the error it ended with, or "" for none.
    std::string Await(eng::Task<void> task, int frames = 120) {
        // Shared by this call and the coroutine, so the coroutine can still write to it if the
        // frame limit ends the wait first.
        auto state = std::make_shared<std::pair<bool, std::string>>(false, "");
        // The lambda captures nothing and takes parameters instead: those are moved into the
        // coroutine's frame, whereas captures would die with the temporary lambda at the end of
        // this statement.
        eng::Scheduler::Current().Start([](eng::Task<void> t, std::shared_ptr<std::pair<bool, std::string>> s) -> eng::Task<void> {
            try {
                co_await t;
            } catch (const std::exception& e) {
                s->second = e.what();
            }
            s->first = true;
        }(std::move(task), state));
        // The default 120 frames are 7.5 s of game time. On a timeout the test is marked failed
        // but goes on, and the returned text is still empty.
        EXPECT_TRUE(Engine.RunUntil([&] { return state->first; }, frames, kDt)) << "the task did not end";
        return state->second;
    }

    // 20 frames of 1/16 s give 1.25 s for running animations to finish.
    void Settle() { Engine.RunFrames(20, kDt); }

    // The frame between down and up lets the press be seen while the key is held; the last frame
    // takes in the release, so a second call counts as a new press.
    void PressEscape() {
        eng::Input::FeedKeyDown(eng::KeyCode::Escape);
        Engine.RunFrames(1, kDt);
        eng::Input::FeedKeyUp(eng::KeyCode::Escape);
        Engine.RunFrames(1, kDt);
    }
};

} // namespace uitest
