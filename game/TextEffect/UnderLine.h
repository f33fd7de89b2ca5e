#pragma once
// Sizes an underline to the width of its text, and again whenever the player changes language.
// A component of the screen templates; the object owns it. It is a language listener from its
// creation to its destruction.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/LangListenerHook.h"

class UnderLine : public eng::Component {
public:
    eng::Handle<eng::Text> Text;
    eng::Handle<eng::RectTransform> Line_Image;

    // The underline as wide as the text needs; the text's rect and the underline's parent
    // become that wide and 80 high.
    void UpdateLine();

protected:
    // Fill in Text and Line_Image before the object is built.
    void Awake() override;
    void OnDestroy() override { m_Listener.Remove(); }

private:
    ILocalizationService* localizationService = nullptr;
    LangListenerHook m_Listener;
};
