#pragma once
// The root of a UI tree, or a nested canvas with its own sorting. A root canvas fills the screen:
// through a camera (screen space camera) or in pixels (overlay), at the scale factor its
// CanvasScaler sets. A component on an object with a RectTransform; the object owns it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/Camera.h"

namespace eng {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public Component {
public:
    Canvas() { AddPartBits(UIPart::Canvas); }
    CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Handle<Camera> WorldCamera;
    // How far in front of the camera the canvas plane lies (screen space camera).
    float PlaneDistance = 100.0f;
    std::string SortingLayerName = "UI";
    int SortingOrder = 0;
    // A nested canvas draws in its parent's sorting unless it overrides it.
    bool OverrideSorting = false;

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // The nearest enabled canvas above this one, if any.
    Canvas* ParentCanvas() const;
    Canvas* RootCanvas() const;
    // The sorting this canvas draws in: its own when it is a root or overrides, else its parent's.
    const std::string& EffectiveSortingLayer() const;
    int EffectiveSortingOrder() const;
    // This canvas is where a new sort group starts.
    bool StartsSortGroup() const { return IsRootCanvas() || OverrideSorting; }

    float ScaleFactor() const;
    // The scaler's call; a root canvas lays itself out again when it changes.
    void SetScaleFactor(float factor);

    // The camera the tree is seen through, null for an overlay canvas or a missing camera.
    Camera* ViewCamera() const;
    // World point to screen pixels (origin bottom-left) and back, for this canvas's tree.
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    // WorldToScreen as numbers taken once, for a mesh's worth of points: the camera's position,
    // its pixels per unit and half the screen (identity for an overlay canvas). Apply gives the
    // same floats as WorldToScreen.
    struct ScreenMapping {
        bool Through = false;  // seen through a camera
        Vector2 At, Half;
        float PixelsPerUnit = 1;
        Vector2 Apply(Vector2 world) const {
            if (!Through)
                return world;
            return {(world.x - At.x) * PixelsPerUnit + Half.x, (world.y - At.y) * PixelsPerUnit + Half.y};
        }
    };
    ScreenMapping WorldToScreenMapping() const;

    // A root canvas sizes and places its rect to cover the screen, at its scaler's current
    // factor. It runs when the canvas is enabled, every frame and before drawing; code that sets
    // up a canvas and reads sizes in the same frame calls it after the setup.
    void RefreshLayout();

    RectTransform* GetRectTransform() const;

    // The canvas a graphic or object belongs to: the nearest enabled canvas at or above it.
    static Canvas* Of(const SceneObject* object);

protected:
    void Awake() override { RefreshLayout(); }
    void OnEnable() override { RefreshLayout(); }
    void Update() override { RefreshLayout(); }

private:
    float m_ScaleFactor = 1.0f;
};

} // namespace eng
