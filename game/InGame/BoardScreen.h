#pragma once
// The bones of a game screen for the board: the UI camera, the event system, a canvas over the
// whole screen, and the play area with the board in it. The board tests and the benchmarks
// build it the same way; the scene owns every object it makes.
#include <functional>

namespace eng {
class Camera;
class Canvas;
class CanvasScaler;
class Scene;
class SceneObject;
} // namespace eng
class GameUIForm;
class PipeFinishEffect;
class PipeManager;

struct BoardScreen {
    eng::Camera* Camera = nullptr;
    eng::SceneObject* Screen = nullptr;
    eng::Canvas* Canvas = nullptr;
    eng::CanvasScaler* Scaler = nullptr;
    GameUIForm* Form = nullptr;
    PipeFinishEffect* Flash = nullptr;
    PipeManager* Board = nullptr;

    // `under` adds what lies beneath the board (the screen's form, a background, the flash)
    // before the play area is made, so it draws first.
    static BoardScreen Build(eng::Scene& scene, const std::function<void(BoardScreen&)>& under = nullptr);
    // The completion's full-screen flash with its light, known to the form when there is one.
    PipeFinishEffect* AddFlash();
};
