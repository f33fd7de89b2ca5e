#include "game/UI/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/ArabicShaper.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"

Vortan::VFramework::IServiceLocator& LocalizedText::GetLocator() { return MainServiceLocator::I(); }

void LocalizedText::FetchServices() {
    localizationService = FindMainService<ILocalizationService>();
    dataService = FindMainService<IDataService>();
    text = GetComponent<eng::Text>();
}

void LocalizedText::Awake() {
    FetchServices();
    UpdateText();
    m_Listener.Add(localizationService, [this] { UpdateText(); });
}

void LocalizedText::OnDestroy() {
    m_Listener.Remove();
    localizationService = nullptr;
}

void LocalizedText::SetKey(std::string key, std::vector<std::string> arguments) {
    Key = std::move(key);
    args = std::move(arguments);
    UpdateText();
}

void LocalizedText::UpdateText() {
    if (!localizationService)
        FetchServices();
    eng::Text* label = text.Get();
    if (!label)
        return;
    // A text not yet given its key (added from code, keyed right after) shows nothing, and so
    // does one whose dictionary is not loaded yet: the player never reads a key. The service
    // calls again once its dictionary is in place.
    if (Key.empty() || !localizationService || !localizationService->IsInitialized()) {
        label->SetText({});
        return;
    }
    std::string s = localizationService->GetText(Key);
    if (!args.empty()) {
        std::vector<eng::FormatArg> formatArgs(args.begin(), args.end());
        // A translation is never a printf pattern: a bad placeholder leaves the text as it is.
        s = eng::StringFormat::Format(s, formatArgs);
    }
    label->SetText(Shape(std::move(s)));
}

std::string LocalizedText::Shape(std::string s) {
    IDataService* data = FindMainService<IDataService>();
    if (data && data->SettingsData().CurrentLanguage == LanguageEnum::Arabic)
        return eng::ArabicShaper::Shape(s);
    return s;
}
