#include "game/UI/UIForms/ShopUIForm.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/CoinHandler.h"
#include "game/Manager/PipeManager.h"
#include "game/RedDot/RedDotUtils.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/PaletteSVCtrl.h"
#include "game/UI/ShopScrollView.h"
#include "game/UI/UIForms/ClaimRewardUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

using V::RedDot::RedDotUtils;

namespace {

constexpr const char* TabTweenId = "topBtnAnim";

IDataService* DataSvc() { return FindMainService<IDataService>(); }

void Show(eng::CanvasGroup* group, bool on, bool interactable) {
    if (!group)
        return;
    group->Alpha = on ? 1.0f : 0.0f;
    group->BlocksRaycasts = on;
    group->Interactable = interactable;
}

eng::CanvasGroup* GroupOn(eng::Component* component) {
    return component ? component->GetSceneObject()->GetComponent<eng::CanvasGroup>() : nullptr;
}

std::string Localised(const char* key) {
    ILocalizationService* texts = FindMainService<ILocalizationService>();
    return texts ? texts->GetText(key) : key;
}

// The tab's back is its own image, its icon the image of its first child.
void PaintTab(eng::Button* tab, eng::Sprite* back, eng::Sprite* icon, float scale) {
    if (!tab)
        return;
    if (auto* image = tab->GetSceneObject()->GetComponent<eng::Image>())
        image->SetSprite(back);
    eng::Transform* t = tab->GetTransform();
    if (t->ChildCount() > 0)
        if (auto* iconImage = t->GetChild(0)->GetSceneObject()->GetComponent<eng::Image>())
            iconImage->SetSprite(icon);
    eng::TransformTweens::Scale(t, scale, ShopUIForm::TabSeconds).SetId(TabTweenId);
}

} // namespace

void ShopUIForm::Awake() {
    FadeUIPanel::Awake();
    auto bind = [this](const eng::Handle<eng::Button>& button, void (ShopUIForm::*action)()) {
        if (eng::Button* b = button.Get()) {
            eng::Handle<ShopUIForm> self = this;
            b->onClick.AddListener([self, action] {
                if (ShopUIForm* me = self.Get(); me && me->CanInteract())
                    (me->*action)();
            });
        }
    };
    bind(Back, &ShopUIForm::OnESCClick);
    bind(RandomBuy, &ShopUIForm::OnRandomBuyClick);
    bind(getCoinBtn, &ShopUIForm::OnGetCoinClick);
    if (eng::Button* b = Btn_PipeSkins.Get())
        b->onClick.AddListener([this] {
            ShowPage(ShopPageEnum::PipeSkins);
            RedDotUtils::RefreshShopPageRedDot();
        });
    if (eng::Button* b = Btn_Backgrounds.Get())
        b->onClick.AddListener([this] { ShowPage(ShopPageEnum::Backgrounds); });
    if (eng::Button* b = paletteBtn.Get())
        b->onClick.AddListener([this] { ShowPage(ShopPageEnum::Palette); });
    for (ShopSVCtrl* list : {static_cast<ShopSVCtrl*>(PipeSkinsCtrl.Get()), static_cast<ShopSVCtrl*>(BackgroundsCtrl.Get())})
        if (list)
            list->shop = this;
}

void ShopUIForm::OnESCClick() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back(false);
}

eng::Task<void> ShopUIForm::OnAnimationIn(eng::CancellationToken token) {
    UpdateUISkin();
    if (IDataService* data = DataSvc())
        if (eng::Text* amount = CoinAmount.Get())
            amount->SetText(std::to_string(data->UserData().Coins));
    ApplyPage();
    if (PipeSkinsSVCtrl* skins = PipeSkinsCtrl.Get())
        skins->UpdateItems();
    if (BackgroundsSVCtrl* backgrounds = BackgroundsCtrl.Get())
        backgrounds->UpdateItems();
    if (CurrentPage == ShopPageEnum::PipeSkins)
        RedDotUtils::RefreshShopPageRedDot();
    StartPulse();
    UpdateGetCoin();
    co_await FadeUIPanel::OnAnimationIn(token);
}

void ShopUIForm::OnDisable() {
    StopPulse();
    FadeUIPanel::OnDisable();
}

void ShopUIForm::Update() {
    UpdateGetCoin();
}

// ---- Theme and pages ---------------------------------------------------------------------------

