#pragma once
// Keeps the text on its object showing the localised string of a key, formatted with its
// arguments, and shows it again whenever the player changes language. A component of the screen
// templates; the object owns it. It is a language listener from its creation to its destruction.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/LangListenerHook.h"

class IDataService;

class LocalizedText : public eng::Component, public Vortan::VFramework::ICanGetLocator {
public:
    std::string Key;
    // Composite-format arguments ({0}, {1}, ...); empty shows the text unformatted, braces and all.
    std::vector<std::string> args;

    // Answers with the main locator.
    Vortan::VFramework::IServiceLocator& GetLocator() override;

    void SetKey(std::string key, std::vector<std::string> arguments = {});
    // Shows the key's text again; also the language listener.
    void UpdateText();

    eng::Text* GetText() const { return text.Get(); }

    // A text of the dictionaries as the player's language draws it: joined and in display order
    // when the language is Arabic, unchanged otherwise. The one place every drawn text of a
    // dictionary passes (toasts and labels built from several texts too); call it once, on the
    // whole text as shown, after formatting: shaping twice undoes the order.
    static std::string Shape(std::string s);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FetchServices();

    eng::Handle<eng::Text> text;
    ILocalizationService* localizationService = nullptr;
    IDataService* dataService = nullptr;
    LangListenerHook m_Listener;
};
