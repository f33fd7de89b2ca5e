// The stored templates "UI/SpecialLevelHintUIForm" (a glow, the road with its four stars, the
// special tubes and three pictures of what special levels hold, the two description lines with
// their icons, Continue and the Skip text button) and "UI/SpecialLevelQuitUIForm" (a card with
// the question, Quit and the close button).
#include <memory>

#include "engine/fx/Animation.h"
#include "engine/fx/AnimationClip.h"
#include "engine/fx/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/SpecialLevelHintUIForm.h"
#include "game/UI/UIForms/SpecialLevelQuitUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr const char* Sp = "SpecialScreens_SA";
constexpr eng::Vector2 Mid{0.5f, 0.5f};
constexpr eng::Color Pale{1, 0.93f, 0.78f, 1};

// The glow behind the pictures swells in and turns a little.
std::shared_ptr<eng::AnimationClip> GlowIn() {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->Name = "UIFadeIn";
    clip->Length = 1.6f;
    // x and y have the same keys, so the glow keeps its shape. It passes its final size a little,
    // 1.05 at 1 s, and settles at 1.0; at 0.5 s the linear track gives 0.825. The target is found
    // by the name "Glow" that BuildHint gives the picture.
    clip->Tracks.push_back(eng::AnimationTrack::Linear("Glow", "LocalScale.x", {{0, 0.6f}, {1.0f, 1.05f}, {1.6f, 1.0f}}));
    clip->Tracks.push_back(eng::AnimationTrack::Linear("Glow", "LocalScale.y", {{0, 0.6f}, {1.0f, 1.05f}, {1.6f, 1.0f}}));
    // Starts from zero alpha, like the colour the picture is built with, so nothing jumps when the
    // clip begins.
    clip->Tracks.push_back(eng::AnimationTrack::Linear("Glow", "Alpha", {{0, 0}, {0.8f, 0.7f}, {1.6f, 0.55f}}));
    clip->Tracks.push_back(eng::AnimationTrack::Linear("Glow", "LocalEulerAngles.z", {{0, -20}, {1.6f, 0}}));
    return clip;
}

// The gift beside its line hops now and then.
std::shared_ptr<eng::AnimationClip> GiftJump() {
    auto clip = std::make_shared<eng::AnimationClip>();
    // Prepare plays the clip by this name, so the two strings must match.
    clip->Name = "giftJump";
    clip->Length = 1.6f;
    clip->Loop = true;
    // Two hops, 18 and then 8 high, are over at 0.54 s; the rest of the 1.6 s is the pause. The
    // first and last keys are equal, so the loop has no jerk. Only y and the angle are animated,
    // which leaves the x set by PlaceBeside alone.
    clip->Tracks.push_back(eng::AnimationTrack::Linear("", "AnchoredPosition.y", {{0, 0}, {0.15f, 18}, {0.3f, 0}, {0.42f, 8}, {0.54f, 0}, {1.6f, 0}}));
    clip->Tracks.push_back(eng::AnimationTrack::Linear("", "LocalEulerAngles.z", {{0, 0}, {0.15f, -8}, {0.3f, 6}, {0.54f, 0}, {1.6f, 0}}));
    return clip;
}

