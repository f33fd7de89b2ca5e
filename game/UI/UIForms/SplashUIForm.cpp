/*
 * Builds the splash page's object tree in code and registers that builder under the form's path.
 * Build makes the root and its camera, then a page canvas with the background, titles, progress
 * bar and error line. Node lays out the rects, Art finds the pictures and Label makes the plain
 * texts. Last, the Splash component goes on the root and receives pointers to the pieces it has to
 * drive. The title, percentage and error texts get no string here.
 */
#include "game/UI/UIForms/SplashUIForm.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Manager/PipeManager.h"
#include "game/Splash/Splash.h"
#include "game/UI/LocalizedText.h"

namespace {

using eng::Vector2;

// Makes a rect from explicit anchors, and `size` is the size beyond the area the anchors span.
// With both anchors on one point it is the whole size, while anchors {0, 0} to {1, 1} with size
// {0, 0} cover the parent exactly, as the background does. The pivot is left as the engine creates
// it.
eng::RectTransform* Node(eng::Scene& scene, eng::SceneObject* parent, const char* name, Vector2 anchorMin,
                         Vector2 anchorMax, Vector2 pos, Vector2 size) {
    eng::SceneObject* object = scene.CreateObject<eng::RectTransform>(name, parent);
    auto* r = static_cast<eng::RectTransform*>(object->GetTransform());
    r->SetAnchorMin(anchorMin);
    r->SetAnchorMax(anchorMax);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return r;
}

eng::Sprite* Art(const char* name) { return PipeManager::ResolveSprite(SpriteRef{"Splash_SA", name}); }

// Adds a centred text to a rect made before. It takes no touches, so they reach the background
// behind it. No string is set, so whoever holds the pointer has to supply one.
eng::Text* Label(eng::RectTransform* rect, int size, eng::Color color) {
    auto* text = rect->GetSceneObject()->AddComponent<eng::Text>();
    text->FontSize = size;
    text->Alignment = eng::TextAnchor::MiddleCenter;
    text->SetColor(color);
    text->RaycastTarget = false;
    return text;
}

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Splash", parent);
    // The camera hangs under the root, beside the page, so hiding the page does not switch it off.
    // The canvas below draws through it.
    auto* camera = scene.CreateObject("SplashCam", root)->AddComponent<eng::Camera>();
    camera->Depth = 10;
    // The page is a child, so hiding it after the fade leaves the splash's own routines running.
    eng::SceneObject* pageObject = scene.CreateObject<eng::RectTransform>("Page", root);
    auto* canvas = pageObject->AddComponent<eng::Canvas>();
    canvas->RenderMode = eng::CanvasRenderMode::ScreenSpaceCamera;
    canvas->WorldCamera = camera;
    // Over every screen the start-up opens underneath it, and over the input blocker.
    canvas->SortingLayerName = "Blocker";
    canvas->SortingOrder = 1000;
    auto* scaler = pageObject->AddComponent<eng::CanvasScaler>();
    // Halfway between scaling by the screen's width and scaling by its height.
    scaler->MatchWidthOrHeight = 0.5f;
    auto* page = pageObject->AddComponent<eng::CanvasGroup>();

    // The board's night sky, covering the screen at any shape.
    eng::RectTransform* bg = Node(scene, pageObject, "Background", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* bgImage = bg->GetSceneObject()->AddComponent<eng::Image>();
    // This dark blue stays as the plain background when the sky picture cannot be loaded.
    bgImage->SetColor({0.11f, 0.145f, 0.28f, 1});
    if (auto sky = eng::Resources::Load<eng::Sprite>("Sprites/Backgrounds/bg_0")) {
        bgImage->SetSprite(sky.get());
        // An image's colour tints its sprite, so it goes back to white here; otherwise the sky
        // would be drawn darkened by the blue.
        bgImage->SetColor({1, 1, 1, 1});
        bgImage->PreserveAspect = false;
    }
    bgImage->RaycastTarget = true; // the page takes the touches while it shows

    eng::RectTransform* title = Node(scene, pageObject, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 170}, {630, 570});
    auto* titleImage = title->GetSceneObject()->AddComponent<eng::Image>();
    titleImage->SetSprite(Art("img_title"));
    titleImage->RaycastTarget = false;

