/*
 * Shows the colours of one palette and lets the player use, drop or unlock them. Opening the
 * screen rebuilds a cell for each colour from the shop data, which holds the real state; cells
 * only mirror it. A tap on a cell sends an event, and the screen answers by changing the slot in
 * use and repainting the preview and the board. A watched ad is booked straight into the colour's
 * record, then the matching cell and the equip-all button follow. The id of the palette must be
 * set before the opening animation starts, because the cells are built there.
 */
#include "game/UI/UIForms/PaletteColorUIForm.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IADService.h"
#include "game/Service/IDataService.h"
#include "game/Service/ILocalizationService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/InLevelToast.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

using Data::ItemData::PaletteColorUnlockType;

namespace {

// Looked up on every use and not stored, so callers must be ready for null.
IDataService* DataService() { return FindMainService<IDataService>(); }

// Without a localization service the key itself is shown in place of the text.
std::string Localised(const std::string& key) {
    ILocalizationService* texts = FindMainService<ILocalizationService>();
    return texts ? texts->GetText(key) : key;
}

// Switches the whole object that carries the component, children included, and accepts null, so
// unset handles need no check by the caller.
void SetShown(eng::Component* component, bool shown) {
    if (component)
        component->GetSceneObject()->SetActive(shown);
}

// "{0}" and "{1}" of `pattern` filled in.
std::string Fill(std::string pattern, const std::string& a, const std::string& b) {
    // Each mark is replaced once, at its first place, and a pattern without the mark is left as it
    // is. With "12" and "15", "Finish {0} and {1}" becomes "Finish 12 and 15".
    for (auto [mark, value] : {std::pair<std::string, std::string>{"{0}", a}, {"{1}", b}})
        if (size_t at = pattern.find(mark); at != std::string::npos)
            pattern.replace(at, mark.size(), value);
    return pattern;
}

// Drops the event when there is no service locator, for then there is no event bus to carry it.
template <class T>
void Send(const T& e) {
    if (MainServiceLocator::Exists())
        MainServiceLocator::I().GetEvents().Send(e);
}

} // namespace

// ---- The preview ------------------------------------------------------------------------------

void PaletteExampleItem::UpdateWaterList() {
    // Stops at the shorter of the two lists, so units beyond the colours in use keep the colour
    // they had.
    IDataService* data = DataService();
    if (!data)
        return;
    ShopData::PaletteData current = data->ShopData().GetCurrentPaletteData();
    for (size_t i = 0; i < waterList.size() && i < current.paletteColorList.size(); ++i)
        if (eng::Image* unit = waterList[i].Get())
            unit->SetColor(current.paletteColorList[i].color);
}

// ---- A colour cell -----------------------------------------------------------------------------

void PaletteColorItem::Awake() {
    // Both listeners go through a handle, because cells are destroyed and made anew each time the
    // screen opens.
    eng::Handle<PaletteColorItem> self = this;
    if (eng::Button* b = itemButton.Get())
        b->onClick.AddListener([self] {
            if (PaletteColorItem* me = self.Get())
                me->OnItemClick();
        });
    if (eng::Button* b = adUnlockButton.Get())
        b->onClick.AddListener([self] {
            if (PaletteColorItem* me = self.Get())
                me->OnAdClick();
        });
}

// Ties the cell to its colour. The ids are stored first because Refresh finds the record by them;
// with no record the tube keeps its template colour and Refresh changes nothing.
void PaletteColorItem::SetPaletteColor(int palette, int colour) {
    paletteId = palette;
    paletteColorId = colour;
    IDataService* data = DataService();
    const auto* record = data ? data->ShopData().GetPaletteColorData(palette, colour) : nullptr;
    if (eng::Image* water = pipeWaterImage.Get(); water && record)
        water->SetColor(record->color);
    Refresh();
}

