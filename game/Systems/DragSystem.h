#pragma once
// Dragging a lifted tube onto its target: after a touch selects a tube the board registers it
// here; if the finger travels more than 50 pixels while down, the tube follows it, and on
// release the tube under the finger gets a touch as if tapped. A plain object owned by the
// board; its routines run on the board's component, so they stop with it.
#include <vector>
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/input/RaycastResult.h"
#include "engine/task/Task.h"
#include "engine/ui/Camera.h"

class Pipe;
namespace eng {
class Component;
}

class DragSystem {
public:
    static constexpr float PipeDepth = 4.0f;
    static constexpr float MinDragDistance = 50.0f;

    eng::Handle<eng::Camera> cam;
    eng::Handle<Pipe> DragingPipe;
    float dragDistance = 0.0f;
    std::vector<eng::RaycastResult> raycastResults;
    eng::Vector3 initPos;
    eng::Vector3 targetPos;
    eng::Vector3 offset;

    DragSystem();
    // Ignored while a tube is watched or dragged.
    void RegisterDrag(eng::Component* host, Pipe* pipe);
    void OnRelease();
    bool IsDragging() const { return m_Dragging; }

private:
    eng::Task<void> CheckDragCo(eng::Handle<eng::Component> host);
    eng::Task<void> DragCo();
    eng::Vector3 FingerWorld() const;
    bool m_Dragging = false;
};
