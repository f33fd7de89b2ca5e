#include "game/Firebase/JsonLinesAnalyticsSink.h"

#include <system_error>

#include "engine/core/Log.h"

namespace Vortan::Firebase {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path path, uintmax_t sizeCap)
    : m_Path(std::move(path)), m_SizeCap(sizeCap) {}

std::filesystem::path JsonLinesAnalyticsSink::RotatedPath() const {
    std::filesystem::path rotated = m_Path;
    rotated += ".1";
    return rotated;
}

bool JsonLinesAnalyticsSink::Open() {
    if (m_File.is_open())
        return true;
    std::error_code error;
    std::filesystem::create_directories(m_Path.parent_path(), error);
    m_File.open(m_Path, std::ios::binary | std::ios::app);
    if (!m_File.is_open())
        return false;
    uintmax_t size = std::filesystem::file_size(m_Path, error);
    m_Size = error ? 0 : size;
    return true;
}

void JsonLinesAnalyticsSink::Rotate() {
    m_File.close();
    std::error_code error;
    std::filesystem::rename(m_Path, RotatedPath(), error);
    if (error)
        eng::Log::Warning("Analytics: could not move " + m_Path.string() + " aside (" + error.message() +
                          "); it is started afresh");
    m_File.open(m_Path, std::ios::binary | std::ios::trunc);
    m_Size = 0;
}

void JsonLinesAnalyticsSink::Write(const AnalyticsRecord& record) {
    std::string line = record.ToJsonLine();
    line += '\n';
    bool written = Open();
    if (written) {
        if (m_Size > 0 && m_Size + line.size() > m_SizeCap)
            Rotate();
        m_File.write(line.data(), static_cast<std::streamsize>(line.size()));
        m_File.flush();
        written = static_cast<bool>(m_File);
        if (written)
            m_Size += line.size();
        else
            m_File.close(); // the next line tries a fresh open
    }
    if (!written && !m_Failing)
        eng::Log::Error("Analytics: could not write to " + m_Path.string() + "; events are dropped until it works");
    m_Failing = !written;
}

} // namespace Vortan::Firebase
