#pragma once
// The localisation service (ILocalizationService): one dictionary per language, the JSON text
// resource "Languages/" + the LanguageEnum name, an object of string members. On the first
// start the language comes from the device; afterwards from the player's settings. The locator
// owns the service; listeners belong to whoever added them and stay until removed.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Service/AbstractService.h"
#include "game/Service/ILocalizationService.h"

class IDataService;

class LocalizationManager : public Vortan::VFramework::AbstractService, public ILocalizationService {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    // Call after the data service is registered: the language is read from its settings here.
    void Init() override;
    // One frame, then what Init does.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;

    void ChangeLang(LanguageEnum eLang) override;
    std::string GetText(std::string_view key) override;
    void RemoveListener(const LangListener& listener) override;
    void AddListeners(std::span<const LangListener> listeners) override;
    std::string GetDateLocalizedString(const eng::DateTime& date) override;

    void AddListener(const LangListener& listener) { langUpdate.push_back(listener); }
    // The game language of the device's language, matched by name; English when none matches.
    static LanguageEnum LoadSystemLang();
    // The language's dictionary. One that is missing or cannot be read falls back to English
    // and stores English as the player's language; without a usable English one it is empty.
    Dictionary LoadLangDic(LanguageEnum lang);

    // "French" for French; empty for a value outside the list (Unset included).
    static std::string_view LanguageName(LanguageEnum lang);
    static std::optional<LanguageEnum> LanguageFromName(std::string_view name);
    // "Languages/" + the name.
    static std::string DictionaryPath(LanguageEnum lang);
    // The dictionary in a resource text; nothing when it is not a JSON object of strings.
    static std::optional<Dictionary> ParseDictionary(std::string_view text, std::string* why = nullptr);

    LanguageEnum CurrentLanguage() const;
    const Dictionary& LangDic() const { return langDic; }

private:
    void SetUp();
    void TellListeners();
    std::optional<Dictionary> ReadDictionary(LanguageEnum lang);

    IDataService* dataService = nullptr;
    std::vector<LangListener> langUpdate;
    Dictionary langDic;
};