void ShopUIForm::UpdateUISkin() {
    IDataService* data = DataSvc();
    BackgroundData* background = data ? data->ShopData().GetCurrentBackgroundData() : nullptr;
    if (background) {
        if (eng::Image* image = backButtonImage.Get())
            image->SetSprite(PipeManager::ResolveSprite(background->setBtn));
        if (eng::Image* image = coinFrameImage.Get())
            image->SetSprite(PipeManager::ResolveSprite(background->coinFrame));
        if (eng::Sprite* chosen = PipeManager::ResolveSprite(background->shopChosenBtn))
            chosenBtn = chosen;
    }
    if (PipeSkinsSVCtrl* skins = PipeSkinsCtrl.Get())
        skins->UpdateUISkin();
    eng::Tweens::Kill(TabTweenId);
    bool skinsPage = CurrentPage == ShopPageEnum::PipeSkins, backgroundsPage = CurrentPage == ShopPageEnum::Backgrounds,
         palettePage = CurrentPage == ShopPageEnum::Palette;
    PaintTab(Btn_PipeSkins.Get(), skinsPage ? chosenBtn : unchosenBtn, skinsPage ? chosenPipeSkin : unchosenPipeSkin,
             skinsPage ? ChosenTabScale : 1.0f);
    PaintTab(Btn_Backgrounds.Get(), backgroundsPage ? chosenBtn : unchosenBtn,
             backgroundsPage ? chosenBackground : unchosenBackground, backgroundsPage ? ChosenTabScale : 1.0f);
    PaintTab(paletteBtn.Get(), palettePage ? chosenBtn : unchosenBtn, palettePage ? chosenPalette : unchosenPalette,
             palettePage ? ChosenTabScale : 1.0f);
}

void ShopUIForm::ShowPage(ShopPageEnum page) {
    CurrentPage = page;
    ApplyPage();
}

void ShopUIForm::ApplyPage() {
    Show(GroupOn(PipeSkinsCtrl.Get()), CurrentPage == ShopPageEnum::PipeSkins, true);
    Show(GroupOn(BackgroundsCtrl.Get()), CurrentPage == ShopPageEnum::Backgrounds, true);
    Show(GroupOn(paletteSvCtrl.Get()), CurrentPage == ShopPageEnum::Palette, true);
    UpdateUISkin();
    ShopScrollView* pager = nullptr;
    if (CurrentPage == ShopPageEnum::PipeSkins && PipeSkinsCtrl)
        pager = PipeSkinsCtrl->shopScrollView.Get();
    else if (CurrentPage == ShopPageEnum::Backgrounds && BackgroundsCtrl)
        pager = BackgroundsCtrl->shopScrollView.Get();
    if (pager)
        pager->InvokeContentChange();
    else if (CurrentPage == ShopPageEnum::Palette)
        SetBottomButtons(false);
    if (eng::Button* buy = RandomBuy.Get()) {
        eng::Transform* t = buy->GetTransform();
        if (t->ChildCount() > 0)
            if (auto* price = t->GetChild(0)->GetSceneObject()->GetComponent<eng::Text>())
                price->SetText(std::to_string(CurrentPage == ShopPageEnum::PipeSkins ? randomPipeSkinPrice()
                                                                                     : randomBackgroundPrice()));
        Show(GroupOn(buy), true, true);
        if (auto* image = buy->GetSceneObject()->GetComponent<eng::Image>())
            image->SetColor(eng::Color{1, 1, 1, 1});
    }
}

void ShopUIForm::SetBottomButtons(bool isOn) {
    Show(bottomBtnsCg.Get(), isOn, isOn);
}

// ---- Coins and the random buy ------------------------------------------------------------------

int ShopUIForm::randomPipeSkinPrice() const {
    IDataService* data = DataSvc();
    return ShopData::RandomPipeSkinPrice(data ? data->ShopData().GetUnlockedSkinCount() : 1);
}

int ShopUIForm::randomBackgroundPrice() const {
    IDataService* data = DataSvc();
    return ShopData::RandomBackgroundPrice(data ? data->ShopData().GetUnlockedBackgroundCount() : 1);
}

eng::Tween ShopUIForm::CoinChange(int change) {
    IDataService* data = DataSvc();
    if (!data)
        return {};
    int from = data->UserData().Coins;
    data->UserData().Coins = from + change;
    Show(GroupOn(RandomBuy.Get()), true, true);
    if (eng::Button* buy = RandomBuy.Get())
        if (auto* image = buy->GetSceneObject()->GetComponent<eng::Image>())
            image->SetColor(eng::Color{1, 1, 1, 1});
    eng::Handle<eng::Text> text = CoinAmount;
    auto shown = std::make_shared<float>(static_cast<float>(from));
    return eng::Tween::To(eng::Handle<eng::Object>(GetSceneObject()), [shown] { return *shown; },
                          [shown, text](float v) {
                              *shown = v;
                              if (eng::Text* t = text.Get())
                                  t->SetText(std::to_string(static_cast<int>(std::lround(v))));
                          },
                          static_cast<float>(from + change), CoinCountSeconds)
        .OnComplete([text] {
            IDataService* d = DataSvc();
            if (eng::Text* t = text.Get(); t && d)
                t->SetText(std::to_string(d->UserData().Coins));
        });
}

void ShopUIForm::Achieve(int type, int amount) {
    if (IAchievementService* achievements = FindMainService<IAchievementService>())
        achievements->UpdateAchieveProgress(static_cast<AchieveRequestType>(type), amount);
}

