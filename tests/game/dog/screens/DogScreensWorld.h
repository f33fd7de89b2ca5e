#pragma once
// The pet's three screens started headless on a phone shape: the screens' world (the game's own
// start-up, the recording ad, analytics and achievement stand-ins, the game screen) with a
// small pet service on its row that only counts what the screens ask of it, and a game service
// that records the modes it starts and can allow the review prompt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/UIForms/DogGuideUIForm.h"
#include "game/UI/UIForms/DogHintUIForm.h"
#include "game/UI/UIForms/DogLevelEndUIForm.h"
#include "tests/game/screens/ScreenWorld.h"

namespace dogscreens {

// What the screens ask of the pet, counted; its position of the day is read from dogLevel.
class CountingDogService : public Vortan::VFramework::AbstractService, public IDogService {
public:
    int FadeIns = 0, FirstSpeaks = 0;

    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    void Update() override {}
    DogState dogState() const override { return DogState::Normal; }
    int CurrentDogLevel() const override {
        auto* data = FindMainService<IDataService>();
        return DogLevelEndUIForm::PositionOf(data ? data->UserData().dogLevel : 1);
    }
    void UpdateDogState() override {}
    void DogFadeIn() override { ++FadeIns; }
    void DogFadeOut() override {}
    bool& canPlayPowerlessSE() override { return m_Flag; }
    bool& canWang() override { return m_Flag; }
    void ResetStarSpeak4Count() override {}
    void ResetLevelSpeak() override {}
    void SpeakPraise1() override {}
    void SpeakPraise2() override {}
    void SpeakEncourage1() override {}
    void SpeakEncourage2() override {}
    void SpeakEncourage3() override {}
    void SpeakStart2() override {}
    void LoadFirstSpeak() override { ++FirstSpeaks; }
    void InteractWithDog() override {}
    void RegisterDogController(DogControl*) override {}
    void ClearSpeak() override {}
    void RefreshDailyDogState() override {}
    void ResetDogLevelProgress() override {}
    void UpdateDogTextDisplay() override {}

private:
    bool m_Flag = false;
};

class PetGame : public ScreenGame {
public:
    std::vector<::GameMode> Modes;
    bool AllowReview = true;
    std::vector<ShowReviewType> Reviews;

    void StartLevel(::GameMode mode) override {
        Modes.push_back(mode);
        ScreenGame::StartLevel(mode);
    }
    using ScreenGame::StartLevel;
    bool CanShowReview(ShowReviewType) override { return AllowReview; }
    void ShowReview(ShowReviewType type) override { Reviews.push_back(type); }
};

struct DogWorld {
    std::shared_ptr<CountingDogService> Dog = std::make_shared<CountingDogService>();
    std::shared_ptr<PetGame> Pet = std::make_shared<PetGame>();
    std::unique_ptr<ScreenWorld> World;

    explicit DogWorld(std::function<void(UserData&)> setUp = nullptr, eng::Vector2 screen = {1080, 1920},
                      float safeTop = 0, float safeBottom = 0) {
        eng::Random::Default().Seed(7);
        World = std::make_unique<ScreenWorld>(
            screen, 12,
            [setUp](UserData& u) {
                u.dogUnlocked = true;
                if (setUp)
                    setUp(u);
            },
            safeTop, safeBottom,
            [this] {
                MainServiceLocator::Provide<IGameService>(14, "PetGame", [g = Pet] { return g; });
                MainServiceLocator::Provide<IDogService>(16, "CountingDogService", [d = Dog] { return d; });
            });
        Pet->Modes.clear();  // the game screen's own first level
    }

    UserData& User() { return World->User(); }
    eng::Engine& Engine() { return *World->Engine; }
    std::string Text(const std::string& key) { return FindMainService<ILocalizationService>()->GetText(key); }

    template <class T>
    T* Open(float seconds = 0.0f) {
        World->UI()->ShowUI<T>();
        World->Engine->RunFrames(1);
        if (seconds > 0)
            World->Engine->RunFor(seconds);
        return World->UI()->GetUI<T>();
    }
    long Calls(const std::string& call) const {
        return std::count(World->Ads->Calls.begin(), World->Ads->Calls.end(), call);
    }
};

inline void LessAdsGroupA(bool on) {
    if (auto* experiments = FindMainService<IExperimentService>())
        experiments->ChangeGroup<LessAdExperiment>(on ? ExperimentGroup::A : ExperimentGroup::S);
}

inline float ScaleX(eng::Component* c) { return c->GetTransform()->LocalScale().x; }
inline float ScaleX(eng::Transform* t) { return t->LocalScale().x; }

// The number of code points of a UTF-8 text, or -1 where a sequence is broken.
inline int CodePoints(const std::string& s) {
    int count = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return -1;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return -1;
        i += n;
        ++count;
    }
    return count;
}

} // namespace dogscreens
