/*
 * Copies each address into a list and returns a preset answer.
 */
#include "engine/platform/RecordingUrlOpener.h"

namespace eng {

bool RecordingUrlOpener::Open(std::string_view url) {
    m_Opened.emplace_back(url);
    return m_Result;
}

} // namespace eng
