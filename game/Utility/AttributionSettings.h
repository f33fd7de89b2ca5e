#pragma once
// The attribution settings the game ships in "Settings/AttributionSettings": how long start-up
// waits for the attribution answer, and the event token of each normal-level milestone. Read
// once from the resource folder and kept for the process; tests may put their own in place.
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct AttributionSettings {
    static constexpr std::string_view ResourcePath = "Settings/AttributionSettings";

    // Unscaled seconds from the start of the attribution step to its report.
    double WaitSeconds = 10.0;
    // UserData.Level at a win -> the token sent for it.
    std::map<int, std::string> MilestoneTokens;

    std::optional<std::string> TokenOf(int level) const;

    // Loads on first use. A missing or unreadable file is logged as an error and reads as the
    // default wait with no tokens.
    static const AttributionSettings& Get();
    static void Set(AttributionSettings settings);
    // The next Get reads the file again.
    static void ResetForTests();
};
