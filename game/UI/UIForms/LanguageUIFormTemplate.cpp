// The stored template "UI/LanguageUIForm": the top bar over a clipped, scrolling page that the
// language list fills with its rows.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/ScrollView/LanguageSVCtrl.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/LanguageUIForm.h"
#include "game/UI/UIForms/SettingsUIFormParts.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

// The form is added to the root before its parts exist, and its handles are filled in as each part
// is made.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "LanguageUIForm");
    auto* form = root->AddComponent<LanguageUIForm>();
    SettingsParts::Backdrop(scene, root);
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    SettingsParts::TopBar bar = SettingsParts::MakeTopBar(scene, safe, "language");
    form->Back = bar.back;
    form->backButtonImage = bar.backImage;
    // Both the coin frame and the plus on it lead to the shop; LanguageUIForm binds the two to the
    // same handler.
    form->moreCoinBtn = bar.coinFrameButton;
    form->moreCoinBtn_Back = bar.plus;
    form->coinFrameImage = bar.coinFrame;
    form->CoinNumText = bar.coinText;

    // The page is given room for every row: 39 languages make it 39 row pitches high, so a new
    // language lengthens the page through LanguageCount alone.
    SettingsParts::ScrollPage page =
        SettingsParts::MakeScrollPage(scene, safe, 200, 960, LanguageSVCtrl::LanguageCount * LanguageSVCtrl::RowPitch);
    eng::SceneObject* view = page.view;
    eng::RectTransform* content = page.content;
    auto* list = view->AddComponent<LanguageSVCtrl>();
    list->contents.emplace_back(content);
    form->list = list;
    return root;
}

} // namespace

void LanguageUIForm::RegisterTemplate() {
    // The check makes a second call harmless: the build function registered first stays.
    if (!eng::TemplateRegistry::Instance().Has("UI/LanguageUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/LanguageUIForm", Build);
}
