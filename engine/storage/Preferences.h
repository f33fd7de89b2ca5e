#pragma once
// The key-value preferences store: ints, floats and strings by key, kept in memory and written
// as one JSON file ("preferences.json" in the data folder). Static; loaded on first use. The
// file is written by Save() and by the application hooks on focus loss, pause and quit, so a
// player who leaves the game keeps what was set.
#include <string>
#include <string_view>

namespace eng {

class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    // A key holding another kind reads as the default (GetInt of a float key gives the
    // default); only GetFloat also takes an int.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file when anything changed since the last write. False (logged) on failure;
    // the values stay in memory and the next Save tries again.
    static bool Save();

    // Application hooks: flush on focus loss, on pause and on quit.
    static void OnApplicationFocus(bool hasFocus);
    static void OnApplicationPause(bool paused);
    static void OnApplicationQuit();

    // Forgets what is in memory (unsaved changes too) and reads the file of the current data
    // folder on next use. For tests and tools that switch folders.
    static void Reload();
};

} // namespace eng
