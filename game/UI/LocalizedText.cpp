#include "game/UI/LocalizedText.h"

#include <array>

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
    if (localizationService) {
        m_Listener = std::make_shared<std::function<void()>>([this] { UpdateText(); });
        const std::array<LangListener, 1> listeners{m_Listener};
        localizationService->AddListeners(listeners);
    }
}

void LocalizedText::OnDestroy() {
    // Only while the service that heard us is still the registered one (tests drop the locator
    // before the scene).
    if (localizationService && m_Listener && FindMainService<ILocalizationService>() == localizationService)
        localizationService->RemoveListener(m_Listener);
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
    std::string s = localizationService ? localizationService->GetText(Key) : Key;
    if (!args.empty()) {
        std::vector<eng::FormatArg> formatArgs(args.begin(), args.end());
        // A translation is never a printf pattern: a bad placeholder leaves the text as it is.
        s = eng::StringFormat::Format(s, formatArgs);
    }
    if (dataService && dataService->SettingsData().CurrentLanguage == LanguageEnum::Arabic)
        s = eng::ArabicShaper::Shape(s);
    if (eng::Text* label = text.Get())
        label->SetText(std::move(s));
}