// Builds the parts in their final places and hands them to the form. Most starting scales and
// alphas are not set here: Prepare sets them at each showing, so a part added to the entry needs
// its line there too.
eng::SceneObject* BuildHint(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "SpecialLevelHintUIForm");
    auto* form = root->AddComponent<SpecialLevelHintUIForm>();
    eng::Image* dim = Dimmer(scene, root, 0.86f);
    dim->SetColor({0.12f, 0.03f, 0.22f, 0.88f});
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    eng::Image* ribbon = Picture(scene, safe, "Ribbon", Sp, "ribbon", Mid, {0, 700}, {900, 200});
    Localized(scene, ribbon->GetSceneObject(), "Title", "special_levels_title", Mid, {0, 16}, {640, 110}, 66);

    eng::SceneObject* middle = Box(scene, safe, "middleImageCg", Mid, {0, 230}, {1000, 900});
    form->middleImageCg = Group(middle);
    auto* animator = middle->AddComponent<eng::Animator>();
    // The state's name is the one OnAnimationIn plays. The animator is built switched off and
    // turned on 0.3 s into the entry, so the glow does not start by itself before that.
    animator->States.push_back({"UIFadeIn", GlowIn(), 1.0f, ""});
    animator->DefaultState = "UIFadeIn";
    animator->SetEnabled(false);
    form->middleImageAnimator = animator;
    Picture(scene, middle, "Glow", Sp, "halo_rays", Mid, {0, 40}, {860, 860}, {1, 0.86f, 0.55f, 0});
    eng::Image* road = Picture(scene, middle, "road", Sp, "road", Mid, {0, -250}, {960, 300});
    // The entry draws the road by raising its fill amount from 0 to 1, which has an effect only
    // with the Filled type.
    road->Type = eng::ImageType::Filled;
    road->Method = eng::FillMethod::Horizontal;
    road->FillOrigin = 0;
    form->road = road;
    // The stars are numbered from left to right along the road, which is also the order in which
    // the entry makes them pop.
    form->star1 = Picture(scene, middle, "star1", Sp, "star", Mid, {-380, -300}, {110, 110});
    form->star2 = Picture(scene, middle, "star2", Sp, "star", Mid, {-200, -250}, {110, 110});
    form->star3 = Picture(scene, middle, "star3", Sp, "star", Mid, {190, -260}, {110, 110});
    form->star4 = Picture(scene, middle, "star4", Sp, "star", Mid, {390, -190}, {110, 110});
    form->subImage1 = Picture(scene, middle, "subImage1", Sp, "pic_time", Mid, {-330, 170}, {210, 210});
    form->subImage2 = Picture(scene, middle, "subImage2", Sp, "pic_moves", Mid, {330, 210}, {210, 210});
    form->subImage3 = Picture(scene, middle, "subImage3", Sp, "pic_tap", Mid, {310, -50}, {210, 210});
    // Marks where mainImage rests. It must stay under the same parent and at the same place as
    // that picture, because Prepare copies its local position over.
    form->startPos = RectOf(Box(scene, middle, "startPos", Mid, {-20, 20}, {10, 10}));
    form->mainImage = Picture(scene, middle, "mainImage", Sp, "pic_main", Mid, {-20, 20}, {420, 420});

    eng::SceneObject* description = Box(scene, safe, "descriptionCg", Mid, {0, -400}, {1000, 240});
    form->descriptionCg = Group(description);
    // Builds one description line: the words and, as their child, the icon. The icon sits at the
    // centre of the words only until PlaceBeside moves it, counting from that centre. The last two
    // parameters are references to the form's handles, so the call fills them directly.
    auto line = [&](const char* name, const char* key, float y, const char* atlas, const char* sprite, eng::Vector2 size,
                    eng::Handle<eng::Text>& text, eng::Handle<eng::Image>& icon) {
        LocalizedText* words = Localized(scene, description, name, key, Mid, {-50, y}, {760, 100}, 46, Pale);
        text = words->GetSceneObject()->GetComponent<eng::Text>();
        // A long line breaks inside the 760 wide box, and PlaceBeside limits its measure to that
        // same box.
        text->HorizontalOverflow = eng::HorizontalWrapMode::Wrap;
        icon = Picture(scene, words->GetSceneObject(), std::string(name) + "Icon", atlas, sprite, Mid, {0, 0}, size);
    };
    line("moreCoinText", "special_hint_coins", 60, "Common", "coin", {80, 80}, form->moreCoinText, form->moreCoinImage);
    line("giftText", "special_hint_gift", -60, Sp, "gift_closed", {86, 86}, form->giftText, form->giftImage);
    // Has to follow the second call above, which fills giftImage.
    auto* jump = form->giftImage->GetSceneObject()->AddComponent<eng::Animation>();
    jump->AddClip(GiftJump());
    // Prepare starts the hop itself, once the icon has been placed.
    jump->PlayAutomatically = false;
    form->giftAnimation = jump;

    eng::Image* go = Picture(scene, safe, "continueBtn", "", "button_green", Mid, {0, -640}, {500, 160});
    OneLine(Localized(scene, go->GetSceneObject(), "Text", "continue", Mid, {0, 6}, {420, 110}, 58));
    form->continueBtn = MakeButton(go->GetSceneObject());
    // The rect of the whole button, so scaling it takes the word along.
    form->continueBtnRect = RectOf(go->GetSceneObject());
    eng::SceneObject* skip = Box(scene, safe, "skipBtn", Mid, {0, -800}, {320, 100});
    // To the eye this button is only a word; the transparent image gives it a touch area of 320 by
    // 100.
    skip->AddComponent<eng::Image>()->SetColor({1, 1, 1, 0});
    LocalizedText* skipWord = Localized(scene, skip, "skipBtnText", "skip", Mid, {0, 0}, {300, 90}, 44);
    form->skipBtnText = OneLine(skipWord);
    form->skipBtn = MakeButton(skip);
    form->skipBtnRect = RectOf(skip);
    return root;
}

// The dimmer and the card are siblings under the root and go to the form as cgBlocker and panel,
// so each can be animated without the other.
eng::SceneObject* BuildQuit(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "SpecialLevelQuitUIForm");
    eng::Image* dim = Dimmer(scene, root);
    auto* form = root->AddComponent<SpecialLevelQuitUIForm>();
    form->cgBlocker = Group(dim->GetSceneObject());
    eng::Image* card = Picture(scene, root, "Panel", "", "card_small", Mid, {0, 20}, {860, 640});
    // Touches on the card stop here and do not fall through to the dimmer.
    card->RaycastTarget = true;
    form->panel = card->GetTransform();
    eng::SceneObject* c = card->GetSceneObject();
    Localized(scene, c, "Title", "quit", {0.5f, 1}, {0, -120}, {540, 110}, 66, Ink);
    Localized(scene, c, "Desc", "special_quit_question", Mid, {0, 30}, {700, 170}, 46, {0.33f, 0.38f, 0.5f, 1});
    eng::Image* quit = Picture(scene, c, "quitBtn", "", "button_orange", {0.5f, 0}, {0, 130}, {420, 150});
    OneLine(Localized(scene, quit->GetSceneObject(), "Text", "quit", Mid, {0, 6}, {360, 110}, 56));
    form->quitBtn = MakeButton(quit->GetSceneObject());
    // Centred 30 in from the corner with a size of 130, the button stands out 35 beyond the card
    // at the top and the right (65 - 30).
    eng::Image* close = Picture(scene, c, "btnBack", "Common", "button_round", {1, 1}, {-30, -30}, {130, 130});
    Picture(scene, close->GetSceneObject(), "Icon", "", "icon_close", Mid, {0, 4}, {70, 70}, {0.55f, 0.58f, 0.66f, 1});
    form->btnBack = MakeButton(close->GetSceneObject());
    return root;
}

} // namespace

// The check makes a repeated call harmless: a template registered before keeps its builder.
void SpecialLevelHintUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/SpecialLevelHintUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/SpecialLevelHintUIForm", BuildHint);
}

void SpecialLevelQuitUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/SpecialLevelQuitUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/SpecialLevelQuitUIForm", BuildQuit);
}