// Level numbers start at 1 and the progress list at 0, so level 5 is read from index 4. With 10
// entries, levels 0 and 11 both count as unfinished. An empty requirement gives false, with or
// without a data service.
bool PaletteColorItem::AnyChallengeUnfinished(const std::vector<int>& required) {
    IDataService* data = DataService();
    if (!data)
        return !required.empty();
    const auto& progress = data->ChallengeLevelProgressData().challengeLevelProgressList;
    return std::any_of(required.begin(), required.end(), [&](int level) {
        return level < 1 || level > static_cast<int>(progress.size()) || !progress[static_cast<size_t>(level - 1)].isFinished;
    });
}

// Copies the record's state into the cell's parts. It reads the record afresh, so it must be
// called again after any change to that record.
void PaletteColorItem::Refresh() {
    IDataService* data = DataService();
    const auto* record = data ? data->ShopData().GetPaletteColorData(paletteId, paletteColorId) : nullptr;
    if (!record)
        return;
    isUnlocked = record->unlocked;
    SetShown(pipeCorkImage.Get(), !isUnlocked);
    SetShown(itemSelectFrame.Get(), data->ShopData().CheckPaletteColorIsUsing(paletteId, paletteColorId));
    // An unlocked colour shows neither the ad button nor the challenge panel; a locked one shows
    // the one that fits its unlock type.
    SetShown(adUnlockButton.Get(), !isUnlocked && record->unlockType == PaletteColorUnlockType::AD);
    if (eng::Text* text = adUnlockText.Get())
        text->SetText(std::to_string(record->adFinish) + "/" + std::to_string(record->adRequire));
    if (eng::SceneObject* panel = challengeUnlockPage.Get())
        panel->SetActive(!isUnlocked && record->unlockType == PaletteColorUnlockType::Challenge);
    SetShown(lockImage.Get(), AnyChallengeUnfinished(record->challengeRequire));
}

void PaletteColorItem::OnItemClick() {
    IDataService* data = DataService();
    const auto* record = data ? data->ShopData().GetPaletteColorData(paletteId, paletteColorId) : nullptr;
    if (!record)
        return;
    if (record->unlocked) {
        // A tap turns the present state round: a colour in use is given up, any other is put in
        // use. The frame changes at once, while the slot itself is changed by whoever handles the
        // event, here the screen.
        bool isSelect = !data->ShopData().CheckPaletteColorIsUsing(paletteId, paletteColorId);
        SetShown(itemSelectFrame.Get(), isSelect);
        Send(ServiceEventData::SelectPaletteColorData{paletteId, paletteColorId, isSelect});
    } else if (record->unlockType == PaletteColorUnlockType::Challenge) {
        // The hint has room for two levels; a missing one leaves its place empty, and further ones
        // are not named.
        const auto& levels = record->challengeRequire;
        std::string first = levels.size() > 0 ? std::to_string(levels[0]) : "";
        std::string second = levels.size() > 1 ? std::to_string(levels[1]) : "";
        InLevelToast::Show(Fill(Localised("paletteColorUnlockHint"), first, second));
    }
}

void PaletteColorItem::OnAdClick() {
    // The ids are copied so that the reward does not refer to this cell, which may be destroyed
    // while the ad plays.
    int palette = paletteId, colour = paletteColorId;
    auto reward = [palette, colour] { GrantAdReward(palette, colour); };
    IADService* ads = FindMainService<IADService>();
    if (ads && ads->IsRewardLoaded()) {
        ads->ShowRewardAd(reward, RewardADType::PaletteColorUnlock);
        return;
    }
    InLevelToast::Show(Localised("hint_noad"));
    // In the editor the reward is given even though no ad is loaded, so unlocking can be tried
    // there; on a device only the hint appears.
    if (eng::Application::IsEditor())
        reward();
}

