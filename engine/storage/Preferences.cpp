/*
 * Keeps a single JSON object in memory for the whole process and serves every get and set from it.
 * Each access goes through Loaded(), which reads the file the first time only. Changes just mark
 * the store dirty; Save is what writes the whole object back, and the application hooks call it.
 * Reload resets the store, so the next access starts from disk again.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace eng {

namespace {

struct Store {
    bool Loaded = false;
    // Set by changes in memory and cleared only by a successful write or a fresh load.
    bool Dirty = false;
    // The file is there but could not be read: it is never written over this run.
    bool Refused = false;
    nlohmann::json Values = nlohmann::json::object();
};

Store& State() {
    static Store store;
    return store;
}

std::filesystem::path FilePath() { return DataFolder::Path() / Preferences::FileName; }

Store& Loaded() {
    Store& s = State();
    if (s.Loaded)
        return s;
    // Marked before the read, so the file is tried once per load whatever the outcome. Missing and
    // corrupt files both leave an empty object that may be saved; only an unreadable one sets
    // Refused.
    s.Loaded = true;
    s.Dirty = false;
    s.Refused = false;
    s.Values = nlohmann::json::object();
    JsonFile::ReadResult read = JsonFile::Read(FilePath());
    if (read.Status == JsonFile::ReadStatus::Read) {
        s.Values = std::move(read.Object);
    } else if (read.Status == JsonFile::ReadStatus::Unreadable) {
        s.Refused = true;
        Log::Error("Preferences: " + FilePath().string() + " " + read.Why +
                   "; it is left as it is and the preferences of this run are not saved");
    }
    return s;
}

// Returns a pointer into the store itself, null when the key is absent. Use it at once: a later
// set, delete or Reload can leave it dangling.
const nlohmann::json* Find(std::string_view key) {
    const nlohmann::json& values = Loaded().Values;
    auto it = values.find(std::string(key));
    return it == values.end() ? nullptr : &*it;
}

void Put(std::string_view key, nlohmann::json value) {
    Store& s = Loaded();
    s.Values[std::string(key)] = std::move(value);
    // Set even when the new value equals the old one, so the next Save writes.
    s.Dirty = true;
}

} // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json* v = Find(key);
    // A number stored by SetFloat stays a floating-point value even when whole: after setting
    // 3.0f, GetInt returns its default while GetFloat returns 3.
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const nlohmann::json* v = Find(key);
    return v && v->is_number() ? v->get<float>() : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; they would come back as null.
    if (!std::isfinite(value)) {
        Log::Error("Preferences: " + std::string(key) + " is not a finite number; not stored");
        return;
    }
    // Every float fits a double exactly, so widening loses nothing and GetFloat gets the same
    // value back.
    Put(key, static_cast<double>(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    // erase() returns how many keys it removed; deleting an absent key leaves the store clean and
    // causes no write.
    if (s.Values.erase(std::string(key)) > 0)
        s.Dirty = true;
}

void Preferences::DeleteAll() {
    Store& s = Loaded();
    s.Values = nlohmann::json::object();
    s.Dirty = true;
}

bool Preferences::Save() {
    Store& s = Loaded();
    // Tested before Refused, so a run that changed nothing reports success even when the file
    // could not be read.
    if (!s.Dirty)
        return true;
    if (s.Refused) {
        Log::Error("Preferences: not saved; " + FilePath().string() + " could not be read at start");
        return false;
    }
    // Dirty stays set on this failure path, which is what makes a later Save try again.
    if (!JsonFile::WriteObject(FilePath(), s.Values, "Preferences"))
        return false;
    s.Dirty = false;
    return true;
}

void Preferences::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        (void)Save();
}

void Preferences::OnApplicationPause(bool paused) {
    if (paused)
        (void)Save();
}

void Preferences::OnApplicationQuit() { (void)Save(); }

// A new Store also clears Refused, so saving becomes possible again if the next read succeeds.
void Preferences::Reload() { State() = Store{}; }

} // namespace eng
