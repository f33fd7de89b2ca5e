#pragma once
// Texts by key in the player's language, a localised date, and a language change that tells
// every registered listener. Registered thirteenth at start-up; the locator owns it.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Data/LanguageEnum.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

// A language-changed listener. Its pointer is its identity: the same listener added twice is
// called twice, and each RemoveListener takes away one entry of it.
using LangListener = std::shared_ptr<std::function<void()>>;

class ILocalizationService : public virtual Vortan::VFramework::IService,
                             public virtual Vortan::VFramework::ICanInitAsync {
public:
    // Stores the language as the player's, loads its dictionary (English when it cannot be
    // read), then calls every listener in the order they were added; they see the new texts.
    virtual void ChangeLang(LanguageEnum eLang) = 0;
    // The key's text; the key itself (and a log line) when the dictionary lacks it.
    virtual std::string GetText(std::string_view key) = 0;
    // Takes away the latest entry of the listener; one never added changes nothing.
    virtual void RemoveListener(const LangListener& listener) = 0;
    virtual void AddListeners(std::span<const LangListener> listeners) = 0;
    // The year, a blank and the two-digit month ("2024 03"); nothing in it is translated.
    virtual std::string GetDateLocalizedString(const eng::DateTime& date) = 0;
};
