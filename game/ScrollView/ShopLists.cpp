// The two lists of the shop: building their cells, choosing an item, refreshing.
#include <string>

#include "engine/render/SpriteAtlas.h"
#include "game/Data/SettingsData.h"
#include "game/Data/ShopData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/ScrollView/BackgroundsSVCtrl.h"
#include "game/ScrollView/PipeItem.h"
#include "game/ScrollView/PipeSkinsSVCtrl.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ISpriteAtlasService.h"
#include "game/UI/UIForms/ShopUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "game/Utility/PublicPara.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace {

// The atlas is chosen by a pointer to the service's getter, so one helper serves skins and covers.
// The sprite name is the prefix with the number appended, so i = 3 looks up the prefix followed by
// 3. Null when the service or the atlas is missing.
eng::Sprite* FromAtlas(eng::SpriteAtlas* (ISpriteAtlasService::*atlas)(), std::string_view prefix, int i) {
    ISpriteAtlasService* atlases = FindMainService<ISpriteAtlasService>();
    eng::SpriteAtlas* a = atlases ? (atlases->*atlas)() : nullptr;
    return a ? a->GetSprite(std::string(prefix) + std::to_string(i)) : nullptr;
}

bool CorkOn() {
    IDataService* data = FindMainService<IDataService>();
    // Without the data service, caps count as on.
    return !data || data->SettingsData().cork;
}

eng::Sprite* SkinPicture(int page, int i) {
    // The page picks normal or special art and the setting picks the capped or plain version. The
    // number i starts again from 0 on each page.
    bool cork = CorkOn();
    std::string_view prefix = page == 0 ? (cork ? PublicPara::NormalShopCorkPipePrefix : PublicPara::NormalShopPipePrefix)
                                        : (cork ? PublicPara::SpShopCorkPipePrefix : PublicPara::SpShopPipePrefix);
    return FromAtlas(&ISpriteAtlasService::Pipe_x3_SA, prefix, i);
}

eng::Sprite* BackgroundPicture(int page, int i) {
    return FromAtlas(&ISpriteAtlasService::Bg_Cover_SA, page == 0 ? PublicPara::BgCoverPrefix : PublicPara::SpBgCoverPrefix, i);
}

bool NormalLevelInPlay() {
    IGameService* game = FindMainService<IGameService>();
    return game && game->GameMode() == GameMode::Normal;
}

} // namespace

// ---- Tube skins --------------------------------------------------------------------------------

void PipeSkinsSVCtrl::Awake() {
    // The pictures read the cap setting afresh, so the setting has to be changed before this
    // signal fires. The handle turns a late signal into nothing once the list is gone.
    if (PipeCorkSliderCtrl* cork = pipeCorkSliderCtrl.Get()) {
        eng::Handle<PipeSkinsSVCtrl> self = this;
        cork->onSliderSwitch.AddListener([self] {
            if (PipeSkinsSVCtrl* me = self.Get()) {
                me->UpdatePictures();
                if (PipeManager* board = PipeManager::I())
                    board->UpdateAllPipeCork();
            }
        });
    }
}

void PipeSkinsSVCtrl::Start() {
    ShopData* shop = Shop();
    if (!shop)
        return;
    // CurrentPipeSkin counts within its own group, while Build wants an index across both pages.
    // With ten normal skins, special skin 2 becomes cell 12.
    int current = shop->currentPipeSkinGroup == PipeSkinGroup::NormalPipes ? shop->CurrentPipeSkin
                                                                           : ShopData::PipeSkinCount + shop->CurrentPipeSkin;
    Build(shop->pipeSkinDatas, shop->spPipeSkinDatas, current, SkinPicture);
    // One entry per cell in the same order as Items; a cell that is not a PipeItem still takes up
    // an empty entry, so the indices keep matching.
    pipeItems.clear();
    for (const auto& handle : Items)
        pipeItems.emplace_back(dynamic_cast<PipeItem*>(handle.Get()));
}

