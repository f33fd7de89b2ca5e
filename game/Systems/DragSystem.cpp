/*
 * Follows one tube at a time through three stages: RegisterDrag takes the slot, CheckDragCo waits
 * for enough travel, and DragCo moves the tube until the touch ends and OnRelease settles it.
 * DragingPipe is both the tube and the busy flag, so a stage that ends the gesture has to clear
 * it. Both routines look the tube up again each frame because it may be gone after a wait.
 */
#include "game/Systems/DragSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "game/GamePlay/Pipe.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/Panels/AbstractUIPanel.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace {

// A second finger makes this false, which ends a watch or releases a drag just as lifting does.
bool SingleTouchDown() {
    // A held mouse button counts as one touch.
    return eng::Input::GetMouseButton(0) && eng::Input::TouchCount() <= 1;
}

eng::Camera* FindCamera() {
    eng::Scene* scene = eng::Scene::CurrentOrNull();
    return scene ? scene->FindObjectOfType<eng::Camera>() : nullptr;
}

// A release reaches the board only as a tap would: nothing holds the input lock and no screen
// stands over the one that holds the board.
bool BoardTakesRelease(const Pipe& dragged) {
    if (UIManagerExtension::LockCount() > 0)
        return false;
    auto* ui = Vortan::UI::UIManager::I();
    const auto* current = ui ? ui->CurrentAbstractUIPanel() : nullptr;
    const auto* own = dragged.GetSceneObject()->GetComponentInParent<Vortan::UI::Panels::AbstractUIPanel>();
    return !current || !own || current == own;
}

} // namespace

DragSystem::DragSystem() { cam = FindCamera(); }

eng::Vector3 DragSystem::FingerWorld() const {
    eng::Vector2 p = eng::Input::MousePosition2D();
    eng::Camera* camera = cam.Get();
    if (!camera)
        return {p.x, p.y, 0};
    return camera->ScreenToWorldPoint({p.x, p.y, PipeDepth});
}

void DragSystem::RegisterDrag(eng::Component* host, Pipe* pipe) {
    if (DragingPipe.Get() || !host || !pipe)
        return;
    if (!cam.Get())
        cam = FindCamera();
    // Set before the routine starts, since the first check in CheckDragCo would end the watch on
    // an empty slot.
    DragingPipe = pipe;
    host->StartRoutine(CheckDragCo(host));
}

eng::Task<void> DragSystem::CheckDragCo(eng::Handle<eng::Component> host) {
    eng::Vector2 start = eng::Input::MousePosition2D();
    initPos = {start.x, start.y, PipeDepth};
    while (true) {
        // Lifting before the threshold only frees the slot; OnRelease is not called, so the touch
        // stays a plain tap.
        if (!DragingPipe.Get() || !SingleTouchDown()) {
            DragingPipe.Reset();
            co_return;
        }
        targetPos = FingerWorld();
        eng::Vector2 now = eng::Input::MousePosition2D();
        // Straight distance in screen pixels from the start, not path length. From (100, 100) to
        // (130, 140) is exactly 50 and does not start a drag; one pixel more does.
        dragDistance = (now - eng::Vector2{initPos.x, initPos.y}).Magnitude();
        if (dragDistance > MinDragDistance) {
            if (eng::Component* h = host.Get())
                h->StartRoutine(DragCo());
            co_return;
        }
        co_await eng::Scheduler::NextFrame();
    }
}

eng::Task<void> DragSystem::DragCo() {
    m_Dragging = true;
    float k = 10.0f;
    if (Pipe* pipe = DragingPipe.Get()) {
        pipe->selectTween.Kill();
        float height = pipe->Rect.Get() ? pipe->Rect->GetRect().height : 0.0f;
        // Points down by half the tube's scaled height; subtracting it below puts the goal above
        // the finger. Height 200 at scale 0.01 gives a goal one unit higher.
        offset = eng::Vector3{0, -1, 0} * (height * pipe->GetTransform()->LossyScale().y * 0.5f);
    }
    while (true) {
        Pipe* pipe = DragingPipe.Get();
        if (!pipe) {
            m_Dragging = false;
            co_return;
        }
        if (!SingleTouchDown()) {
            m_Dragging = false;
            OnRelease();
            co_return;
        }
        targetPos = FingerWorld();
        eng::Transform* t = pipe->GetTransform();
        eng::Vector3 p = t->Position();
        // The clamp stops a long frame from overshooting: at k = 10, a 0.02 s frame covers 0.2 of
        // the gap, and a 0.2 s frame lands on the goal.
        float f = std::clamp(eng::Time::DeltaTime() * k, 0.0f, 1.0f);
        eng::Vector3 goal = targetPos - offset;
        t->SetPosition(p + (goal - p) * f);
        // Tightens the follow from 10 to about 50 over roughly 0.8 s.
        if (k < 50.0f)
            k += eng::Time::DeltaTime() * 50.0f;
        co_await eng::Scheduler::NextFrame();
    }
}

void DragSystem::OnRelease() {
    Pipe* dragged = DragingPipe.Get();
    raycastResults.clear();
    if (eng::EventSystem* events = eng::EventSystem::Current())
        events->RaycastAll(eng::Input::MousePosition2D(), raycastResults);
    // The topmost hit besides the dragged tube decides, as it would take a tap: a tube under a
    // pop-up, a cover or any other widget does not receive the release.
    Pipe* hit = nullptr;
    if (dragged && BoardTakesRelease(*dragged))
        for (const eng::RaycastResult& result : raycastResults) {
            eng::SceneObject* object = result.gameObject.Get();
            Pipe* pipe = object ? object->GetComponentInParent<Pipe>() : nullptr;
            if (pipe == dragged)
                continue;
            if (pipe && (pipe->status == PipeStatusEnum::Normal || pipe->status == PipeStatusEnum::Receiving))
                hit = pipe;
            // Stops at the first hit that is not the dragged tube, whether usable or not: with
            // dragged tube, pop-up, other tube in the list, the pop-up decides and hit stays null.
            break;
        }
    if (hit) {
        hit->OnPointerDown();
        if (hit->Covered() && dragged)
            dragged->PipeCanceled(true);
    } else if (dragged && dragged->status == PipeStatusEnum::Selected) {
        dragged->PipeCanceled(true);
    }
    // Freed last, so a RegisterDrag arriving while OnPointerDown runs is still ignored.
    DragingPipe.Reset();
}
