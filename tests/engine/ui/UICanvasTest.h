/*
 * Gives the UI tests a common starting state. Screen size and sorting layers are static and
 * outlive a test, so they are set again before the canvas is built, and the canvas is laid out
 * once so that rects added later have a sized parent.
 */
#pragma once
// A scene with one overlay canvas on a 1080 x 1920 screen (scale 1, so world units are pixels),
// and helpers to hang rects and images under it.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"

namespace vw::test {

class UICanvasTest : public ::testing::Test {
public:
    void SetUp() override {
        eng::Camera::SetScreenSize({1080, 1920});
        eng::SortingLayers::Reset();
        CanvasObject = Scene.CreateObject<eng::RectTransform>("Canvas");
        RootCanvas = CanvasObject->AddComponent<eng::Canvas>();
        RootCanvas->RefreshLayout();
    }
    void TearDown() override { eng::Screen::Reset(); }

    // Yields null for an object whose transform is not a RectTransform; the helpers below
    // dereference the result, which holds because they create the object with one.
    static eng::RectTransform* RectOf(eng::SceneObject* object) {
        return dynamic_cast<eng::RectTransform*>(object->GetTransform());
    }
    eng::SceneObject* Rect(const char* name, eng::SceneObject* parent, eng::Vector2 anchored, eng::Vector2 size) {
        // A null parent means the canvas itself.
        eng::SceneObject* object = Scene.CreateObject<eng::RectTransform>(name, parent ? parent : CanvasObject);
        RectOf(object)->SetSizeDelta(size);
        RectOf(object)->SetAnchoredPosition(anchored);
        return object;
    }
    eng::Image* ImageAt(const char* name, eng::SceneObject* parent, eng::Vector2 anchored, eng::Vector2 size) {
        return Rect(name, parent, anchored, size)->AddComponent<eng::Image>();
    }

    eng::Scene Scene;
    // Plain pointers to objects made through the scene; valid only after SetUp has run.
    eng::SceneObject* CanvasObject = nullptr;
    eng::Canvas* RootCanvas = nullptr;
};

} // namespace vw::test
