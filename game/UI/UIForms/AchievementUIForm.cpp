/*
 * Runs the achievement screen. Awake finds the services, wires the buttons and fills the list of
 * sets; each opening then refreshes background, rows and cups before the fade starts, while Update
 * keeps the coin counter equal to the stored coins. The two collect methods animate a reward from
 * the place it was earned, and the medal's flight ends by refreshing the cup counts.
 */
#include "game/UI/UIForms/AchievementUIForm.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Achievement/AchieveSetList_SO.h"
#include "game/Achievement/AchieveSprites.h"
#include "game/Achievement/AchievementRow.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/CoinHandler.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IDataService.h"
#include "game/UI/ScreenByName.h"
#include "game/UI/UIForms/SettingsUIFormParts.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

void AchievementUIForm::Awake() {
    dataService = FindMainService<IDataService>();
    achievementService = FindMainService<IAchievementService>();
    FadeUIPanel::Awake();
    // The listener holds a handle, not a raw pointer, so a click after the form is gone finds null
    // and does nothing.
    eng::Handle<AchievementUIForm> self(this);
    if (eng::Button* b = backBtn.Get())
        b->onClick.AddListener([self] {
            if (AchievementUIForm* f = self.Get())
                f->OnESCClick();
        });
    for (const auto* coin : {&MoreCoin, &MoreCoin_Back})
        if (eng::Button* b = coin->Get())
            b->onClick.AddListener([] { ScreenByName::Open("ShopUIForm"); });
    if (AchieveSetViewControl* view = achieveSetView.Get(); view && achievementService) {
        // Set before the rows are built, so the view already knows its form while InitAchieveSet
        // runs.
        view->form = this;
        view->InitAchieveSet(achievementService->AchieveSetListSO().achieveSetList);
    }
}

void AchievementUIForm::OnESCClick() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back(false);
}

void AchievementUIForm::Update() {
    if (eng::Text* t = coinCount.Get(); t && dataService)
        t->SetText(std::to_string(dataService->UserData().Coins));
}

eng::Task<void> AchievementUIForm::OnAnimationIn(eng::CancellationToken token) {
    // Called by hand so the counter is already right in the first frame of the fade.
    Update();
    SettingsParts::WearBackground(dataService, backButtonImage.Get(), coinFrameImage.Get());
    UpdateAllAchieveUI();
    UpdateCups();
    co_await FadeUIPanel::OnAnimationIn(token);
}

void AchievementUIForm::UpdateAllAchieveUI() {
    if (AchieveSetViewControl* view = achieveSetView.Get())
        view->UpdateAllContents();
}

void AchievementUIForm::UpdateCups() {
    // Starts at zero, so without the service the cups read 0.
    std::array<int, 3> cups{};
    if (achievementService)
        achievementService->GetCupNumber(cups);
    const eng::Handle<eng::Text>* texts[] = {&GoldCupCount, &SilverCupCount, &BronzeCupCount};
    for (int i = 0; i < 3; ++i)
        if (eng::Text* t = texts[i]->Get())
            t->SetText(std::to_string(cups[i]));
}

void AchievementUIForm::StartCoinCollectSq(int coinNum, eng::Transform* from) {
    if (coinNum <= 0 || !from)
        return;
    // Without a coin handler there is no flight, and the reward is added straight to the stored
    // coins; the next Update shows it.
    if (CoinHandler* coins = CoinHandler::I())
        coins->GenerateCoins(coinNum, from->Position(), coinIcon.Get(), true);
    else if (dataService)
        dataService->UserData().Coins += coinNum;
}

void AchievementUIForm::StartMedalCollectSq(AchieveRarity rarity, eng::Transform* from) {
    // The rarity serves as an index: 0 is gold, 1 silver and 2 bronze, for both the sprite and the
    // target cup. Other values are turned away before they can index the table.
    const int r = static_cast<int>(rarity);
    if (r < 0 || r > 2 || !from || !animationArea.Get())
        return;
    static const char* const medals[] = {"medal_gold", "medal_silver", "medal_bronze"};
    eng::Image* cup = (r == 0 ? goldMedalImage : r == 1 ? silverMedalImage : bronzeMedalImage).Get();
    eng::Image* medal = TemplateKit::Picture(GetSceneObject()->GetScene(), animationArea->GetSceneObject(), "Medal",
                                             AchieveSprites::Atlas, medals[r], {0.5f, 0.5f}, {0, 0}, {130, 130});
    medal->RaycastTarget = false;
    eng::Transform* t = medal->GetTransform();
    // Moves the medal from the centre of the layer, where it was created, to the collected row's
    // world position.
    t->SetPosition(from->Position());
    t->SetLocalScale({0, 0, 0});
    eng::Handle<AchievementUIForm> self(this);
    eng::Handle<eng::SceneObject> object(medal->GetSceneObject());
    eng::Sequence sq = eng::Sequence::Create();
    sq.Append(eng::TransformTweens::Scale(t, 1.0f, 0.2f).SetEase(eng::Ease::OutBack));
    // The whole flight takes 0.2 + 0.5 + 0.2 = 0.9 seconds; without a cup image the medal just
    // grows and shrinks in place.
    if (cup)
        sq.Append(eng::TransformTweens::Move(t, cup->GetTransform()->Position(), 0.5f).SetEase(eng::Ease::InBack));
    sq.Append(eng::TransformTweens::Scale(t, 0.0f, 0.2f));
    // Form and medal are checked separately, so the medal is still destroyed when the form has
    // gone first.
    sq.AppendCallback([self, object] {
        if (AchievementUIForm* f = self.Get())
            f->UpdateCups();
        if (eng::SceneObject* o = object.Get())
            o->GetScene().Destroy(o);
    });
}
