#pragma once
// The screen manager's usual loader: looks the template up at once and answers with an
// already finished result.
#include "packages/com.vortan.ui/Runtime/Interfaces/IPanelLoader.h"

namespace Vortan::UI {

class DefaultPanelLoader : public Interfaces::IPanelLoader {
public:
    eng::Task<Interfaces::PanelTemplate> LoadTemplate(std::string path) override;
};

} // namespace Vortan::UI
