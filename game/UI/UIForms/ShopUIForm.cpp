/*
 * Runs the shop screen: it switches pages, sells random locked items for coins and gives coins for
 * a watched ad. Opening goes through OnAnimationIn, which fills in the balance, page, lists and
 * coin button before it awaits the fade. Page changes meet in ApplyPage, which shows one canvas
 * group, repaints the tabs through UpdateUISkin and rewrites the price. Coins, unlocked items, the
 * time of the last free coins and the guide flags live in the data service, and the screen is
 * redrawn from them. The delayed and ad callbacks hold a handle and look the form up again when
 * they run.
 */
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
#include "game/UI/UIForms/GameUIForm.h"
#include "game/Service/IGameService.h"
#include "engine/ui/UITweens.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

using V::RedDot::RedDotUtils;

namespace {

// Shared by the scale tweens of all three tabs, so that one Kill in UpdateUISkin stops them
// together.
constexpr const char* TabTweenId = "topBtnAnim";

IDataService* DataSvc() { return FindMainService<IDataService>(); }

// Hides by transparency and leaves the object active. Pages are passed interactable = true even
// while hidden; it is BlocksRaycasts that keeps touches off them.
void Show(eng::CanvasGroup* group, bool on, bool interactable) {
    if (!group)
        return;
    group->Alpha = on ? 1.0f : 0.0f;
    group->BlocksRaycasts = on;
    group->Interactable = interactable;
}

// A null component or one without a group gives null, which Show ignores, so the two can be nested
// without checks.
eng::CanvasGroup* GroupOn(eng::Component* component) {
    return component ? component->GetSceneObject()->GetComponent<eng::CanvasGroup>() : nullptr;
}

// Without a localisation service the key itself is shown in place of the text.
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
    // The tween carries the shared id so that the next repaint can stop it halfway and scale on
    // from the size reached.
    eng::TransformTweens::Scale(t, scale, ShopUIForm::TabSeconds).SetId(TabTweenId);
}

} // namespace

void ShopUIForm::Awake() {
    FadeUIPanel::Awake();
    // Wraps an action so that it runs only while the form still exists and CanInteract() holds.
    // Buttons that are not set are passed over.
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
    bind(spGuideBtn, &ShopUIForm::OnSpGuideEnd);
    if (eng::Button* b = Btn_PipeSkins.Get())
        b->onClick.AddListener([this] {
            // The page is switched first and the red dot refreshed afterwards, so the refresh
            // comes when CurrentPage is already the skin page.
            ShowPage(ShopPageEnum::PipeSkins);
            RedDotUtils::RefreshShopPageRedDot();
        });
    if (eng::Button* b = Btn_Backgrounds.Get())
        b->onClick.AddListener([this] { ShowPage(ShopPageEnum::Backgrounds); });
    if (eng::Button* b = paletteBtn.Get())
        b->onClick.AddListener([this] { ShowPage(ShopPageEnum::Palette); });
    // The two lists have different types, so both are cast to their common base. Each gets a
    // pointer back to this form.
    for (ShopSVCtrl* list : {static_cast<ShopSVCtrl*>(PipeSkinsCtrl.Get()), static_cast<ShopSVCtrl*>(BackgroundsCtrl.Get())})
        if (list)
            list->shop = this;
}

// Serves both the back key and the Back button, which Awake binds to it.
void ShopUIForm::OnESCClick() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back(false);
}

// Everything the player will see is brought up to date before the base animation is awaited at the
// end. The page itself is not reset: ApplyPage shows whatever CurrentPage held at the last
// closing.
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
    // The order matters: UpdateGetCoin stops the pulse again at once if the cool-down is still
    // running.
    StartPulse();
    UpdateGetCoin();
    // With both flags set the two guides start one after the other. The second call replaces the
    // finger loop, texts and page of the first, so the skin guide is the one on view.
    if (IDataService* data = DataSvc()) {
        if (data->UserData().showSpBackgroundGuide)
            StartSpGuide(true);
        if (data->UserData().showSpPipeSkinGuide)
            StartSpGuide(false);
    }
    co_await FadeUIPanel::OnAnimationIn(token);
}

// The pulse loops without end, so it has to be stopped by hand when the screen goes away.
void ShopUIForm::OnDisable() {
    StopPulse();
    FadeUIPanel::OnDisable();
}

