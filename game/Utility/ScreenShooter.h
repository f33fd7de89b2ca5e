#pragma once
// A developer's screenshot key: Q writes the screen to filePath + "yyyy_MM_dd_HH_mm_ss.png".
// The folder is a setting (VW_SCREENSHOT_DIR, else "Colour Tubes" under the user's pictures
// folder, else "Screenshots" in the data folder) and is made when first needed. Only the
// developer build of the game adds it; the app hands it the capture call.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

class ScreenShooter : public eng::Component {
public:
    std::string fileName;
    std::string filePath; // ends with a separator

    // Writes the last frame to the given file; true when it was written.
    std::function<bool(const std::string& path)> Capture;

    // The folder when nothing is set: the setting, the pictures folder, the data folder.
    static std::filesystem::path DefaultFolder();
    // One shot now; the path written, or "" when it failed (logged either way).
    std::string Shoot();

protected:
    void Start() override;
    void Update() override;
};
