/*
 * Keeps two maps keyed by class name: template paths, filled from Awake, and handles to live
 * copies. Show reuses the live copy or instantiates the template, then plays its entry. Hide drops
 * the copy from the live map at once and destroys it when its exit reports the end.
 */
#include "packages/com.vortan.ui/Runtime/SubUI/SubUICtrl.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Vortan::UI::SubUI {

void SubUICtrl::Awake() {
    for (const SubPanelTemplate& entry : subPanels)
        RegisterSubPanel(entry);
}

void SubUICtrl::RegisterSubPanel(const SubPanelTemplate& entry) {
    if (!subPanelTemplateDic.emplace(entry.ClassName, entry.Path).second)
        throw DuplicateSubPanelError("An item with the same key has already been added. Key: " + entry.ClassName);
}

void SubUICtrl::Show(const std::string& className) {
    auto found = subPanelTemplateDic.find(className);
    if (found == subPanelTemplateDic.end())
        return;
    AbstractSubPanel* live = LiveByName(className);
    // A copy destroyed from elsewhere leaves a null handle, so it is rebuilt here and its map
    // entry overwritten.
    if (!live) {
        eng::Scene& scene = GetSceneObject()->GetScene();
        eng::SceneObject* copy = scene.Instantiate(found->second, GetSceneObject());
        if (!copy)
            return;
        live = copy->GetComponent<AbstractSubPanel>();
        if (!live) {
            eng::Log::Error("SubUICtrl: the template at \"" + found->second + "\" has no sub-panel on its root");
            scene.Destroy(copy);
            return;
        }
        subPanelDic[className] = live;
    }
    // Set before OnShow so the entry code can already reach its controller.
    live->SubUICtrl = this;
    live->OnShow();
}

void SubUICtrl::Hide(const std::string& className) {
    AbstractSubPanel* live = LiveByName(className);
    // Erased before the exit plays, so a Show during the exit builds a fresh copy instead of
    // reviving the leaving one.
    subPanelDic.erase(className);
    if (!live)
        return;
    eng::Handle<AbstractSubPanel> handle = live;
    live->OnHide([handle] {
        if (AbstractSubPanel* panel = handle.Get()) {
            panel->SubUICtrl = nullptr;
            panel->GetSceneObject()->GetScene().Destroy(panel->GetSceneObject());
        }
    });
}

AbstractSubPanel* SubUICtrl::LiveByName(const std::string& className) const {
    auto it = subPanelDic.find(className);
    return it == subPanelDic.end() ? nullptr : it->second.Get();
}

} // namespace Vortan::UI::SubUI
