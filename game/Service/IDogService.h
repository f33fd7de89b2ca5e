#pragma once
// The pet service: the pet's state, its levels of the day, its reactions and speech. Every
// operation returns nothing and never fails towards the caller. Registered last at start-up;
// the locator owns it.
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class DogControl;

// The pet's mood. Locked covers both "no pet yet" and "no pet on this board".
enum class DogState { Locked = 0, Normal = 1, Happy = 2, Sad = 3, Sleep = 4 };

class IDogService : public virtual Vortan::VFramework::IService, public virtual Vortan::VFramework::ICanInitAsync {
public:
    // The per-frame tick, driven by the service's own ticker object.
    virtual void Update() = 0;
    virtual DogState dogState() const = 0;
    // Position (1, 2 or 3) of the next pet level of the day; while the pet level end screen is
    // open, the position of the level just won.
    virtual int CurrentDogLevel() const = 0;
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
    virtual void SpeakStart2() = 0;
    // The first-meeting lines, said in order after the first guide.
    virtual void LoadFirstSpeak() = 0;
    // A tap on the pet or on its shadow.
    virtual void InteractWithDog() = 0;
    // The pet view announces itself while it is being created; nullptr forgets it.
    virtual void RegisterDogController(DogControl* control) = 0;
    virtual void ClearSpeak() = 0;
    virtual void RefreshDailyDogState() = 0;
    virtual void ResetDogLevelProgress() = 0;
    // Says the pet's last line again, in the language chosen now.
    virtual void UpdateDogTextDisplay() = 0;
};
