#pragma once
// The language list: one item per language in the order of LanguageEnum, the chosen one
// selected. Choosing one switches every text at once, closes every screen down to the game
// screen, has the pet say its last line again and clicks. A component of the language screen;
// its object owns it and the item records.
#include <memory>
#include <vector>

#include "game/Data/ItemData.h"
#include "game/Data/LanguageEnum.h"
#include "game/ScrollView/SVCtrlBase.h"

class IAudioService;
class IDataService;
class IDogService;
class ILocalizationService;

class LanguageSVCtrl : public SVCtrlBase {
public:
    static constexpr int LanguageCount = 39;
    // The height each row takes on the page.
    static constexpr float RowPitch = 120;

    IDataService* dataService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IDogService* dogService = nullptr;
    IAudioService* audioService = nullptr;

    void ChooseLanguage(LanguageEnum eLang);

protected:
    void Awake() override;

private:
    std::vector<std::unique_ptr<::ItemData>> records;
};
