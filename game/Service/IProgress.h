#pragma once
// The progress sink handed through start-up (the splash screen's bar is the real one).
namespace Vortan::VFramework {

class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Report(float value) = 0;
};

} // namespace Vortan::VFramework
