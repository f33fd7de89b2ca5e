/*
 * Waits a frame before looking in the registry, so a template registered meanwhile is found; an
 * unknown path gives an empty template.
 */
#include "game/UI/AsyncPanelLoader.h"

#include "engine/scene/TemplateRegistry.h"
#include "engine/task/Scheduler.h"

eng::Task<Vortan::UI::Interfaces::PanelTemplate> AsyncPanelLoader::LoadTemplate(std::string path) {
    co_await eng::Scheduler::NextFrame();
    if (!eng::TemplateRegistry::Instance().Has(path))
        co_return Vortan::UI::Interfaces::PanelTemplate{};
    co_return Vortan::UI::Interfaces::PanelTemplate{std::move(path)};
}
