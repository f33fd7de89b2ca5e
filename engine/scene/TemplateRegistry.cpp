/*
 * Keeps builder functions in one process-wide map keyed by path; registering a path again replaces
 * its builder.
 */
#include "engine/scene/TemplateRegistry.h"

namespace eng {

TemplateRegistry& TemplateRegistry::Instance() {
    static TemplateRegistry registry;
    return registry;
}

void TemplateRegistry::Register(std::string path, TemplateBuilder builder) {
    m_Builders.insert_or_assign(std::move(path), std::move(builder));
}

void TemplateRegistry::Unregister(std::string_view path) {
    if (auto it = m_Builders.find(path); it != m_Builders.end())
        m_Builders.erase(it);
}

const TemplateBuilder* TemplateRegistry::Find(std::string_view path) const {
    auto it = m_Builders.find(path);
    // An empty std::function counts as not registered; the returned pointer dangles once its entry
    // is erased.
    return it != m_Builders.end() && it->second ? &it->second : nullptr;
}

} // namespace eng
