/*
 * Keeps the words of the player's language in memory and answers text look-ups from them. Both
 * start-up paths end in SetUp, which picks the language, fills langDic and then tells the waiting
 * texts; ChangeLang repeats the load and the telling for another language. ReadDictionary and
 * ParseDictionary report failure with an empty optional, which leaves the fallback to English to
 * LoadLangDic. The chosen language is held in the data service's settings, not here, so
 * dataService has to be fetched before the language is read or stored.
 */
#include "game/Manager/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/task/Scheduler.h"
#include "game/Service/IDataService.h"
#include "game/UI/LangListenerHook.h"
#include "game/Utility/AndroidUtils.h"

namespace {

// The position of a name is the number of its LanguageEnum member, because the two look-ups below
// cast between them: a name inserted in the middle shifts the languages after it. The same strings
// build the resource paths and are matched with the device's language name, so a respelled name
// needs a renamed dictionary file as well.
constexpr std::array<std::string_view, 39> LanguageNames{
    "English",    "French",        "German",     "Portuguese", "Spanish",   "Italian",
    "Hungarian",  "Dutch",         "Polish",     "Czech",      "Swedish",   "Romanian",
    "Danish",     "Finnish",       "Indonesian", "Norwegian",  "Bulgarian", "Croatian",
    "Estonian",   "Greek",         "Icelandic",  "Latvian",    "Lithuanian", "Luxembourgish",
    "Russian",    "SerboCroatian", "Slovak",     "Slovenian",  "Turkish",   "Ukrainian",
    "Arabic",     "ChineseSimplified", "ChineseTW", "Hindi",   "Japanese",  "Korean",
    "Malay",      "Thai",          "Vietnamese",
};

} // namespace

// ---- names and files -----------------------------------------------------------------------

std::string_view LocalizationManager::LanguageName(LanguageEnum lang) {
    // A negative value becomes a huge size_t, so the one upper-bound test turns away values on
    // both sides of the table.
    auto index = static_cast<size_t>(static_cast<int>(lang));
    return index < LanguageNames.size() ? LanguageNames[index] : std::string_view{};
}

// An exact, case-sensitive match: "German" is found at index 2 and gives the member numbered 2,
// "german" gives nothing.
std::optional<LanguageEnum> LocalizationManager::LanguageFromName(std::string_view name) {
    for (size_t i = 0; i < LanguageNames.size(); ++i)
        if (LanguageNames[i] == name)
            return static_cast<LanguageEnum>(i);
    return std::nullopt;
}

// A language outside the table yields the bare folder "Languages/", which is why ReadDictionary
// tests the name before it asks for a path.
std::string LocalizationManager::DictionaryPath(LanguageEnum lang) {
    return "Languages/" + std::string(LanguageName(lang));
}

std::optional<LocalizationManager::Dictionary> LocalizationManager::ParseDictionary(std::string_view text,
                                                                                    std::string* why) {
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // The caller may pass no place for the reason. It is written on failure only, so a string
        // handed in keeps its old content after a success.
        if (why)
            *why = json.is_discarded() ? "not JSON" : "not a JSON object";
        return std::nullopt;
    }
    Dictionary dictionary;
    // One member that is not a string rejects the whole text. A half-filled dictionary would hide
    // the mistake behind a few texts that show their keys.
    for (auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            if (why)
                *why = "the text of \"" + key + "\" is not a string";
            return std::nullopt;
        }
        dictionary.emplace(key, value.get<std::string>());
    }
    return dictionary;
}

// ---- start-up ---------------------------------------------------------------------------------

void LocalizationManager::Init() { SetUp(); }

eng::Task<void> LocalizationManager::InitAsync(Vortan::VFramework::IProgress*) {
    co_await eng::Scheduler::NextFrame();
    SetUp();
}

void LocalizationManager::SetUp() {
    dataService = GetLocator().GetService<IDataService>();
    // A reference: the language chosen below lands directly in the data service's record.
    SettingsData& settings = dataService->SettingsData();
    // Saved with the settings at the next save of the records.
    if (settings.CurrentLanguage == LanguageEnum::Unset)
        settings.CurrentLanguage = LoadSystemLang();
    // The language is passed by value, so LoadLangDic can overwrite the stored one with English
    // and still know which one was asked for.
    langDic = LoadLangDic(settings.CurrentLanguage);
    // From here texts show their words; before, a text that found the service shows nothing.
    SetIsInitialized(true);
    // Texts that found this service before its dictionary, or no service at all, show it now.
    TellListeners();
    LangListenerHook::ServiceReady(this);
}

