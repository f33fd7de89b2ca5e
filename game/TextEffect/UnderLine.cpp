/*
 * Measures the text's preferred width and gives it to the underline, the text's rect and the
 * underline's parent, once on waking and again from the language listener.
 */
#include "game/TextEffect/UnderLine.h"

void UnderLine::Awake() {
    localizationService = FindMainService<ILocalizationService>();
    UpdateLine();
    // The callback captures this bare, so OnDestroy has to remove it before the component goes.
    m_Listener.Add(localizationService, [this] { UpdateLine(); });
}

void UnderLine::UpdateLine() {
    eng::Text* text = Text.Get();
    eng::RectTransform* line = Line_Image.Get();
    if (!text || !line)
        return;
    const float w = text->PreferredWidth();
    line->SetSizeWithCurrentAnchors(eng::RectAxis::Horizontal, w);
    auto setSize = [w](eng::RectTransform* rect) {
        if (!rect)
            return;
        rect->SetSizeWithCurrentAnchors(eng::RectAxis::Horizontal, w);
        rect->SetSizeWithCurrentAnchors(eng::RectAxis::Vertical, 80.0f);
    };
    setSize(text->GetRectTransform());
    setSize(line->ParentRect());
}
