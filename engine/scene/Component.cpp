#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"

namespace eng {

Component::~Component() {
    // Also for components freed without hooks (a failed template build): tasks they own must stop.
    m_DestroySource.Cancel();
    if (m_Object && m_RegistryIndex != static_cast<size_t>(-1))
        m_Object->GetScene().Unregister(*this);
}

Transform* Component::GetTransform() const { return m_Object ? m_Object->GetTransform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    if (m_Object)
        m_Object->GetScene().RefreshEnabled(*this);
}

TaskHandle Component::StartRoutine(Task<void> routine) {
    return Scheduler::Current().Start(std::move(routine), Handle<Object>(this), GetDestroyToken());
}

} // namespace eng
