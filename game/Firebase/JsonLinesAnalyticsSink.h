#pragma once
// The events file a developer reads to see what the game reports: one JSON object per line,
// appended and flushed line by line. A file that would grow past its cap is first moved to
// "<name>.1" (replacing the older one), so the two files never hold more than twice the cap.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "game/Firebase/IAnalyticsSink.h"

namespace Vortan::Firebase {

class JsonLinesAnalyticsSink : public IAnalyticsSink {
public:
    static constexpr uintmax_t DefaultSizeCap = 4u * 1024u * 1024u;

    explicit JsonLinesAnalyticsSink(std::filesystem::path path, uintmax_t sizeCap = DefaultSizeCap);
    // A line that cannot be written is logged once per failure streak and dropped: analytics
    // never stops the game.
    void Write(const AnalyticsRecord& record) override;
    const std::filesystem::path& Path() const { return m_Path; }
    // Where the previous file goes at rotation.
    std::filesystem::path RotatedPath() const;

private:
    bool Open();
    void Rotate();

    std::filesystem::path m_Path;
    uintmax_t m_SizeCap;
    std::ofstream m_File;
    uintmax_t m_Size = 0;
    bool m_Failing = false;
};

} // namespace Vortan::Firebase
