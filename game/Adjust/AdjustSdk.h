#pragma once
// The install-attribution SDK as the game calls it. No such SDK exists on this desktop, so this
// is our stand-in: started when the "Managers/Adjust" object is created, it answers with no
// attribution, or with a network and campaign read from a local JSON file, optionally only
// after a delay; the events it is asked to track go to the analytics events file as records of
// type "attribution_event". Static, process-wide, main thread only.
//
// The answer file (default: the data folder's "attribution.json"; VW_ATTRIBUTION_FILE names
// another): {"network": "Tapjoy", "campaign": "Spring IAP", "delaySeconds": 2}. A missing file
// means no attribution; a missing or non-text "network" or "campaign" is absent in the record.
// Once the answer has come (its delay passed) the SDK keeps it in the player's preferences, as
// a phone's SDK keeps its own between launches: every later start has it at once.
#include <filesystem>
#include <optional>
#include <string>

namespace Vortan::Attribution {

// The SDK's attribution record. Either name can be absent, as the SDK's own record allows.
struct AdjustAttribution {
    std::optional<std::string> network;
    std::optional<std::string> campaign;
};

class AdjustSdk {
public:
    static constexpr const char* EventRecordType = "attribution_event";

    struct Settings {
        std::filesystem::path AnswerFile; // empty: VW_ATTRIBUTION_FILE, else the data folder's attribution.json
    };
    static Settings& Config();

    // Reads the answer file; its attribution is there once its delay (unscaled seconds from
    // now) has passed. A second start keeps the first answer.
    static void Start();
    static bool IsStarted();
    // The current attribution record; none before the SDK has one (or when it never will).
    static std::optional<AdjustAttribution> Attribution();
    // Keeps an answer that has come and is not kept yet (each frame, from the SDK's object).
    static void Keep();
    // Sends a tracked event by its token.
    static void TrackEvent(const std::string& token);

    // Settings and answer back to a fresh process (the kept answer stays, as on a phone).
    static void ResetForTests();
    // The kept answer forgotten too: a fresh install.
    static void ForgetKeptForTests();
};

} // namespace Vortan::Attribution