void PaletteColorItem::GrantAdReward(int palette, int colour) {
    IDataService* data = DataService();
    auto* record = data ? data->ShopData().GetPaletteColorData(palette, colour) : nullptr;
    // A colour already unlocked counts no more ads and sends no second event.
    if (!record || record->unlocked)
        return;
    record->adFinish += 1;
    // With adRequire at 3, the first two ads only move the progress to 1/3 and 2/3, and the third
    // unlocks the colour.
    if (record->adFinish >= record->adRequire)
        record->unlocked = true;
    if (Vortan::UI::IUIManager* ui = Vortan::UI::UIManager::I())
        if (auto* screen = ui->GetUI<PaletteColorUIForm>())
            for (const auto& handle : screen->paletteColorItemList)
                if (PaletteColorItem* cell = handle.Get(); cell && cell->paletteId == palette && cell->paletteColorId == colour)
                    cell->Refresh();
    // Sent after every counted ad, not only the one that unlocks, and after the record is changed,
    // so listeners read the new state.
    Send(ServiceEventData::UnlockPaletteColorData{palette, colour});
}

// ---- The screen --------------------------------------------------------------------------------

void PaletteColorUIForm::Awake() {
    FadeUIPanel::Awake();
    eng::Handle<PaletteColorUIForm> self = this;
    // The cover, Back and Close all do the same, and a tap is ignored while the screen cannot be
    // interacted with.
    for (const auto& button : {blockerBtn, backBtn, closeBtn})
        if (eng::Button* b = button.Get())
            b->onClick.AddListener([self] {
                if (PaletteColorUIForm* me = self.Get(); me && me->CanInteract())
                    me->Close();
            });
    if (eng::Button* b = equipAllBtn.Get())
        b->onClick.AddListener([self] {
            if (PaletteColorUIForm* me = self.Get(); me && me->CanInteract())
                me->OnEquipAllClick();
        });
}

void PaletteColorUIForm::OnEnable() {
    FadeUIPanel::OnEnable();
    // The flag keeps the pair of listeners from being registered twice, and lets a later enable
    // register them if the locator did not exist yet.
    if (!m_Listening && MainServiceLocator::Exists()) {
        MainServiceLocator::I().GetEvents().Register<ServiceEventData::SelectPaletteColorData>(this, &PaletteColorUIForm::OnSelectPaletteColor);
        MainServiceLocator::I().GetEvents().Register<ServiceEventData::UnlockPaletteColorData>(this, &PaletteColorUIForm::OnUnlockPaletteColor);
        m_Listening = true;
    }
}

void PaletteColorUIForm::OnDisable() {
    if (m_Listening && MainServiceLocator::Exists()) {
        MainServiceLocator::I().GetEvents().UnRegister<ServiceEventData::SelectPaletteColorData>(this, &PaletteColorUIForm::OnSelectPaletteColor);
        MainServiceLocator::I().GetEvents().UnRegister<ServiceEventData::UnlockPaletteColorData>(this, &PaletteColorUIForm::OnUnlockPaletteColor);
    }
    // Cleared even when the locator is already gone, so the next enable registers again with
    // whichever locator exists then.
    m_Listening = false;
    FadeUIPanel::OnDisable();
}

void PaletteColorUIForm::OnESCClick() {
    Close();
}

void PaletteColorUIForm::Close() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back(false);
}

