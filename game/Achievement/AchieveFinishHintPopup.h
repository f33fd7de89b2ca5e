#pragma once
// The finish toast: announces each newly finished achievement over whatever screen shows, one
// at a time. The panel slides in (1 s), stays (3 s), shrinks (0.5 s), and a cup flies from it to
// the settings button, which punches; then the next queued achievement follows. A tap during
// the slide or the stay sends the cup at once; once the cup flies the panel takes no taps, so
// every entry ends exactly once. One object under the service's "achieve" layer, owned by it.
#include <deque>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/Service/ICanGetLocator.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
class Transform;
} // namespace eng
class AchievementData;
class IDataService;
class LocalizedText;

class AchieveFinishHintPopup : public eng::Component, public Vortan::VFramework::ICanGetLocator {
public:
    static constexpr float FadeinTime = 1.0f;
    static constexpr float StayTime = 3.0f;
    static constexpr float FadeoutTime = 0.5f;

    // Template fields.
    eng::Button* achieveHint = nullptr;
    eng::Image* achieveIcon = nullptr;
    LocalizedText* achieveName = nullptr;
    LocalizedText* achieveRequest = nullptr;
    eng::Text* coinNum = nullptr;
    eng::Transform* achieveCup = nullptr;
    eng::Transform* panelDestination = nullptr;
    eng::Transform* achieveDestination = nullptr;
    eng::ParticleSystem* uiParticle = nullptr;
    eng::Image* settingImage = nullptr;
    eng::CanvasGroup* settingCg = nullptr;

    // Queues an achievement of the working copy (which outlives the toast).
    void EnqueueData(AchievementData* achievement);
    // Starts the first queued entry; with `wait`, not while another one is on screen.
    void Show(bool wait);
    // The panel tapped.
    void OnClick();

    size_t QueueCount() const { return queue.size(); }
    bool CupFlying() const { return cupFlying; }

    Vortan::VFramework::IServiceLocator& GetLocator() override;

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CupFly();
    void SetPanelTakesTaps(bool on);
    void End();

    eng::Vector3 originPos;
    eng::Sequence sq;
    std::deque<AchievementData*> queue;
    AchievementData* currentAchievementData = nullptr;
    IDataService* dataService = nullptr;
    bool cupFlying = false;
};
