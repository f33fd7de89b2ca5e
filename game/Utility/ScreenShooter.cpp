/*
 * Settles the target folder in Start, polls the key in Update and leaves the actual image writing
 * to the Capture callback. Shoot simply joins filePath, time stamp and extension, so the folder
 * has to end with a separator by then.
 */
#include "game/Utility/ScreenShooter.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"

std::filesystem::path ScreenShooter::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* set = std::getenv("VW_SCREENSHOT_DIR"); set && *set)
        return set;
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::filesystem::path pictures = std::filesystem::path(home) / "Pictures";
        std::error_code error;
        // The error_code form returns false for a missing or unreadable folder instead of
        // throwing, and the data folder is used.
        if (std::filesystem::is_directory(pictures, error))
            return pictures / "Colour Tubes";
    }
    return eng::DataFolder::Path() / "Screenshots";
}

void ScreenShooter::Start() {
    // A folder assigned before Start is kept exactly as given, so it must bring its own separator.
    if (filePath.empty()) {
        filePath = DefaultFolder().string();
        if (!filePath.empty() && filePath.back() != '/')
            filePath += '/';
    }
}

void ScreenShooter::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Q))
        Shoot();
}

std::string ScreenShooter::Shoot() {
    fileName = eng::Clock::Now().ToString("yyyy_MM_dd_HH_mm_ss");
    const std::string path = filePath + fileName + ".png";
    std::error_code error;
    std::filesystem::create_directories(filePath, error);
    if (error) {
        eng::Log::Error("ScreenShooter: the folder " + filePath + " could not be made: " + error.message());
        return {};
    }
    // A missing callback is reported like a failed write.
    if (!Capture || !Capture(path)) {
        eng::Log::Error("ScreenShooter: the screenshot " + path + " could not be written");
        return {};
    }
    eng::Log::Info("生成截图: " + path);
    return path;
}
