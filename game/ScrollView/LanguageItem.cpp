/*
 * Fills a language row with its flag and name, switches its look, and registers the builder that
 * makes such rows. Build creates the parts and stores them in the item's handles; Init and the
 * look methods then reach them through those handles and skip an empty one. RegisterTemplate has
 * to run before a row is instantiated from the template path.
 */
#include "game/ScrollView/LanguageItem.h"

#include "engine/render/ArabicShaper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Service/ISpriteAtlasService.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "game/Utility/PublicPara.h"
#include "engine/render/SpriteAtlas.h"

namespace {

// Mark, opacity and weight are all set for both looks, so a row can pass from one to the other
// with nothing left over from before.
void Look(LanguageItem& item, bool chosen) {
    if (eng::Image* image = item.Image.Get())
        image->GetSceneObject()->SetActive(true);
    if (eng::SceneObject* mark = item.Selected.Get())
        mark->SetActive(chosen);
    if (eng::Text* text = item.Text.Get()) {
        text->SetColor({1, 1, 1, chosen ? 1.0f : 0.5f});
        text->Style = chosen ? eng::FontStyle::Bold : eng::FontStyle::Normal;
    }
}

} // namespace

void LanguageItem::Init(LanguageEnum eLang, LanguageEnum chosen) {
    // This one name is both the sprite name in the flag atlas and the key into LocalizedLangName,
    // so the three have to agree.
    const std::string name(LocalizationManager::LanguageName(eLang));
    if (eng::Image* image = Image.Get()) {
        ISpriteAtlasService* atlases = FindMainService<ISpriteAtlasService>();
        if (eng::SpriteAtlas* flags = atlases ? atlases->Flags_SA() : nullptr)
            image->SetSprite(flags->GetSprite(name));
    }
    if (eng::Text* text = Text.Get()) {
        // A language without an entry in the table shows the name it was looked up by.
        auto it = PublicPara::LocalizedLangName.find(name);
        const std::string shown = it != PublicPara::LocalizedLangName.end() ? it->second : name;
        // Each language is named in its own script: Arabic's own name is joined whatever language
        // the game is in.
        text->SetText(eLang == LanguageEnum::Arabic ? eng::ArabicShaper::Shape(shown) : shown);
        // The text starts plain even for the chosen language, though its mark is shown below. The
        // list calls OnSelected afterwards to make that row bold and opaque.
        text->SetColor({1, 1, 1, 0.5f});
        text->Style = eng::FontStyle::Normal;
    }
    if (eng::SceneObject* mark = Selected.Get())
        mark->SetActive(eLang == chosen);
}

void LanguageItem::OnSelected() { Look(*this, true); }
void LanguageItem::OnDeselected() { Look(*this, false); }

void LanguageItem::OnLocked() {
    if (eng::Image* image = Image.Get())
        image->GetSceneObject()->SetActive(false);
    if (eng::SceneObject* mark = Selected.Get())
        mark->SetActive(false);
}

namespace {

using namespace TemplateKit;

// A row: the flag at the left, the name beside it, the mark at the right, over a faint strip.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::Image* strip = Picture(scene, parent, "LanguageItem", "", "", {0.5f, 1}, {0, 0}, {900, 108}, {1, 1, 1, 0.06f});
    eng::SceneObject* row = strip->GetSceneObject();
    auto* item = row->AddComponent<LanguageItem>();
    eng::Image* flag = Picture(scene, row, "Flag", "Flags_SA", "", {0, 0.5f}, {90, 0}, {108, 76});
    // Flag and mark take no touches of their own; the button sits on the row itself.
    flag->RaycastTarget = false;
    item->Image = flag;
    eng::Text* text = Label(scene, row, "Text", "", {0, 0.5f}, {460, 0}, {560, 90}, 48);
    text->Alignment = eng::TextAnchor::MiddleLeft;
    item->Text = text;
    eng::Image* mark = Picture(scene, row, "Selected", "Achieve_SA", "mark_check", {1, 0.5f}, {-80, 0}, {70, 70});
    mark->RaycastTarget = false;
    item->Selected = mark->GetSceneObject();
    item->Button = MakeButton(row);
    return row;
}

} // namespace

void LanguageItem::RegisterTemplate() {
    // Each language list calls this when it wakes, so a path already registered is left as it is.
    if (!eng::TemplateRegistry::Instance().Has(TemplatePath))
        eng::TemplateRegistry::Instance().Register(TemplatePath, Build);
}
