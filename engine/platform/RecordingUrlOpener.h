#pragma once
// The URL opener of headless runs and tests: keeps every address it is asked to open and opens
// nothing. Whoever installs it owns it.
#include "engine/platform/IUrlOpener.h"

#include <string>
#include <vector>

namespace eng {

class RecordingUrlOpener : public IUrlOpener {
public:
    bool Open(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return m_Opened; }
    void Clear() { m_Opened.clear(); }
    // What Open answers from now on (true: as if the system took it).
    void SetResult(bool accepted) { m_Result = accepted; }

private:
    std::vector<std::string> m_Opened;
    bool m_Result = true;
};

} // namespace eng
