#pragma once
// A screen-template loader that answers on a later frame, as an asynchronous resource request
// does. The service always uses the package's default loader; this one is for screens whose
// templates should not be looked up inside the call that opens them.
#include "packages/com.vortan.ui/Runtime/Interfaces/IPanelLoader.h"

class AsyncPanelLoader : public Vortan::UI::Interfaces::IPanelLoader {
public:
    // Resumes in the next frame's task phase with the template at `path`, or nothing.
    eng::Task<Vortan::UI::Interfaces::PanelTemplate> LoadTemplate(std::string path) override;
};