void ShopUIForm::OnRandomBuyClick() {
    IDataService* data = DataSvc();
    if (!data)
        return;
    ShopData& shop = data->ShopData();
    bool skins = CurrentPage == ShopPageEnum::PipeSkins;
    int price = skins ? randomPipeSkinPrice() : randomBackgroundPrice();
    if (data->UserData().Coins < price) {
        InLevelToast::Show(Localised("nocoins"));
    } else if (ItemData* item = skins ? static_cast<ItemData*>(shop.GetRandomLockedPipeSkin())
                                      : static_cast<ItemData*>(shop.GetRandomLockedBackground())) {
        item->unlocked = true;
        CoinTween.Kill(false);
        CoinChange(-price);
        ShopSVCtrl* list = skins ? static_cast<ShopSVCtrl*>(PipeSkinsCtrl.Get()) : static_cast<ShopSVCtrl*>(BackgroundsCtrl.Get());
        ItemBase* cell = list && item->id >= 0 && item->id < static_cast<int>(list->Items.size())
                             ? list->Items[static_cast<size_t>(item->id)].Get()
                             : nullptr;
        if (Vortan::UI::IUIManager* ui = UI())
            ui->ShowUI<ClaimRewardUIForm>([cell](ClaimRewardUIForm* claim) { claim->Data = cell; });
        if (IFirebaseService* analytics = FindMainService<IFirebaseService>()) {
            if (skins)
                analytics->OnBuyBottle(shop.GetUnlockedSkinCount());
            else
                analytics->OnBuyBackground(shop.GetUnlockedBackgroundCount());
        }
        Achieve(static_cast<int>(skins ? AchieveRequestType::UnlockPipeSkin : AchieveRequestType::UnlockBackground), 1);
        Achieve(static_cast<int>(AchieveRequestType::CoinsConsume), price);
    }
    ApplyPage();
    RedDotUtils::RefreshShopPageRedDot();
}

// ---- Free coins --------------------------------------------------------------------------------

std::string ShopUIForm::FormatWait(double seconds) {
    long whole = static_cast<long>(std::ceil(std::max(seconds, 0.0) - 1e-9));
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}

void ShopUIForm::set_cdCounter(float) {
    if (IDataService* data = DataSvc())
        data->DailyRefreshData().lastGetCoinDate = eng::Clock::Now();
}

void ShopUIForm::UpdateGetCoin() {
    IDataService* data = DataSvc();
    if (!data)
        return;
    eng::DateTime now = eng::Clock::Now();
    eng::DateTime& last = data->DailyRefreshData().lastGetCoinDate;
    if (last > now)
        last = now;  // a clock set back: the wait starts again from now, never longer
    double left = RedDotUtils::GetCoinWait(now, last, getCoinCD);
    bool waiting = left > 0;
    if (eng::Image* mask = getCoinMask.Get())
        mask->GetSceneObject()->SetActive(waiting);
    if (eng::Button* button = getCoinBtn.Get())
        button->SetInteractable(!waiting);
    if (eng::Text* text = getCoinText.Get())
        text->SetText(waiting ? FormatWait(left) : "+" + std::to_string(getCoinNum));
    if (waiting)
        StopPulse();
}

void ShopUIForm::StartPulse() {
    StopPulse();
    eng::Button* button = getCoinBtn.Get();
    if (!button)
        return;
    button->GetTransform()->SetLocalScale({1, 1, 1});
    getCoinPop = eng::TransformTweens::Scale(button->GetTransform(), 1.1f, PulseSeconds)
                     .SetEase(getCoinAnimCurve)
                     .SetLoops(-1, eng::LoopType::Restart);
}

void ShopUIForm::StopPulse() {
    getCoinPop.Kill(false);
}

void ShopUIForm::OnGetCoinClick() {
    Vortan::UI::IUIManager* ui = UI();
    eng::Handle<ShopUIForm> self = this;
    UIManagerExtension::DelayToDo(ui, 0.15f, [self] {
        ShopUIForm* me = self.Get();
        if (!me)
            return;
        IADService* ads = FindMainService<IADService>();
        if (ads && ads->IsRewardLoaded())
            ads->ShowRewardAd([self] {
                if (ShopUIForm* shop = self.Get())
                    shop->GetCoinReward();
            }, RewardADType::ShopGetCoin);
        else
            InLevelToast::Show(Localised("hint_noad"));
    }, true);
}

void ShopUIForm::GetCoinReward() {
    if (CoinHandler* coins = CoinHandler::I())
        coins->GenerateCoins(FreeCoinBurst, GetTransform()->Position(), Coins.Get(), false);
    CoinTween.Kill(false);
    CoinTween = CoinChange(getCoinNum).SetDelay(CoinCountDelay);
    set_cdCounter(0);
    Achieve(static_cast<int>(AchieveRequestType::AdReward_Shop), 1);
    Achieve(static_cast<int>(AchieveRequestType::CoinsAcquire), RedDotUtils::GetCoinNum);
    RedDotUtils::RefreshShopPageRedDot();
}
