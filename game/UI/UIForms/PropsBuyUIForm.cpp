/*
 * Sells one kind of prop, for coins or for a watched ad. SetUIType chooses the kind and must come
 * before the pop-up is used, since both buttons act on the stored type. Either way of paying ends
 * in Grant, which raises the player's stock and updates the matching button on the game screen,
 * and then the pop-up closes through the screen manager.
 */
#include "game/UI/UIForms/PropsBuyUIForm.h"

#include <stdexcept>

#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IADService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/ILocalizationService.h"
#include "game/Service/IUIService.h"
#include "game/UI/AddPipeBtn.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UndoBtn.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace UI::UIForms {

void PropsBuyUIForm::Awake() {
    dataService = FindMainService<IDataService>();
    adService = FindMainService<IADService>();
    localizationService = FindMainService<ILocalizationService>();
    uiService = FindMainService<IUIService>();
    firebaseService = FindMainService<IFirebaseService>();
    PopUIPanel::Awake();
    if (eng::Button* b = buyButton.Get())
        b->onClick.AddListener([this] { OnBuyClick(); });
    if (eng::Button* b = adButton.Get())
        b->onClick.AddListener([this] { OnAdClick(); });
    // Looked up once, here; if the game screen is absent, Grant still adds the stock and only
    // skips the button.
    if (Vortan::UI::IUIManager* ui = UI())
        gameUIForm = ui->GetUI<GameUIForm>();
}

// The one table of amounts, which also serves as a check: a value outside the enum falls past the
// switch and throws.
int PropsBuyUIForm::StockAdded(PropsBuyUIType type) {
    switch (type) {
    case PropsBuyUIType::Undo:
        return 5;
    case PropsBuyUIType::AddPipe:
        return 1;
    case PropsBuyUIType::Tap:
        return 2;
    case PropsBuyUIType::ShowAnswer:
        return 0;
    }
    throw std::out_of_range("PropsBuyUIType " + std::to_string(static_cast<int>(type)));
}

void PropsBuyUIForm::SetUIType(PropsBuyUIType type) {
    // Called only for its check, so a bad type throws before the stored type or the pictures
    // change.
    StockAdded(type);
    uiType = type;
    // Only the alpha changes: all four pictures stay active and exactly one is visible.
    auto show = [type](const eng::Handle<eng::CanvasGroup>& g, PropsBuyUIType mine) {
        if (eng::CanvasGroup* group = g.Get())
            group->Alpha = type == mine ? 1.0f : 0.0f;
    };
    show(caseUndo, PropsBuyUIType::Undo);
    show(caseAddPipe, PropsBuyUIType::AddPipe);
    show(caseTap, PropsBuyUIType::Tap);
    show(caseShowAnswer, PropsBuyUIType::ShowAnswer);
    if (eng::Text* t = coinNum.Get(); t && dataService)
        t->SetText(std::to_string(dataService->UserData().Coins));
    if (dataService)
        if (BackgroundData* bg = dataService->ShopData().GetCurrentBackgroundData())
            if (eng::Sprite* frame = PipeManager::ResolveSprite(bg->coinFrame))
                if (eng::Image* image = coinFrame.Get())
                    image->SetSprite(frame);
}

void PropsBuyUIForm::Toast(const std::string& key) {
    InLevelToast::Show(localizationService ? localizationService->GetText(key) : key);
}

// Adds stock without asking for payment; callers must have settled that. With a stock of 3, an
// Undo grant leaves 8. The button is updated after the count because it has to show the new
// number.
void PropsBuyUIForm::Grant() {
    if (!dataService)
        return;
    UserData& user = dataService->UserData();
    GameUIForm* game = gameUIForm.Get();
    switch (uiType) {
    case PropsBuyUIType::Undo:
        user.Undo += StockAdded(uiType);
        if (game && game->UndoBtn)
            game->UndoBtn->UpdateBtn();
        break;
    case PropsBuyUIType::AddPipe:
        user.AddPipe += StockAdded(uiType);
        if (game && game->AddPipeBtn)
            game->AddPipeBtn->UpdateBtn();
        break;
    case PropsBuyUIType::Tap:
        user.Tap += StockAdded(uiType);
        if (game && game->TapBtn)
            game->TapBtn->UpdateBtn();
        break;
    case PropsBuyUIType::ShowAnswer:
        break;
    }
}

void PropsBuyUIForm::OnBuyClick() {
    // A pop-up on its way out sells nothing more.
    if (!CanInteract() || !dataService)
        return;
    // Throws on a bad type before any coins are taken.
    StockAdded(uiType);
    UserData& user = dataService->UserData();
    // Coins equal to the price are enough. With fewer, the pop-up stays open after the toast, so
    // the ad can still be chosen.
    if (user.Coins < Price) {
        Toast("nocoins");
        return;
    }
    if (uiType != PropsBuyUIType::ShowAnswer) {
        user.Coins -= Price;
        Grant();
        if (firebaseService)
            firebaseService->OnPropBuy(uiType == PropsBuyUIType::Undo      ? PropItemType::Undo
                                       : uiType == PropsBuyUIType::AddPipe ? PropItemType::AddPipe
                                                                           : PropItemType::Tap);
    }
    if (eng::Text* t = coinNum.Get())
        t->SetText(std::to_string(user.Coins));
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back();
}

void PropsBuyUIForm::OnAdClick() {
    // The same guard as for buying: a pop-up on its way out starts no ad.
    if (!CanInteract())
        return;
    StockAdded(uiType);
    // A missing service and an ad that is not loaded are treated alike: a toast, and the pop-up
    // stays.
    if (!adService || !adService->IsRewardLoaded()) {
        Toast("hint_noad");
        return;
    }
    RewardADType placement = uiType == PropsBuyUIType::Undo      ? RewardADType::GetUndoItem
                             : uiType == PropsBuyUIType::AddPipe ? RewardADType::GetAddPipeItem
                             : uiType == PropsBuyUIType::Tap     ? RewardADType::GetTapItem
                                                                 : RewardADType::GetShowAnswerItem;
    // The reward arrives later, when the pop-up may be destroyed or closed. The handle and IsShow
    // catch both cases, so Back is not called while another screen is on top in its place.
    eng::Handle<PropsBuyUIForm> self = this;
    adService->ShowRewardAd([self] {
        PropsBuyUIForm* me = self.Get();
        if (!me || !me->IsShow())
            return;
        me->Grant();
        if (Vortan::UI::IUIManager* ui = me->UI())
            ui->Back();
    }, placement);
}

} // namespace UI::UIForms
