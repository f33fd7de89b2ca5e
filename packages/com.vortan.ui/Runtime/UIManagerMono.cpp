/*
 * Forwards the component's update to the manager's Tick, doing nothing while unset.
 */
#include "packages/com.vortan.ui/Runtime/UIManagerMono.h"

#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace Vortan::UI {

void UIManagerMono::Update() {
    if (m_UI)
        m_UI->Tick();
}

} // namespace Vortan::UI