// Runs each frame so that the countdown on the coin button moves and the button opens by itself
// when the wait is over.
void ShopUIForm::Update() {
    UpdateGetCoin();
}

// ---- Theme and pages ---------------------------------------------------------------------------

void ShopUIForm::UpdateUISkin() {
    // Without data or a current background the pictures stay as they are, but the tabs below are
    // still repainted for the current page.
    IDataService* data = DataSvc();
    BackgroundData* background = data ? data->ShopData().GetCurrentBackgroundData() : nullptr;
    if (background) {
        if (eng::Image* image = backButtonImage.Get())
            image->SetSprite(PipeManager::ResolveSprite(background->setBtn));
        if (eng::Image* image = coinFrameImage.Get())
            image->SetSprite(PipeManager::ResolveSprite(background->coinFrame));
        // Replaced only when the sprite was found; otherwise the chosen tab keeps the back it had,
        // at first the one from the template.
        if (eng::Sprite* chosen = PipeManager::ResolveSprite(background->shopChosenBtn))
            chosenBtn = chosen;
    }
    if (PipeSkinsSVCtrl* skins = PipeSkinsCtrl.Get())
        skins->UpdateUISkin();
    // Must come before the PaintTab calls. Old scale tweens left running would pull the same tabs
    // towards a different size.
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

// Only records the page and redraws; red dots are left to the callers that need them.
void ShopUIForm::ShowPage(ShopPageEnum page) {
    CurrentPage = page;
    ApplyPage();
}

// Safe to call repeatedly, since it derives the whole view from CurrentPage. OnRandomBuyClick also
// uses it to refresh the price after a purchase.
void ShopUIForm::ApplyPage() {
    Show(GroupOn(PipeSkinsCtrl.Get()), CurrentPage == ShopPageEnum::PipeSkins, true);
    Show(GroupOn(BackgroundsCtrl.Get()), CurrentPage == ShopPageEnum::Backgrounds, true);
    Show(GroupOn(paletteSvCtrl.Get()), CurrentPage == ShopPageEnum::Palette, true);
    UpdateUISkin();
    // Stays null on the palette page, which has no pager. The bottom buttons are then hidden here
    // directly, while on the item pages the pager's listeners are told of the content again.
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
        // The price is the first child of the buy button. The template has to create it before the
        // button's other children, or the number would land in the wrong object.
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

// Here interactable follows the visibility too, unlike the pages in ApplyPage.
void ShopUIForm::SetBottomButtons(bool isOn) {
    Show(bottomBtnsCg.Get(), isOn, isOn);
}

// ---- Coins and the random buy ------------------------------------------------------------------

int ShopUIForm::randomPipeSkinPrice() const {
    // Without data one unlocked skin is assumed. The price depends on the number unlocked, so it
    // changes as soon as an item is bought.
    IDataService* data = DataSvc();
    return ShopData::RandomPipeSkinPrice(data ? data->ShopData().GetUnlockedSkinCount() : 1);
}

int ShopUIForm::randomBackgroundPrice() const {
    IDataService* data = DataSvc();
    return ShopData::RandomBackgroundPrice(data ? data->ShopData().GetUnlockedBackgroundCount() : 1);
}

// The stored balance changes before the tween starts; only the number on the screen takes its
// time. From 1000 with a change of 200, the data holds 1200 at once while the text runs from 1000
// to 1200. Killing or delaying the returned tween therefore never costs coins. Without data
// nothing changes and an empty tween is returned.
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
    // The getter and setter need one value between them that outlives this call, so it sits in a
    // shared pointer held by both lambdas.
    auto shown = std::make_shared<float>(static_cast<float>(from));
    return eng::Tween::To(eng::Handle<eng::Object>(GetSceneObject()), [shown] { return *shown; },
                          [shown, text](float v) {
                              *shown = v;
                              if (eng::Text* t = text.Get())
                                  t->SetText(std::to_string(static_cast<int>(std::lround(v))));
                          },
                          static_cast<float>(from + change), CoinCountSeconds)
        .OnComplete([text] {
            // Ends on the stored balance and not on the tween's own goal, so the text is right
            // even if the coins changed again during the count.
            IDataService* d = DataSvc();
            if (eng::Text* t = text.Get(); t && d)
                t->SetText(std::to_string(d->UserData().Coins));
        });
}

void ShopUIForm::Achieve(int type, int amount) {
    if (IAchievementService* achievements = FindMainService<IAchievementService>())
        achievements->UpdateAchieveProgress(static_cast<AchieveRequestType>(type), amount);
}

// The outcome is one of three: too few coins gives a toast, no locked item left does nothing, and
// otherwise the item is unlocked and paid for. With data present, all three end in ApplyPage and a
// red-dot refresh.
void ShopUIForm::OnRandomBuyClick() {
    IDataService* data = DataSvc();
    if (!data)
        return;
    ShopData& shop = data->ShopData();
    bool skins = CurrentPage == ShopPageEnum::PipeSkins;
    // Taken before the unlock below. Asked again afterwards, the price would be that of the next
    // item.
    int price = skins ? randomPipeSkinPrice() : randomBackgroundPrice();
    if (data->UserData().Coins < price) {
        InLevelToast::Show(Localised("nocoins"));
    } else if (ItemData* item = skins ? static_cast<ItemData*>(shop.GetRandomLockedPipeSkin())
                                      : static_cast<ItemData*>(shop.GetRandomLockedBackground())) {
        item->unlocked = true;
        // Stops a free-coin count still running, so that it does not write to the same text as the
        // new one.
        CoinTween.Kill(false);
        CoinChange(-price);
        ShopSVCtrl* list = skins ? static_cast<ShopSVCtrl*>(PipeSkinsCtrl.Get()) : static_cast<ShopSVCtrl*>(BackgroundsCtrl.Get());
        // The item's id doubles as its index in the list. If the list is missing or the id lies
        // outside it, the claim screen receives a null cell.
        ItemBase* cell = list && item->id >= 0 && item->id < static_cast<int>(list->Items.size())
                             ? list->Items[static_cast<size_t>(item->id)].Get()
                             : nullptr;
        if (Vortan::UI::IUIManager* ui = UI())
            ui->ShowUI<ClaimRewardUIForm>([cell](ClaimRewardUIForm* claim) { claim->Data = cell; });
        // The counts are read after the unlock, so they include the item just bought.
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
    // Negative waits count as zero. The tiny subtraction keeps rounding noise just above a whole
    // second from adding one more: 61.5 gives 62 and "01:02", while 900.0000000001 stays "15:00".
    // Minutes are not folded into hours, so 3600 reads "60:00".
    long whole = static_cast<long>(std::ceil(std::max(seconds, 0.0) - 1e-9));
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}

// The argument is ignored. The cool-down is a stored moment, not a running counter, so it goes on
// while the shop is closed.
void ShopUIForm::set_cdCounter(float) {
    if (IDataService* data = DataSvc())
        data->DailyRefreshData().lastGetCoinDate = eng::Clock::Now();
}

void ShopUIForm::UpdateGetCoin() {
    IDataService* data = DataSvc();
    if (!data)
        return;
    eng::DateTime now = eng::Clock::Now();
    // A reference into the stored data, so the correction below is kept and not just used for this
    // call.
    eng::DateTime& last = data->DailyRefreshData().lastGetCoinDate;
    if (last > now)
        last = now;  // a clock set back: the wait starts again from now, never longer
    double left = RedDotUtils::GetCoinWait(now, last, getCoinCD);
    bool waiting = left > 0;
    if (eng::Image* mask = getCoinMask.Get())
        mask->GetSceneObject()->SetActive(waiting);
    if (eng::Button* button = getCoinBtn.Get())
        button->SetInteractable(!waiting);
    // Either the time left or the reward, for instance "+200" when getCoinNum is 200.
    if (eng::Text* text = getCoinText.Get())
        text->SetText(waiting ? FormatWait(left) : "+" + std::to_string(getCoinNum));
    // Repeated each frame of the wait. The pulse is started again only by the next OnAnimationIn.
    if (waiting)
        StopPulse();
}

void ShopUIForm::StartPulse() {
    // Stops the old loop first, so that opening the shop again does not leave two loops on one
    // button.
    StopPulse();
    eng::Button* button = getCoinBtn.Get();
    if (!button)
        return;
    // A killed pulse leaves the button at whatever size it had reached. Starting from there would
    // shift the whole pulse, so the scale is set back to 1 first.
    button->GetTransform()->SetLocalScale({1, 1, 1});
    // The template's curve goes 0, 1, 0, so the button grows from 1 to 1.1 in 0.75 s and is back
    // at 1 after 1.5 s. As it ends where it began, the restart shows no jump.
    getCoinPop = eng::TransformTweens::Scale(button->GetTransform(), 1.1f, PulseSeconds)
                     .SetEase(getCoinAnimCurve)
                     .SetLoops(-1, eng::LoopType::Restart);
}

void ShopUIForm::StopPulse() {
    getCoinPop.Kill(false);
}

// The form is looked up after the short delay and once more when the ad pays out, because it may
// be gone by either time. Coins are given only from the reward callback; if no ad is loaded the
// player gets a toast.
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
    // The delay holds back only the counting text, which starts after 0.8 s and ends 1 s later.
    // The balance is already raised when CoinChange returns.
    CoinTween = CoinChange(getCoinNum).SetDelay(CoinCountDelay);
    set_cdCounter(0);
    Achieve(static_cast<int>(AchieveRequestType::AdReward_Shop), 1);
    Achieve(static_cast<int>(AchieveRequestType::CoinsAcquire), RedDotUtils::GetCoinNum);
    // Comes after the cool-down was restarted, so the red dot is worked out from the new time.
    RedDotUtils::RefreshShopPageRedDot();
}

// ---- The special-item guide --------------------------------------------------------------------

namespace {

// One id for both guides, so starting either one or ending them stops the same loop.
constexpr const char* FingerId = "spBackgroundGuideFingerAnim";

void Shown(const eng::Handle<eng::SceneObject>& object, bool on) {
    if (eng::SceneObject* o = object.Get())
        o->SetActive(on);
}

// The last sibling is drawn over the others, so calling this on several siblings in turn stacks
// them in that order.
void ToFront(eng::SceneObject* object) {
    if (object)
        object->GetTransform()->SetAsLastSibling();
}

} // namespace

ShopSVCtrl* ShopUIForm::ListOf(bool backgrounds) const {
    return backgrounds ? static_cast<ShopSVCtrl*>(BackgroundsCtrl.Get()) : static_cast<ShopSVCtrl*>(PipeSkinsCtrl.Get());
}

// Shows step 1 for one kind of item, turns to the normal items and waits for the player to swipe
// on. SpGuideStep2 takes over from the pager's signal.
void ShopUIForm::StartSpGuide(bool backgrounds) {
    Shown(guidePage, true);
    Shown(block, true);
    // This kind's text panel stays hidden until step 2 shows it.
    Shown(backgrounds ? backgroundTextBlock : pipeTextBlock, false);
    Shown(spGuide1, true);
    Shown(spGuide2, false);
    Shown(spBgGuide1Text, backgrounds);
    Shown(spPipeGuide1Text, !backgrounds);

    // The finger loop: one at a time, however often the shop opens with a flag set.
    eng::Tweens::Kill(FingerId);
    eng::Image* finger = spGuide1Finger.Get();
    eng::Image* arrow = spGuide1Arrow.Get();
    if (finger && arrow) {
        eng::Sequence s = eng::Sequence::Create().SetId(FingerId).SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
        eng::Handle<eng::Image> f = finger, a = arrow;
        // Runs at the start of each round and puts the finger back on the right and the arrow back
        // to short and transparent; the tweens after it start from there.
        s.AppendCallback([f, a] {
            if (eng::Image* fi = f.Get())
                fi->GetTransform()->SetLocalPosition({200, 0, 0});
            if (eng::Image* ar = a.Get()) {
                eng::RectTransform::Of(ar->GetTransform())->SetSizeDelta({250, 182});
                ar->SetColor({1, 1, 1, 0});
            }
        });
        s.Append(eng::TransformTweens::Scale(finger->GetTransform(), 0.9f, 0.2f).SetEase(eng::Ease::Linear));
        s.Join(eng::UITweens::Fade(arrow, 1, 0.2f).SetEase(eng::Ease::Linear));
        // The finger moves 400 units left while the arrow widens by the same 400, from 250 to 650.
        // One round takes 0.2 + 1 + 0.2 s and a pause of 1 s, 2.4 s in all.
        s.Append(eng::TransformTweens::LocalMoveX(finger->GetTransform(), -200, 1.0f));
        s.Join(eng::UITweens::SizeDelta(eng::RectTransform::Of(arrow->GetTransform()), {650, 182}, 1.0f));
        s.Append(eng::TransformTweens::Scale(finger->GetTransform(), 1.0f, 0.2f).SetEase(eng::Ease::Linear));
        s.Join(eng::UITweens::Fade(arrow, 0, 0.2f).SetEase(eng::Ease::Linear));
        s.AppendInterval(1.0f);
        s.SetLoops(-1, eng::LoopType::Restart);
    }

    ShowPage(backgrounds ? ShopPageEnum::Backgrounds : ShopPageEnum::PipeSkins);
    if (!backgrounds)
        RedDotUtils::RefreshShopPageRedDot();
    ShopSVCtrl* list = ListOf(backgrounds);
    ShopScrollView* pager = list ? list->shopScrollView.Get() : nullptr;
    // Goes back to page 0 so that there is a swipe left to make; step 2 waits for page 1.
    if (pager)
        pager->ChangeCurrentPage(0);
    // The list above the blocker, the guide above the list.
    ToFront(block.Get());
    if (list) {
        // The list's parent is raised first, since the list can only be moved among its own
        // siblings. Without that step the whole page area would stay under the blocker.
        ToFront(list->GetSceneObject()->GetTransform()->Parent() ? list->GetSceneObject()->GetTransform()->Parent()->GetSceneObject() : nullptr);
        ToFront(list->GetSceneObject());
    }
    ToFront(guidePage.Get());

    // Step 2 when the pager reaches the special page; one listener per pager.
    int k = backgrounds ? 1 : 0;
    // The flag outlives one opening. If the shop is closed in mid-guide and opened again, no
    // second listener is added.
    if (pager && !m_GuideListening[k]) {
        eng::Handle<ShopUIForm> self = this;
        m_GuideListener[k] = pager->onContentChange.AddListener([self, backgrounds](int page) {
            if (ShopUIForm* me = self.Get())
                me->SpGuideStep2(backgrounds, page);
        });
        m_GuideListening[k] = true;
    }
}

void ShopUIForm::SpGuideStep2(bool backgrounds, int page) {
    // The pager also reports page 0 and may report the same page repeatedly; only page 1, the
    // special items, leads on.
    if (page != 1)
        return;
    Shown(guidePage, true);
    Shown(block, true);
    Shown(backgrounds ? backgroundTextBlock : pipeTextBlock, true);
    Shown(spGuide1, false);
    Shown(spGuide2, true);
    Shown(spBgGuide2Text, backgrounds);
    Shown(spPipeGuide2Text, !backgrounds);
}

// Ends both guides at once, whichever was running, and undoes what StartSpGuide set up: the
// objects, the finger loop and the pager listeners.
void ShopUIForm::OnSpGuideEnd() {
    for (const auto* part : {&guidePage, &block, &backgroundTextBlock, &pipeTextBlock, &spGuide1, &spGuide2})
        Shown(*part, false);
    eng::Tweens::Kill(FingerId);
    for (int k = 0; k < 2; ++k)
        if (m_GuideListening[k]) {
            if (ShopSVCtrl* list = ListOf(k == 1))
                if (ShopScrollView* pager = list->shopScrollView.Get())
                    pager->onContentChange.RemoveListener(m_GuideListener[k]);
            m_GuideListening[k] = false;
        }
    Vortan::UI::IUIManager* ui = UI();
    if (auto* game = ui ? ui->GetUI<GameUIForm>() : nullptr)
        game->HideGuidePage();
    // Clearing both flags keeps OnAnimationIn from starting the guide at the next opening.
    if (IDataService* data = DataSvc()) {
        data->UserData().showSpBackgroundGuide = false;
        data->UserData().showSpPipeSkinGuide = false;
    }
    // The callback may run long after this form has closed, so it captures nothing and looks the
    // service up again.
    if (IGameService* game = FindMainService<IGameService>())
        game->WaitUntilNormalLevelDo([] {
            IGameService* g = FindMainService<IGameService>();
            if (g && g->CanShowReview(ShowReviewType::FirstGetSpBackground))
                g->ShowReview(ShowReviewType::FirstGetSpBackground);
        });
}
