#pragma once
// Drives the screen manager once per frame (the back key). A component on the persistent
// "UIManager" object that the manager builds; the scene owns it, the manager is not owned by it.
#include "engine/scene/Component.h"

namespace Vortan::UI {

class UIManager;

class UIManagerMono : public eng::Component {
public:
    void SetUIManager(UIManager* ui) { m_UI = ui; }
    UIManager* UI() const { return m_UI; }

protected:
    void Update() override;

private:
    // The manager outlives the root it builds, or clears this before it goes (its destructor).
    UIManager* m_UI = nullptr;
};

} // namespace Vortan::UI
