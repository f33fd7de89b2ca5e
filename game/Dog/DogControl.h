#pragma once
// The pet view: the component on the pet's templates that the pet service creates under the
// game screen's pet anchor. It plays the pet's animator states, makes the content pet fidget
// every 20 s, types the pet's lines into its speech bubble and turns taps into the pet service's
// InteractWithDog. The scene owns it; the pet service destroys it with the anchor's children at
// its next UpdateDogState.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

class IDataService;
class IDogService;
class ILocalizationService;
namespace eng {
class Animator;
class Button;
class Image;
class Text;
} // namespace eng

class DogControl : public eng::Component {
public:
    static constexpr float dogMoveInterval = 20.0f;
    static constexpr float textDisplayTime = 5.0f;
    static constexpr float charTypeTime = 0.06f;
    static constexpr float arabicTypeTime = 0.25f;
    static constexpr int bubbleFontSize = 40;

    // Set by the template: the bubble's text, which carries a GradientText.
    eng::Handle<eng::Text> dogText;
    eng::Handle<eng::Button> btn;
    eng::Handle<eng::Animator> animator;
    // The bubble's picture, drawn only while a line is on show.
    eng::Handle<eng::Image> bubble;
    eng::Sequence speakTextAnim;
    float dogMoveCounter = dogMoveInterval;
    std::string dogLastTextKey;

    // Types the localised line of `key` into the bubble and holds it 5 s; false (and nothing
    // changed) when the bubble's text is missing, disabled or hidden.
    bool ShowSpeakText(const std::string& key);
    // The line on show typed again, in the language and colours chosen now.
    void UpdateSpeakText();

    void PlayDefaultAnim();
    void PlayFadeInAnim();
    void PlayFadeOutAnim();
    void PlayClickAnim();
    // Without an animator whose "WakeUp" clip ends in the event "AwakeEnd" the pet wakes at once.
    void PlayAwakeAnim();
    // The end of the wake-up clip: the pet is content again and says so.
    void AwakeEnd();
    void OnDogBtnClick();

    // The bubble's shading for a background: flat orange-red on 9 and 11, else light yellow
    // to orange (top, bottom).
    static std::pair<eng::Color, eng::Color> BubbleColors(int backgroundId);
    // Seconds to type `text` (a localised line, UTF-8, maybe with rich-text tags).
    static float TypingTime(const std::string& text, bool arabic);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Play(const char* state);
    void KillBubble();
    bool HasWakeEvent() const;

    IDataService* dataService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IDogService* dogService = nullptr;
};
