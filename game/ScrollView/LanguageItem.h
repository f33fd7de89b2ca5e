#pragma once
// One language of the language list: its flag and its name written in that language, bold at
// full opacity with the mark while chosen, at half opacity otherwise. A cell of the template
// "Prefab/LanguageItem"; the object owns it.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Data/LanguageEnum.h"
#include "game/ScrollView/ItemBase.h"

class LanguageItem : public ItemBase {
public:
    static constexpr const char* TemplatePath = "Prefab/LanguageItem";

    eng::Handle<eng::Text> Text;

    // Flag, name and mark of `eLang`; `chosen` is the language the player has now.
    void Init(LanguageEnum eLang, LanguageEnum chosen);
    void OnSelected() override;
    void OnDeselected() override;
    // Never reached here (every language is open): picture and mark hidden.
    void OnLocked();

    static void RegisterTemplate();
};
