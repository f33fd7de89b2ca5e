// The stored templates "UI/DogGuideUIForm" and "UI/DogHintUIForm". The guide: the hungry pet
// before a turning halo, thinking of three bones, its words in a bubble below, Next, and the
// day's rule under it. The hint: the day's bar with its three bones above the pet, the hint in
// a bubble and Next.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/DogGuideUIForm.h"
#include "game/UI/UIForms/DogHintUIForm.h"
#include "game/UI/UIForms/DogScreensKit.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;
using namespace DogScreensKit;

namespace {

constexpr eng::Vector2 Mid{0.5f, 0.5f};
constexpr eng::Color Glow{1, 0.93f, 0.6f, 0.8f};

// Both builders hang their dimmer on the root and the rest of their picture under the box returned
// here, so only that picture is subject to the safe area and to the fitting.
eng::SceneObject* Middle(eng::Scene& scene, eng::SceneObject* root) {
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    eng::SceneObject* middle = Box(scene, safe, "Middle", Mid, {0, 0}, {1000, 1500});
    // The design height is 60 more than the box's own 1500, while the width is the same 1000.
    middle->AddComponent<FitInside>()->Design = {1000, 1560};
    return middle;
}

eng::Button* NextButton(eng::Scene& scene, eng::SceneObject* parent, eng::Vector2 at) {
    eng::Image* face = Picture(scene, parent, "nextButton", "", "button_green", Mid, at, {480, 150});
    // The label is a child of the face, and the button is made on the face too, so a press or a
    // scale of the button takes the word with it.
    OneLine(Localized(scene, face->GetSceneObject(), "Text", "next", Mid, {0, 6}, {380, 110}, 56));
    return MakeButton(face->GetSceneObject());
}

eng::SceneObject* BuildGuide(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "DogGuideUIForm");
    // The form is added before its parts exist, and its handles stay empty until the lines below
    // fill them one by one.
    auto* form = root->AddComponent<DogGuideUIForm>();
    Dimmer(scene, root, 0.8f);
    eng::SceneObject* middle = Middle(scene, root);
    form->halo = Picture(scene, middle, "halo", Sheet, "rays", Mid, {-40, 240}, {760, 760})->GetTransform();
    Picture(scene, middle, "Glow", Sheet, "glow", Mid, {-40, 240}, {560, 560}, Glow);
    form->dogBody = Pet(scene, middle, "dogBody", "dog_sad1", {-40, 230}, 500)->GetTransform();
    form->bubble1 = Picture(scene, middle, "bubble1", Sheet, "thought_small", Mid, {200, 450}, {64, 64})->GetTransform();
    // The cloud is kept as an image because the three bones hang on it and move and scale with it.
    // Their spots count from its centre: the first, at -78, 30, stands at 192, 620 in the middle
    // box.
    eng::Image* cloud = Picture(scene, middle, "bubble2", Sheet, "thought_big", Mid, {270, 590}, {340, 240});
    form->bubble2 = cloud->GetTransform();
    const eng::Vector2 spots[3] = {{-78, 30}, {22, -22}, {92, 42}};
    eng::Transform* bones[3];
    for (int i = 0; i < 3; ++i)
        bones[i] = Picture(scene, cloud->GetSceneObject(), "bone" + std::to_string(i + 1), Sheet, "bone", Mid, spots[i],
                           {160, 80})->GetTransform();
    form->bone1 = bones[0];
    form->bone2 = bones[1];
    form->bone3 = bones[2];
    eng::CanvasGroup* back = nullptr;
    // The bubble comes back in two parts, the text as the result and its group through the last
    // argument, so back can be read only after the call.
    form->dogText = WordBubble(scene, middle, "textBack", "dogText", {0, -150}, {900, 300}, &back);
    form->textBack = back;
    form->nextButton = NextButton(scene, middle, {0, -420});
    eng::SceneObject* hint = Box(scene, middle, "hintText", Mid, {0, -580}, {900, 130});
    // The group sits on the box above the text, so the rule fades as one piece. Its words come
    // from a key here, while WordBubble is given none.
    form->hintText = Group(hint, 0);
    Localized(scene, hint, "Text", "dog_hint", Mid, {0, 0}, {900, 130}, 42);
    return root;
}

eng::SceneObject* BuildHint(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "DogHintUIForm");
    auto* form = root->AddComponent<DogHintUIForm>();
    Dimmer(scene, root, 0.8f);
    eng::SceneObject* middle = Middle(scene, root);
    form->halo = Picture(scene, middle, "halo", Sheet, "rays", Mid, {0, 60}, {720, 720})->GetTransform();
    Picture(scene, middle, "Glow", Sheet, "glow", Mid, {0, 60}, {520, 520}, Glow);
    form->dogThinking = Pet(scene, middle, "dogThinking", "dog_normal", {0, 50}, 480)->GetTransform();
    eng::CanvasGroup* area = nullptr;
    form->speakText = WordBubble(scene, middle, "textArea", "speakText", {0, -320}, {900, 240}, &area);
    form->textArea = area;
    form->nextButton = NextButton(scene, middle, {0, -560});
    // The bar rests high and comes down into view; the day's bones light up over its marks.
    const eng::Vector2 rest{0, 760};
    // The bar's place and the form's sliderOriginPos are both taken from rest, so a change of
    // height needs only that one value.
    const Bar bar = DayBar(scene, middle, rest, true);
    form->slider = bar.Root->GetTransform();
    form->sliderFill1 = bar.Fill1;
    form->sliderFill2 = bar.Fill2;
    form->sliderOriginPos = {rest.x, rest.y, 0};
    eng::Image* bones[3];
    // BarMark counts from 1, hence i + 1. The bones hang on the bar's root, not on the middle box,
    // so they come down with it.
    for (int i = 0; i < 3; ++i)
        bones[i] = Picture(scene, bar.Root, "bone" + std::to_string(i + 1), Sheet, "bone", Mid, BarMark(i + 1), {64, 32});
    form->bone1 = bones[0];
    form->bone2 = bones[1];
    form->bone3 = bones[2];
    return root;
}

} // namespace

void DogGuideUIForm::RegisterTemplate() {
    // The check makes a second call harmless: the builder already stored under this key stays.
    if (!eng::TemplateRegistry::Instance().Has("UI/DogGuideUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/DogGuideUIForm", BuildGuide);
}

void DogHintUIForm::RegisterTemplate() {
    // The same check under the hint's own key, so either screen can be registered without the
    // other.
    if (!eng::TemplateRegistry::Instance().Has("UI/DogHintUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/DogHintUIForm", BuildHint);
}
