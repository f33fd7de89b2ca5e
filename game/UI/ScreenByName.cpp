/*
 * Links screens to their class names as text, so that a screen can be opened without its type
 * being known at compile time. Open checks for a template first, then passes the manager a
 * PanelType whose test compares a loaded panel's runtime class name with the wanted one.
 */
#include "game/UI/ScreenByName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace {

// Turns a::b::Form into Form. The demangled buffer comes from malloc, hence std::free; if
// demangling fails the mangled name is used.
std::string ShortName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && text ? std::string(text.get()) : std::string(mangled);
    // Template arguments go first, as they may hold "::" too: a::Box<b::Item> would otherwise end
    // as Item>.
    full = full.substr(0, full.find('<'));
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

} // namespace

std::string ScreenByName::ClassNameOf(const Vortan::UI::Panels::AbstractUIPanel* panel) {
    // Dereferencing makes typeid give the panel's runtime class; null gives an empty name.
    return panel ? ShortName(typeid(*panel).name()) : std::string();
}

bool ScreenByName::HasTemplate(const std::string& className) {
    auto* ui = Vortan::UI::UIManager::I();
    const std::string prefix = ui ? ui->Settings().assetPathPrefix : std::string("UI/");
    return eng::TemplateRegistry::Instance().Has(prefix + className);
}

Vortan::UI::PanelType ScreenByName::Type(const std::string& className) {
    // The name is captured by copy, so the test can outlive the argument.
    return Vortan::UI::PanelType{
        className, [className](const Vortan::UI::Panels::AbstractUIPanel* panel) { return ClassNameOf(panel) == className; }};
}

bool ScreenByName::Open(const std::string& className, const std::string& layer) {
    auto* ui = Vortan::UI::UIManager::I();
    if (!ui || !HasTemplate(className)) {
        eng::Log::Warning(className + " has no screen template in this build; not opened");
        return false;
    }
    ui->ShowUI(Type(className), {}, layer);
    return true;
}