void PipeSkinsSVCtrl::UpdatePictures() {
    for (size_t i = 0; i < Items.size(); ++i)
        if (ItemBase* item = Items[i].Get())
            if (eng::Image* image = item->Image.Get()) {
                // Turns the index across both pages back into page and number: with ten normal
                // skins, cell 9 is page 0, number 9, and cell 11 is page 1, number 1.
                int n = static_cast<int>(i);
                image->SetSprite(n < ShopData::PipeSkinCount ? SkinPicture(0, n) : SkinPicture(1, n - ShopData::PipeSkinCount));
            }
}

void PipeSkinsSVCtrl::SelectItem(ItemBase* item) {
    // Null for a missing or locked cell, which ends the choice before anything is stored. Past
    // this check the cell has a record, since one without a record counts as locked.
    ShopData* chosen = MarkSelected(item);
    if (!chosen)
        return;
    ShopData& shop = *chosen;
    // Stored first, because GetCurrentPipeSkinData below has to return the new skin.
    shop.SetCurrentPipeSkinID(item->ItemData->id);
    if (IFirebaseService* analytics = FindMainService<IFirebaseService>())
        analytics->OnChangeBottle(item->ItemData->id);
    // In another mode the choice is stored but the board is left as it is.
    if (NormalLevelInPlay())
        if (PipeManager* board = PipeManager::I())
            if (PipeSkinData* skin = shop.GetCurrentPipeSkinData())
                board->ChangePipesSkin(*skin);
}

void PipeSkinsSVCtrl::UpdateItems() {
    // Refresh marks through the base selection, so nothing is stored again or reported to
    // analytics.
    if (ShopData* shop = Shop())
        Refresh(shop->CurrentPipeSkinID());
}

void PipeSkinsSVCtrl::UpdateUISkin() {
    ShopData* shop = Shop();
    // The switch's art belongs to the background in use, not to the tube skin. With no background
    // it keeps the sprites it has.
    BackgroundData* background = shop ? shop->GetCurrentBackgroundData() : nullptr;
    if (!background)
        return;
    if (eng::Image* frame = corkSliderFrame.Get())
        frame->SetSprite(PipeManager::ResolveSprite(background->sliderFrame));
    if (eng::Image* fill = corkSliderFill.Get())
        fill->SetSprite(PipeManager::ResolveSprite(background->sliderFill));
}

// ---- Backgrounds -------------------------------------------------------------------------------

void BackgroundsSVCtrl::Awake() {
    // Cells are made here, so the template name and the pages have to be set before this runs.
    // Without a catalogue no cell is made.
    ShopData* shop = Shop();
    if (shop)
        Build(shop->backgroundDatas, shop->spBackgroundDatas, shop->CurrentBackgroundID(), BackgroundPicture);
}

void BackgroundsSVCtrl::SelectItem(ItemBase* item) {
    // Moves the mark and returns the catalogue, or null for a missing or locked cell, so the
    // record is present below.
    ShopData* chosen = MarkSelected(item);
    if (!chosen)
        return;
    ShopData& shop = *chosen;
    // Comes before the updates below, so that the current background they look up is already the
    // new one.
    shop.SetCurrentBackgroundID(item->ItemData->id);
    if (IFirebaseService* analytics = FindMainService<IFirebaseService>())
        analytics->OnChangeBackground(item->ItemData->id);
    // The local `shop` is the catalogue and hides the member of that name, so the form needs
    // `this->`.
    if (ShopUIForm* form = this->shop.Get())
        form->UpdateUISkin();
    if (NormalLevelInPlay())
        if (BackgroundData* background = shop.GetCurrentBackgroundData())
            UIManagerExtension::ChangeBackground(Vortan::UI::UIManager::I(), *background);
    // The pet's line on show takes the new background's colours.
    if (IDogService* dog = FindMainService<IDogService>())
        dog->UpdateDogTextDisplay();
}

// Brings locks and mark up to date without re-theming the shop or the game screen.
void BackgroundsSVCtrl::UpdateItems() {
    if (ShopData* shop = Shop())
        Refresh(shop->CurrentBackgroundID());
}