eng::Task<void> PaletteColorUIForm::OnAnimationIn(eng::CancellationToken token) {
    IDataService* data = DataService();
    if (data) {
        if (BackgroundData* background = data->ShopData().GetCurrentBackgroundData()) {
            if (eng::Image* image = backBtnImage.Get())
                image->SetSprite(PipeManager::ResolveSprite(background->setBtn));
            if (eng::Image* image = coinFrameImage.Get())
                image->SetSprite(PipeManager::ResolveSprite(background->coinFrame));
        }
        if (eng::Text* coins = coinNumText.Get())
            coins->SetText(std::to_string(data->UserData().Coins));
    }
    // Cells of an earlier visit go first, since the screen may now be opened for another palette.
    for (const auto& handle : paletteColorItemList)
        if (PaletteColorItem* cell = handle.Get())
            cell->GetSceneObject()->GetScene().Destroy(cell->GetSceneObject());
    paletteColorItemList.clear();
    if (data) {
        // Runs before any record is read for the new cells.
        data->CheckPaletteData();
        std::vector<int> counts = ShopData::PaletteColorCount();
        // A palette id outside the list gives no cells instead of reading past its end.
        int count = paletteId >= 0 && paletteId < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(paletteId)] : 0;
        if (eng::RectTransform* parent = content.Get())
            for (int c = 0; c < count; ++c) {
                eng::SceneObject* object = GetSceneObject()->GetScene().Instantiate(PaletteColorItem::Template, parent->GetSceneObject());
                auto* cell = object ? object->GetComponent<PaletteColorItem>() : nullptr;
                if (!cell)
                    continue;
                cell->SetPaletteColor(paletteId, c);
                paletteColorItemList.emplace_back(cell);
            }
    }
    if (PaletteExampleItem* preview = paletteExampleItem.Get())
        preview->UpdateWaterList();
    // Has to follow the building of the cells, because an empty list counts as not all unlocked.
    UpdateEquipAllBtn();
    co_await FadeUIPanel::OnAnimationIn(token);
}

// Asks the records and not each cell's isUnlocked, so the answer holds even before a cell has
// refreshed. A cell that is gone or has no record counts as locked.
bool PaletteColorUIForm::AllUnlocked() const {
    IDataService* data = DataService();
    if (!data || paletteColorItemList.empty())
        return false;
    return std::all_of(paletteColorItemList.begin(), paletteColorItemList.end(), [&](const auto& handle) {
        PaletteColorItem* cell = handle.Get();
        const auto* record = cell ? data->ShopData().GetPaletteColorData(cell->paletteId, cell->paletteColorId) : nullptr;
        return record && record->unlocked;
    });
}

void PaletteColorUIForm::UpdateEquipAllBtn() {
    bool on = AllUnlocked();
    // When off, the button is half faded and also lets touches through, so it cannot be pressed.
    if (eng::CanvasGroup* group = equipAllBtnCg.Get()) {
        group->Alpha = on ? 1.0f : 0.5f;
        group->BlocksRaycasts = on;
        group->Interactable = on;
    }
}

// The preview and the board both take their colours from the data, so change that first and then
// call this.
void PaletteColorUIForm::RepaintBoard() {
    if (PaletteExampleItem* preview = paletteExampleItem.Get())
        preview->UpdateWaterList();
    if (PipeManager* board = PipeManager::I())
        board->UpdateAllWaterColor();
}

void PaletteColorUIForm::OnEquipAllClick() {
    IDataService* data = DataService();
    if (!data || !AllUnlocked())
        return;
    data->ShopData().ChangeUsingPalette(paletteId);
    RepaintBoard();
    // No select event is sent on this path, so the frames are lit directly.
    for (const auto& handle : paletteColorItemList)
        if (PaletteColorItem* cell = handle.Get())
            SetShown(cell->itemSelectFrame.Get(), true);
}

void PaletteColorUIForm::OnSelectPaletteColor(const ServiceEventData::SelectPaletteColorData& e) {
    IDataService* data = DataService();
    if (!data)
        return;
    // The colour id is also the index of the slot. Choosing colour 5 of palette 3 sets slot 5 to
    // palette 3; giving it up sets slot 5 back to palette 0.
    auto& slots = data->ShopData().currentPaletteColorIds;
    if (!slots || e.colorId < 0 || e.colorId >= static_cast<int>(slots->size()))
        return;
    (*slots)[static_cast<size_t>(e.colorId)].paletteId = e.isSelect ? e.paletteId : 0;
    RepaintBoard();
}

void PaletteColorUIForm::OnUnlockPaletteColor(const ServiceEventData::UnlockPaletteColorData&) {
    // The cell was already refreshed by GrantAdReward; only the button depends on all colours
    // together.
    UpdateEquipAllBtn();
}
