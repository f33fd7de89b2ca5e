/*
 * Builds the language rows and carries out a choice. For each language Awake makes a record, a row
 * showing it and a tap listener. A tap first runs the base list's selection, then ChooseLanguage,
 * which hands the choice to the services; a service that was not found is skipped.
 */
#include "game/ScrollView/LanguageSVCtrl.h"

#include "engine/ui/RectTransform.h"
#include "game/Data/SettingsData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/LocalizationManager.h"
#include "game/ScrollView/LanguageItem.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

void LanguageSVCtrl::Awake() {
    dataService = FindMainService<IDataService>();
    localizationService = FindMainService<ILocalizationService>();
    dogService = FindMainService<IDogService>();
    audioService = FindMainService<IAudioService>();
    // CreateItem instantiates whatever itemTemplate names, so the template is registered and named
    // before the loop.
    LanguageItem::RegisterTemplate();
    itemTemplate = LanguageItem::TemplatePath;
    const LanguageEnum chosen = dataService ? dataService->SettingsData().CurrentLanguage : LanguageEnum::English;
    eng::Handle<LanguageSVCtrl> self(this);
    // Rows are placed by index: with a RowPitch of 120, row 0 gets y -60, row 1 gets -180 and row
    // 2 gets -300.
    for (int i = 0; i < LanguageCount; ++i) {
        auto record = std::make_unique<::ItemData>();
        record->id = i;
        // The base selection ignores locked cells, so without this a tap would not move the mark.
        record->unlocked = true;
        ItemBase* base = CreateItem(0, record.get());
        // The row holds a plain pointer to the record. Moving the unique_ptr, or growing the
        // vector, leaves the record at the same address.
        records.push_back(std::move(record));
        auto* item = dynamic_cast<LanguageItem*>(base);
        if (!item)
            continue;
        // One row under another on the page.
        if (auto* rect = dynamic_cast<eng::RectTransform*>(item->GetTransform()))
            rect->SetAnchoredPosition({0, -RowPitch / 2 - RowPitch * i});
        const auto lang = static_cast<LanguageEnum>(i);
        item->GetSceneObject()->SetName(std::string(LocalizationManager::LanguageName(lang)));
        item->Init(lang, chosen);
        if (lang == chosen) {
            // Init left the text plain, so the chosen look is applied here. Storing the row in
            // SelectedItem lets the next choice take the mark off it.
            item->OnSelected();
            SelectedItem = item;
        }
        if (eng::Button* button = item->Button.Get())
            button->onClick.AddListener([self, lang] {
                if (LanguageSVCtrl* list = self.Get())
                    list->ChooseLanguage(lang);
            });
    }
}

void LanguageSVCtrl::ChooseLanguage(LanguageEnum eLang) {
    // The list base moved the mark already (its listener runs first).
    if (localizationService)
        localizationService->ChangeLang(eLang);
    if (Vortan::UI::IUIManager* ui = Vortan::UI::UIManager::I())
        ui->CloseUntil<GameUIForm>();
    if (dogService)
        dogService->UpdateDogTextDisplay();
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_button_click_4);
}