LanguageEnum LocalizationManager::LoadSystemLang() {
    // The name links the two numberings, so the device's language values need not agree with
    // LanguageEnum.
    std::string_view name = AndroidUtils::LanguageName(AndroidUtils::SystemLanguange());
    return LanguageFromName(name).value_or(LanguageEnum::English);
}

// ---- dictionaries -------------------------------------------------------------------------------

std::optional<LocalizationManager::Dictionary> LocalizationManager::ReadDictionary(LanguageEnum lang) {
    // Unset and other values without a name stop here, before a path with no file name is built.
    if (LanguageName(lang).empty())
        return std::nullopt;
    const std::string path = DictionaryPath(lang);
    // Checked first: a missing dictionary is ours to report, once.
    if (!eng::Resources::Exists<eng::TextAsset>(path))
        return std::nullopt;
    std::shared_ptr<eng::TextAsset> asset = eng::Resources::Load<eng::TextAsset>(path);
    if (!asset)
        return std::nullopt;
    std::string why;
    // The entries are copied into strings of their own, so the dictionary does not depend on the
    // asset after this.
    std::optional<Dictionary> dictionary = ParseDictionary(asset->Text, &why);
    if (!dictionary)
        eng::Log::Error(path + " cannot be read: " + why);
    return dictionary;
}

LocalizationManager::Dictionary LocalizationManager::LoadLangDic(LanguageEnum lang) {
    if (std::optional<Dictionary> dictionary = ReadDictionary(lang))
        return std::move(*dictionary);
    // Stored before English is tried, so the setting reads English even when that dictionary fails
    // too. With French missing, the setting becomes English, the warning names French, and English
    // is then read.
    if (dataService)
        dataService->SettingsData().CurrentLanguage = LanguageEnum::English;
    eng::Log::Warning("Languages/" + std::string(LanguageName(lang)) + "不存在");
    // When English itself was asked for, a second attempt would fail in the same way, so it is
    // skipped.
    if (lang != LanguageEnum::English)
        if (std::optional<Dictionary> english = ReadDictionary(LanguageEnum::English))
            return std::move(*english);
    // Every text then shows its key; the game goes on.
    eng::Log::Error("Languages/English不存在: no dictionary, texts show their keys");
    return {};
}

// ---- texts and listeners ------------------------------------------------------------------------

void LocalizationManager::ChangeLang(LanguageEnum eLang) {
    // Has to come before the load: LoadLangDic may replace the value with English, and storing
    // eLang afterwards would bring back a language that has no dictionary.
    if (dataService)
        dataService->SettingsData().CurrentLanguage = eLang;
    langDic = LoadLangDic(eLang);
    TellListeners();
}

void LocalizationManager::TellListeners() {
    // A copy: a listener may add or remove listeners; the change reaches the next one.
    const std::vector<LangListener> listeners = langUpdate;
    // Two tests, because the listener may be empty itself or may hold an empty function.
    for (const LangListener& listener : listeners)
        if (listener && *listener)
            (*listener)();
}

std::string LocalizationManager::GetText(std::string_view key) {
    // The map's std::less<> comparator allows a search by string_view without building a string
    // first.
    if (auto it = langDic.find(key); it != langDic.end())
        return it->second;
    // Logged at each miss, not once per key; the key itself is returned so that the gap can be
    // seen on screen.
    eng::Log::Warning("Key:" + std::string(key) + "不存在");
    return std::string(key);
}

void LocalizationManager::RemoveListener(const LangListener& listener) {
    // Searches from the back and drops one entry, the one added last: removing A from A, B, A
    // leaves A, B. A listener added twice therefore has to be removed twice.
    auto it = std::find(langUpdate.rbegin(), langUpdate.rend(), listener);
    // base() of a reverse iterator points one past its element, so the iterator is moved on by one
    // before the conversion.
    if (it != langUpdate.rend())
        langUpdate.erase(std::next(it).base());
}

void LocalizationManager::AddListeners(std::span<const LangListener> listeners) {
    // Duplicates are not filtered, and the new listeners are not called now; they first hear of
    // the next change.
    langUpdate.insert(langUpdate.end(), listeners.begin(), listeners.end());
}

std::string LocalizationManager::GetDateLocalizedString(const eng::DateTime& date) {
    // The form is the same in every language: March 2024 gives "2024 03".
    return eng::Format("{0} {1}", date.Year(), eng::Format("{0:D2}", date.Month()));
}

LanguageEnum LocalizationManager::CurrentLanguage() const {
    // Unset until SetUp has fetched the data service.
    return dataService ? dataService->SettingsData().CurrentLanguage : LanguageEnum::Unset;
}
