#pragma once
// A developer window of immediate-mode controls over everything, on the left half of the
// screen: a "Debug" button that opens and closes its column, whose contents a derived window
// draws in OnShow. At most one exists (instance); Show<T> makes it on a persistent object.
// Normal play never opens one: the splash does, after its fade-out, when the debug flag is set.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Service/TypeName.h"

namespace eng {
class ImmediateGui;
}

class DebugCtrl : public eng::Component {
public:
    bool isShow = false;
    std::function<void(bool)> onShowChange;

    // The one open window, or null.
    static DebugCtrl* instance();

    template <class T>
    static T* Show() {
        if (instance())
            return nullptr;
        eng::Scene& scene = eng::Scene::Current();
        eng::SceneObject* object = scene.CreateObject(std::string(Vortan::VFramework::ShortTypeName<T>()));
        scene.DontDestroyOnLoad(object);
        T* window = object->AddComponent<T>();
        SetInstance(window);
        return window;
    }
    static void Hide();

    // One pass of the window: the area, the "Debug" toggle, and the column while it is open.
    void OnGUI(eng::ImmediateGui& gui);
    // The toggle's action.
    void Toggle();

protected:
    virtual void OnShow(eng::ImmediateGui& gui) = 0;
    // Where the window's area begins, in screen pixels from the top: below whatever the game
    // keeps at the top left, so the toggle never covers it.
    virtual float AreaTop(const eng::ImmediateGui&) const { return 0.0f; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void SetInstance(DebugCtrl* window);
    int m_Pass = 0;
};