    eng::RectTransform* main = Node(scene, pageObject, "MainTitle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {900, 80});
    eng::Text* mainTitle = Label(main, 44, {1, 1, 1, 1});
    eng::RectTransform* sub = Node(scene, pageObject, "SubTitle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {900, 60});
    eng::Text* subTitle = Label(sub, 32, {1, 1, 1, 0.8f});

    // The bar with its loading line and percentage, low on the screen.
    eng::RectTransform* slider = Node(scene, pageObject, "Slider", {0.5f, 0}, {0.5f, 0}, {0, 330}, {720, 200});
    // A group of its own lets the loading line, bar and percentage fade together, apart from the
    // rest of the page.
    auto* sliderCg = slider->GetSceneObject()->AddComponent<eng::CanvasGroup>();
    // The loading line hangs from the slider's top edge and the percentage stands on its bottom
    // edge, each 30 units in. In the 200-unit slider that puts them 70 above and 70 below its
    // middle, with the bar between them.
    eng::RectTransform* loading = Node(scene, slider->GetSceneObject(), "Loading", {0.5f, 1}, {0.5f, 1}, {0, -30}, {720, 60});
    Label(loading, 38, {1, 1, 1, 0.92f});
    // Its text comes once the localisation service is up (the splash refreshes it then).
    auto* loadingKey = loading->GetSceneObject()->AddComponent<LocalizedText>();
    loadingKey->Key = "splash_loading";
    eng::RectTransform* frame = Node(scene, slider->GetSceneObject(), "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {680, 56});
    auto* frameImage = frame->GetSceneObject()->AddComponent<eng::Image>();
    frameImage->SetSprite(Art("img_bar_frame"));
    frameImage->Type = eng::ImageType::Sliced;
    frameImage->RaycastTarget = false;
    // Fits inside the 680 by 56 frame with a border of 20 units at each side and 10 above and
    // below. Change the two sizes together.
    eng::RectTransform* fill = Node(scene, frame->GetSceneObject(), "Fill", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 36});
    auto* fillImage = fill->GetSceneObject()->AddComponent<eng::Image>();
    fillImage->SetSprite(Art("img_bar_fill"));
    // Progress is shown by the fill amount while the rect keeps its width. It starts at 0, an
    // empty bar.
    fillImage->Type = eng::ImageType::Filled;
    fillImage->Method = eng::FillMethod::Horizontal;
    fillImage->FillOrigin = 0;
    fillImage->SetFillAmount(0);
    fillImage->RaycastTarget = false;
    eng::RectTransform* percent = Node(scene, slider->GetSceneObject(), "Percent", {0.5f, 0}, {0.5f, 0}, {0, 30}, {720, 60});
    eng::Text* percentText = Label(percent, 36, {1, 1, 1, 1});

    // Shown only when start-up fails.
    eng::RectTransform* error = Node(scene, pageObject, "Error", {0.5f, 0}, {0.5f, 0}, {0, 560}, {900, 240});
    eng::Text* errorText = Label(error, 40, {1, 0.86f, 0.55f, 1});
    // The hidden object's text is still handed to the splash below, but it can only be seen once
    // the object is made active again.
    error->GetSceneObject()->SetActive(false);

    // The fields are filled only after AddComponent has returned, so nothing the component runs
    // during that call may count on them.
    auto* splash = root->AddComponent<Splash>();
    splash->pageCg = page;
    splash->titleImage = titleImage;
    splash->sliderCg = sliderCg;
    splash->sliderFill = fillImage;
    splash->sliderText = percentText;
    splash->splashCam = camera;
    splash->mainTitle = mainTitle;
    splash->subTitle = subTitle;
    splash->errorText = errorText;
    splash->loadingText = loadingKey;
    return root;
}

} // namespace

// May be called repeatedly: when the path is already taken, the registered builder stays. It
// passes on the Build function itself and needs no scene.
void SplashUIForm::EnsureRegistered() {
    if (!eng::TemplateRegistry::Instance().Has(Path))
        eng::TemplateRegistry::Instance().Register(Path, Build);
}
