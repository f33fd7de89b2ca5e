#pragma once
// Sent by the analytics service for every event it logs while the debug flag is on.
#include <string>

struct FirebaseLogEventData {
    std::string title;
    // One "name: value" line per parameter, each ended by a line break.
    std::string content;
};
