#pragma once
// Where the screen manager gets its screen templates. A template is a builder registered under
// its resource path; a loader answers with that path once the template is there to build, or
// with nothing when there is none.
#include <string>

#include "engine/task/Task.h"

namespace Vortan::UI::Interfaces {

// A found screen template: the path to instantiate. Empty when there is none.
struct PanelTemplate {
    std::string Path;
    explicit operator bool() const { return !Path.empty(); }
};

class IPanelLoader {
public:
    virtual ~IPanelLoader() = default;
    virtual eng::Task<PanelTemplate> LoadTemplate(std::string path) = 0;
};

} // namespace Vortan::UI::Interfaces
