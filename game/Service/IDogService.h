#pragma once
// The pet service: the pet's state, its levels of the day, its reactions and speech. Every
// operation returns nothing and never fails towards the caller. Registered last at start-up;
// the locator owns it.
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class IDogService : public virtual Vortan::VFramework::IService, public virtual Vortan::VFramework::ICanInitAsync {
public:
    virtual void UpdateDogState() = 0;
    virtual void DogFadeIn() = 0;
    virtual void DogFadeOut() = 0;
    // Writable flags: allow the tired sound and the bark at the next fade-in.
    virtual bool& canPlayPowerlessSE() = 0;
    virtual bool& canWang() = 0;
    virtual void ResetStarSpeak4Count() = 0;
    virtual void ResetLevelSpeak() = 0;
    virtual void SpeakPraise1() = 0;
    virtual void SpeakPraise2() = 0;
    virtual void SpeakEncourage1() = 0;
    virtual void SpeakEncourage2() = 0;
    virtual void SpeakEncourage3() = 0;
    virtual void ClearSpeak() = 0;
    virtual void RefreshDailyDogState() = 0;
    virtual void ResetDogLevelProgress() = 0;
    // Says the pet's last line again, in the language chosen now.
    virtual void UpdateDogTextDisplay() = 0;
};
