/*
 * Builds the shared pieces of the settings-style screens and returns plain pointers to the parts a
 * caller has to wire. Nothing here adds a click listener: the builders make buttons, and the
 * screens give them their meaning. WearBackground is the odd one out, as it works on images that
 * already exist and swaps their sprites for those of the current background.
 */
#include "game/UI/UIForms/SettingsUIFormParts.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/Data/ShopData.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"
#include "game/Achievement/AchieveSprites.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace SettingsParts {

void Backdrop(eng::Scene& scene, eng::SceneObject* root) {
    eng::SceneObject* back = Fill(scene, root, "Backdrop");
    auto* image = back->AddComponent<eng::Image>();
    image->SetColor({0.09f, 0.12f, 0.3f, 1});
    // The backdrop takes the touches no control wants, so they do not reach a screen behind it.
    image->RaycastTarget = true;
}

// The result holds two buttons for the coins, the frame and the plus inside it. A caller that
// wants the whole counter to react has to wire both.
TopBar MakeTopBar(eng::Scene& scene, eng::SceneObject* safe, const std::string& titleKey) {
    TopBar bar;
    eng::Image* back = Picture(scene, safe, "Back", "Bg_UISkins_SA", "img_setBtn_0", {0, 1}, {100, -104}, {132, 132});
    // The icon lies over the button's face, so it gives up touches and leaves them to the button.
    Picture(scene, back->GetSceneObject(), "Icon", "", "icon_back", {0.5f, 0.5f}, {0, 4}, {84, 84})->RaycastTarget = false;
    bar.backImage = back;
    bar.back = MakeButton(back->GetSceneObject());
    Localized(scene, safe, "Title", titleKey, {0.5f, 1}, {-40, -104}, {380, 100}, 50, Gold);

    eng::Image* frame = Picture(scene, safe, "MoreCoin", "Bg_UISkins_SA", "img_coin_0", {1, 1}, {-206, -104}, {330, 108});
    bar.coinFrame = frame;
    bar.coinFrameButton = MakeButton(frame->GetSceneObject());
    eng::Image* coin = Picture(scene, frame->GetSceneObject(), "Coin", "Common", "coin", {0, 0.5f}, {8, 0}, {112, 112});
    coin->RaycastTarget = false;
    bar.coinIcon = coin->GetTransform();
    // Shows "0" until the screen writes the real balance.
    bar.coinText = Label(scene, frame->GetSceneObject(), "CoinNumText", "0", {0.5f, 0.5f}, {6, 0}, {170, 90}, 50);
    eng::Image* plus = Picture(scene, frame->GetSceneObject(), "MoreCoin_Back", "", "icon_plus", {1, 0.5f}, {-34, 0}, {76, 76});
    bar.plus = MakeButton(plus->GetSceneObject());
    return bar;
}

// Only the look and the button are made here; moving the knob and hiding the fill are left to the
// caller, who gets both in the result.
SwitchParts Switch(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vector2 anchor,
                   eng::Vector2 position) {
    SwitchParts parts;
    eng::Image* frame = Picture(scene, parent, name, "Bg_UISkins_SA", "img_sliderFrame_0", anchor, position, {140, 70});
    frame->Type = eng::ImageType::Sliced;
    parts.root = frame->GetSceneObject();
    parts.frame = frame;
    // At 130 by 60 inside the 140 by 70 track, the fill leaves a rim of 5 on each side.
    eng::Image* fill = Picture(scene, parts.root, "Green", "Bg_UISkins_SA", "img_sliderFill_0", {0.5f, 0.5f}, {0, 0}, {130, 60});
    fill->Type = eng::ImageType::Sliced;
    fill->RaycastTarget = false;
    parts.fill = fill;
    // The knob starts 25 right of the middle. At 62 wide it spans -6 to 56, inside the fill, which
    // ends at 65.
    eng::Image* knob = Picture(scene, parts.root, "Switch", AchieveSprites::Atlas, "switch_knob", {0.5f, 0.5f}, {25, 0}, {62, 62});
    knob->RaycastTarget = false;
    parts.knob = knob->GetTransform();
    // The button is not part of SwitchParts, so a caller finds it as a component on `root`.
    MakeButton(parts.root);
    return parts;
}

// Makes the view first and the content inside it, then joins both through the ScrollRect. The
// content keeps the height given here unless the caller changes it.
ScrollPage MakeScrollPage(eng::Scene& scene, eng::SceneObject* safe, float top, float width, float contentHeight) {
    ScrollPage page;
    page.view = Fill(scene, safe, "Viewport");
    // The offsets pull the view in from the edges of `safe`: a `top` of 200 starts the page 200
    // below the top edge, and it ends 20 above the bottom one.
    RectOf(page.view)->SetOffsetMax({0, -top});
    RectOf(page.view)->SetOffsetMin({0, 20});
    page.view->AddComponent<eng::RectMask2D>();
    auto* catcher = page.view->AddComponent<eng::Image>();
    catcher->SetColor({1, 1, 1, 0});
    eng::SceneObject* content = Box(scene, page.view, "Content", {0.5f, 1}, {0, 0}, {width, contentHeight});
    page.content = RectOf(content);
    // With the pivot at the top edge, the content hangs down from the page's top and grows
    // downwards. Kept at its middle, content 2000 high would begin 1000 above the page.
    page.content->SetPivot({0.5f, 1});
    page.content->SetAnchoredPosition({0, 0});
    page.scroll = page.view->AddComponent<eng::ScrollRect>();
    page.scroll->content = page.content;
    page.scroll->viewport = RectOf(page.view);
    // Limits dragging to up and down.
    page.scroll->horizontal = false;
    return page;
}

// Any argument may be null. Without data or a current background both images keep their sprites,
// and each image is handled on its own, so one failing to resolve does not stop the other.
void WearBackground(IDataService* data, eng::Image* backImage, eng::Image* coinFrame) {
    BackgroundData* bg = data ? data->ShopData().GetCurrentBackgroundData() : nullptr;
    if (!bg)
        return;
    if (eng::Sprite* s = backImage ? PipeManager::ResolveSprite(bg->setBtn) : nullptr)
        backImage->SetSprite(s);
    if (eng::Sprite* s = coinFrame ? PipeManager::ResolveSprite(bg->coinFrame) : nullptr)
        coinFrame->SetSprite(s);
}

// Returns only the button; the icon and the word are reached through its scene object.
eng::Button* WayButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& icon,
                       const std::string& key, eng::Vector2 position) {
    eng::Image* face = Picture(scene, parent, name, "", "button_blue", {0.5f, 1}, position, {450, 130});
    // The icon spans 28 to 112 from the left edge and the word's box 120 to 420, which leaves 8
    // between them and 30 free at the right of the 450 wide face.
    Picture(scene, face->GetSceneObject(), "Icon", AchieveSprites::Atlas, icon, {0, 0.5f}, {70, 4}, {84, 84})->RaycastTarget = false;
    // The word keeps to one line beside its icon, shrinking where a language needs more room.
    eng::Text* text = OneLine(Localized(scene, face->GetSceneObject(), "Text", key, {0, 0.5f}, {270, 4}, {300, 110}, 40));
    text->Alignment = eng::TextAnchor::MiddleLeft;
    return MakeButton(face->GetSceneObject());
}

} // namespace SettingsParts
