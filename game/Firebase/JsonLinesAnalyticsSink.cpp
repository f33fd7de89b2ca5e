/*
 * Appends each record as one line to a file that is opened on demand and kept open between lines.
 * Write opens the file, rotates it when the line would pass the cap, then writes the line in full
 * or closes the file. m_Size follows the file's length between opens, and m_Failing carries the
 * failure streak from one call to the next.
 */
#include "game/Firebase/JsonLinesAnalyticsSink.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/OutsideFile.h"

namespace Vortan::Firebase {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path path, uintmax_t sizeCap)
    : m_Path(std::move(path)), m_SizeCap(sizeCap) {}

std::filesystem::path JsonLinesAnalyticsSink::RotatedPath() const {
    std::filesystem::path rotated = m_Path;
    rotated += ".1";
    return rotated;
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() { Close(); }

void JsonLinesAnalyticsSink::Close() {
    if (m_File >= 0)
        ::close(m_File);
    m_File = -1;
}

bool JsonLinesAnalyticsSink::Open() {
    if (m_File >= 0)
        return true;
    m_File = eng::OutsideFile::OpenForAppend(m_Path, m_Why);
    if (m_File < 0)
        return false;
    struct stat info {};
    // Starts from the length on disk, so lines left by an earlier run count towards the cap.
    m_Size = ::fstat(m_File, &info) == 0 ? static_cast<uintmax_t>(info.st_size) : 0;
    return true;
}

void JsonLinesAnalyticsSink::Rotate() {
    Close();
    std::error_code error;
    std::filesystem::rename(m_Path, RotatedPath(), error);
    if (error) {
        eng::Log::Warning("Analytics: could not move " + m_Path.string() + " aside (" + error.message() +
                          "); it is started afresh");
        // Emptied in place: opened the same careful way, then cut to nothing.
        if (Open() && ::ftruncate(m_File, 0) != 0)
            Close();
    }
    m_Size = 0;
}

// Writes all of `line`; false on any failure (the descriptor never blocks: a full pipe or
// disk fails the line instead of stopping the game).
static bool WriteAll(int fd, const std::string& line) {
    size_t done = 0;
    while (done < line.size()) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        // A signal interrupted the call before any byte was written, so the same part is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // write may take only a part: after 40 of 100 bytes the next pass sends the remaining 60.
        done += static_cast<size_t>(n);
    }
    return true;
}

void JsonLinesAnalyticsSink::Write(const AnalyticsRecord& record) {
    std::string line = record.ToJsonLine();
    line += '\n';
    bool written = Open();
    if (written) {
        // An empty file is not rotated, so a line longer than the cap is still written. With a cap
        // of 100, a size of 80 and a line of 30 bytes, 110 is over and the file rotates.
        if (m_Size > 0 && m_Size + line.size() > m_SizeCap) {
            Rotate();
            // A successful move leaves the file closed, so it must be opened again; if it is still
            // open, Open changes nothing.
            written = Open();
        }
    }
    if (written) {
        written = WriteAll(m_File, line);
        if (written)
            m_Size += line.size();
        else
            Close(); // the next line tries a fresh open
    }
    if (!written && !m_Failing)
        eng::Log::Error("Analytics: could not write to " + m_Path.string() + (m_Why.empty() ? "" : " (" + m_Why + ")") +
                        "; events are dropped until it works");
    m_Why.clear();
    // A success ends the streak, so the next failure is logged again.
    m_Failing = !written;
}

} // namespace Vortan::Firebase
