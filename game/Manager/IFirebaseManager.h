#pragma once
// The analytics SDK's readiness as the game sees it: false until its dependency check has
// reported every dependency available, then true for the rest of the process.
class IFirebaseManager {
public:
    virtual ~IFirebaseManager() = default;
    virtual bool InitDone() const = 0;
};
