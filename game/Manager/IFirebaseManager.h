#pragma once
// The analytics SDK as the game sees it: its readiness (false until the dependency check has
// reported every dependency available, then true for the rest of the process), and events and
// user properties that are sent at once when it is ready and wait for it until then.
#include <string>
#include <vector>

#include "game/Manager/FirebaseParameter.h"

class IFirebaseManager {
public:
    virtual ~IFirebaseManager() = default;
    virtual bool InitDone() const = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // The parameters go out in the order given.
    virtual void LogEvent(Vortan::Firebase::NameProvider eventName,
                          std::vector<Vortan::Firebase::FirebaseParameter> parameters) = 0;
};
