/*
 * Keeps a handle to one toast view and sends every message to it, building the view when needed
 * and falling back to the log when none can be made.
 */
#include "game/PopMsg/PopMsgSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace Zembra::PopMsg {

PopMsgSystem& PopMsgSystem::I() {
    static PopMsgSystem system;
    return system;
}

PopMsg* PopMsgSystem::GetPopMsg() {
    if (PopMsg* live = popMsg.Get(); live && !live->IsDestroyed())
        return live;
    auto* ui = Vortan::UI::UIManager::I();
    eng::Canvas* layer = ui ? ui->GetCustomLayerCanvas("PopMsgLayer", LayerSortOrder, "UI") : nullptr;
    if (!layer) {
        eng::Log::Warning("PopMsgSystem: no layer canvas for the toast");
        return nullptr;
    }
    // Has to precede Instantiate, which finds the builder by this path.
    PopMsg::EnsureRegistered();
    eng::SceneObject* parent = layer->GetSceneObject();
    eng::SceneObject* view = parent->GetScene().Instantiate(PopMsg::TemplatePath, parent);
    // A failed build leaves the handle empty, so the next message tries again.
    popMsg = view ? view->GetComponent<PopMsg>() : nullptr;
    return popMsg.Get();
}

void PopMsgSystem::Show(const std::string& text) {
    if (PopMsg* view = GetPopMsg())
        view->Show(text);
    else
        eng::Log::Info("Toast: " + text);
}

} // namespace Zembra::PopMsg
