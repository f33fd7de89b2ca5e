// The stored template "UI/LanguageUIForm": the top bar over a clipped, scrolling page that the
// language list fills with its rows.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/ScrollView/LanguageSVCtrl.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/LanguageUIForm.h"
#include "game/UI/UIForms/SettingsUIFormParts.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "LanguageUIForm");
    auto* form = root->AddComponent<LanguageUIForm>();
    SettingsParts::Backdrop(scene, root);
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    SettingsParts::TopBar bar = SettingsParts::MakeTopBar(scene, safe, "language");
    form->Back = bar.back;
    form->backButtonImage = bar.backImage;
    form->moreCoinBtn = bar.coinFrameButton;
    form->moreCoinBtn_Back = bar.plus;
    form->coinFrameImage = bar.coinFrame;
    form->CoinNumText = bar.coinText;

    // The page below the bar, clipped; the content is as tall as the rows.
    eng::SceneObject* view = Fill(scene, safe, "Viewport");
    RectOf(view)->SetOffsetMax({0, -200});
    RectOf(view)->SetOffsetMin({0, 20});
    view->AddComponent<eng::RectMask2D>();
    auto* catcher = view->AddComponent<eng::Image>();
    catcher->SetColor({1, 1, 1, 0});
    eng::SceneObject* content = Box(scene, view, "Content", {0.5f, 1}, {0, 0}, {960, LanguageSVCtrl::LanguageCount * LanguageSVCtrl::RowPitch});
    RectOf(content)->SetPivot({0.5f, 1});
    RectOf(content)->SetAnchoredPosition({0, 0});
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);
    scroll->horizontal = false;

    auto* list = view->AddComponent<LanguageSVCtrl>();
    list->contents.emplace_back(RectOf(content));
    form->list = list;
    return root;
}

} // namespace

void LanguageUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/LanguageUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/LanguageUIForm", Build);
}
