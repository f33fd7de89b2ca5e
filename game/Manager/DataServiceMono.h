#pragma once
// The persistent component that saves the records when the application loses focus or is
// paused: once, until focus returns or the application resumes (one latch for both). Created
// by the data service at start-up on the object "DataManager" kept across scene loads, with the
// data service's save as its action; the scene owns and destroys it.
#include <functional>

#include "engine/scene/Component.h"

class DataServiceMono : public eng::Component {
public:
    // The data service's SaveOnFocusData: true when every record reached the disk.
    std::function<bool()> onSave;
    // Set only after a save that succeeded, so a failed or throwing save is tried again at the
    // next focus loss or pause.
    bool isSaved = false;

    void SetDataService(std::function<bool()> save) { onSave = std::move(save); }

protected:
    void OnApplicationFocus(bool hasFocus) override { hasFocus ? Rearm() : SaveOnce(); }
    void OnApplicationPause(bool paused) override { paused ? SaveOnce() : Rearm(); }

private:
    void SaveOnce() {
        if (isSaved || !onSave)
            return;
        if (onSave())
            isSaved = true;
    }
    void Rearm() { isSaved = false; }
};
