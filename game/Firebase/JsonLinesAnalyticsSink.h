#pragma once
// The events file a developer reads to see what the game reports: one JSON object per line,
// appended and flushed line by line. A file that would grow past its cap is first moved to
// "<name>.1" (replacing the older one), so the two files never hold more than twice the cap.
// The file is only ever a regular file of its own inside a real folder: a link planted at its
// name or at its folder, or a pipe in its place, is refused (logged) and nothing is written.
#include <cstdint>
#include <filesystem>

#include "game/Firebase/IAnalyticsSink.h"

namespace Vortan::Firebase {

class JsonLinesAnalyticsSink : public IAnalyticsSink {
public:
    static constexpr uintmax_t DefaultSizeCap = 4u * 1024u * 1024u;

    explicit JsonLinesAnalyticsSink(std::filesystem::path path, uintmax_t sizeCap = DefaultSizeCap);
    ~JsonLinesAnalyticsSink() override;
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;
    // A line that cannot be written is logged once per failure streak and dropped: analytics
    // never stops the game.
    void Write(const AnalyticsRecord& record) override;
    const std::filesystem::path& Path() const { return m_Path; }
    // Where the previous file goes at rotation.
    std::filesystem::path RotatedPath() const;

private:
    bool Open();
    void Close();
    void Rotate();

    std::filesystem::path m_Path;
    uintmax_t m_SizeCap;
    int m_File = -1;
    std::string m_Why;
    uintmax_t m_Size = 0;
    bool m_Failing = false;
};

} // namespace Vortan::Firebase
