#pragma once
// The achievement screen, opened from the settings: the three trophy cups with their counts,
// and every set of achievements under a title that opens its rows. A collect pays the reward
// with coins flying into the counter and a medal flying into its cup. A fade screen from the
// template "UI/AchievementUIForm"; the screen manager owns it.
#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Achievement/AchieveEnums.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class AchieveSetViewControl;
class IAchievementService;
class IDataService;

class AchievementUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    eng::Handle<eng::Button> backBtn, MoreCoin, MoreCoin_Back;
    eng::Handle<eng::Transform> coinIcon, animationArea;
    eng::Handle<eng::Text> coinCount, GoldCupCount, SilverCupCount, BronzeCupCount;
    eng::Handle<eng::Image> goldMedalImage, silverMedalImage, bronzeMedalImage, backButtonImage, coinFrameImage;
    eng::Handle<AchieveSetViewControl> achieveSetView;
    IDataService* dataService = nullptr;
    IAchievementService* achievementService = nullptr;

    void StartCoinCollectSq(int coinNum, eng::Transform* from);
    void StartMedalCollectSq(AchieveRarity rarity, eng::Transform* from);
    void UpdateAllAchieveUI();
    void UpdateCups();

    void OnESCClick() override;
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;
};
