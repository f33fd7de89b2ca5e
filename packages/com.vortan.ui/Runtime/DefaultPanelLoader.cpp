/*
 * Returns a template carrying the path when the registry knows it, and a default-constructed one
 * otherwise, without awaiting anything.
 */
#include "packages/com.vortan.ui/Runtime/DefaultPanelLoader.h"

#include "engine/scene/TemplateRegistry.h"

namespace Vortan::UI {

eng::Task<Interfaces::PanelTemplate> DefaultPanelLoader::LoadTemplate(std::string path) {
    if (!eng::TemplateRegistry::Instance().Has(path))
        co_return Interfaces::PanelTemplate{};
    co_return Interfaces::PanelTemplate{std::move(path)};
}

} // namespace Vortan::UI
