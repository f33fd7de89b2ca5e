// The stored templates "UI/SpecialLevelEndUIForm" and "UI/ChallengeLevelEndUIForm", one builder:
// a deep cover, the coin counter at the top right, the lace, crown and title ribbon, the two
// halos behind the gift (the special screen: the closed box with its bar, the open box and the
// reward it gives; the challenge screen: the palette colour), the won coins, and the bottom
// cases (Next; the extra reward and Next; Collect and Next; Collect).
#include <memory>

#include "engine/fx/AnimationClip.h"
#include "engine/fx/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/fx/UIParticleRenderer.h"
#include "game/EndScreen/PaletteColorRewardCtrl.h"
#include "game/Manager/PipeManager.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/ChallengeLevelEndUIForm.h"
#include "game/UI/UIForms/SpecialLevelEndUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr const char* Sp = "SpecialScreens_SA";
constexpr eng::Vector2 Mid{0.5f, 0.5f};

// The box bursts open: it squashes, swells and settles while its lid flies off and turns.
std::shared_ptr<eng::AnimationClip> GiftOpenClip() {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->Name = "GiftOpen";
    clip->Length = 0.8f;
    clip->Tracks.push_back(eng::AnimationTrack::Linear("", "LocalScale.x", {{0, 1}, {0.12f, 1.12f}, {0.3f, 0.92f}, {0.5f, 1.06f}, {0.8f, 1}}));
    clip->Tracks.push_back(eng::AnimationTrack::Linear("", "LocalScale.y", {{0, 1}, {0.12f, 0.86f}, {0.3f, 1.1f}, {0.5f, 0.97f}, {0.8f, 1}}));
    clip->Tracks.push_back(eng::AnimationTrack::Linear("Lid", "AnchoredPosition.y", {{0, 40}, {0.12f, 30}, {0.45f, 150}, {0.8f, 120}}));
    clip->Tracks.push_back(eng::AnimationTrack::Linear("Lid", "AnchoredPosition.x", {{0, 0}, {0.45f, 40}, {0.8f, 50}}));
    clip->Tracks.push_back(eng::AnimationTrack::Linear("Lid", "LocalEulerAngles.z", {{0, 0}, {0.45f, -24}, {0.8f, -18}}));
    clip->Tracks.push_back(eng::AnimationTrack::Linear("Glow", "Alpha", {{0, 0}, {0.3f, 1}, {0.8f, 0.8f}}));
    return clip;
}

// A UI effect drawn in the screen's own canvas, in its place among the screen's parts, with a
// picture of the special art.
eng::ParticleSystem* Effect(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const char* sprite,
                            eng::Vector2 at) {
    eng::SceneObject* object = Box(scene, parent, name, Mid, at, {10, 10});
    auto* ps = object->AddComponent<eng::ParticleSystem>();
    ps->PlayOnAwake = false;
    ps->SimulationSpace = eng::ParticleSimulationSpace::Local;
    ps->Gravity = {0, 0};
    ps->SortingLayerName = "UI";
    if (eng::Sprite* s = PipeManager::ResolveSprite({Sp, sprite})) {
        ps->Texture = s->Texture;
        ps->UvMin = s->UVBottomLeft();
        ps->UvMax = s->UVTopRight();
    }
    ps->ColorOverLifetimeEnabled = true;
    ps->ColorOverLifetime.Keys = {{0.0f, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.8f}}, {1.0f, {1, 1, 1, 0}}};
    object->AddComponent<eng::UIParticleRenderer>();
    return ps;
}

// Stars twinkling over the screen, blue points drifting up, a meteor now and then.
void Ambience(eng::Scene& scene, eng::SceneObject* parent, SpecialLevelEndFrame* frame) {
    eng::ParticleSystem* stars = Effect(scene, parent, "starsParticle", "star", {0, 100});
    stars->Looping = true;
    stars->RateOverTime = 5;
    stars->StartLifetime = {1.2f, 2.2f};
    stars->StartSpeed = {5, 25};
    stars->StartSize = {18, 40};
    stars->StartRotation = {0, 40};
    stars->Shape.Type = eng::ParticleShapeType::Box;
    stars->Shape.BoxSize = {1000, 1300};
    stars->SizeOverLifetimeEnabled = true;
    stars->SizeOverLifetime = eng::AnimationCurve({{0.0f, 0.2f, 0, 0}, {0.3f, 1.1f, 0, 0}, {1.0f, 0.3f, 0, 0}});
    frame->starsParticle = stars;
    eng::ParticleSystem* points = Effect(scene, parent, "bluePointParticle", "mark_star", {0, -300});
    points->Looping = true;
    points->RateOverTime = 8;
    points->StartLifetime = {2.0f, 3.5f};
    points->StartSpeed = {60, 140};
    points->StartSize = {10, 22};
    points->StartColor = {eng::Color{0.45f, 0.8f, 1, 1}, eng::Color{0.75f, 0.6f, 1, 1}};
    points->Shape.Type = eng::ParticleShapeType::Box;
    points->Shape.BoxSize = {1000, 600};
    frame->bluePointParticle = points;
    eng::ParticleSystem* meteor = Effect(scene, parent, "meteorParticle", "star", {-420, 900});
    meteor->Looping = true;
    meteor->Duration = 2.6f;
    meteor->RateOverTime = 0;
    meteor->Bursts = {{0.4f, 1.0f, 1, 0.01f}};
    meteor->StartLifetime = 1.1f;
    meteor->StartSpeed = {900, 1100};
    meteor->StartSize = {26, 34};
    meteor->Shape.Type = eng::ParticleShapeType::Cone;
    meteor->Shape.Angle = 8;
    meteor->GetTransform()->SetLocalEulerAngles({0, 0, -140});
    frame->meteorParticle = meteor;
}

eng::Button* BigButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const char* sprite, float y,
                       const std::string& key, bool video) {
    eng::Image* face = Picture(scene, parent, name, "", sprite, Mid, {0, y}, {560, 160});
    if (video) {
        Picture(scene, face->GetSceneObject(), "Video", "", "icon_video", Mid, {-200, 4}, {90, 90});
        OneLine(Localized(scene, face->GetSceneObject(), "Text", key, Mid, {46, 6}, {360, 110}, 54));
    } else {
        OneLine(Localized(scene, face->GetSceneObject(), "Text", key, Mid, {0, 6}, {460, 110}, 58));
    }
    return MakeButton(face->GetSceneObject());
}

eng::Button* TextButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, float y) {
    eng::SceneObject* o = Box(scene, parent, name, Mid, {0, y}, {340, 100});
    o->AddComponent<eng::Image>()->SetColor({1, 1, 1, 0});
    OneLine(Localized(scene, o, "Text", "next", Mid, {0, 0}, {320, 90}, 48));
    return MakeButton(o);
}

eng::CanvasGroup* RewardGroup(eng::Scene& scene, eng::SceneObject* parent, const std::string& name) {
    eng::SceneObject* o = Fill(scene, parent, name);
    return Group(o, 0);
}

eng::Text* CountedIcon(eng::Scene& scene, eng::SceneObject* group, const char* atlas, const char* sprite) {
    Picture(scene, group, "Bed", "", "card_small", Mid, {0, 0}, {300, 300});
    Picture(scene, group, "Icon", atlas, sprite, Mid, {0, 44}, {160, 160});
    return Label(scene, group, "Num", "3", Mid, {0, -95}, {260, 90}, 64, Ink);
}

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent, bool special) {
    const char* name = special ? "SpecialLevelEndUIForm" : "ChallengeLevelEndUIForm";
    eng::SceneObject* root = ScreenRoot(scene, parent, name);
    SpecialLevelEndFrame* frame = nullptr;
    SpecialLevelEndUIForm* sp = nullptr;
    ChallengeLevelEndUIForm* ch = nullptr;
    if (special)
        frame = sp = root->AddComponent<SpecialLevelEndUIForm>();
    else
        frame = ch = root->AddComponent<ChallengeLevelEndUIForm>();
    eng::Image* dim = Dimmer(scene, root, 0.9f);
    dim->SetColor({0.13f, 0.03f, 0.24f, 0.9f});
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    Ambience(scene, safe, frame);

    {
        const CoinCounter counter = WinCoinCounter(scene, safe);
        frame->rightTopCoinFrame = counter.Frame;
        frame->rightTopCoinIcon = counter.Coin;
        frame->rightTopCoinNumText = counter.Text;
    }
    {
        eng::Image* menu = Picture(scene, safe, "leftTopMenuBtn", "Common", "button_round", {0, 1}, {96, -104}, {124, 124});
        Picture(scene, menu->GetSceneObject(), "Icon", "", "icon_map", Mid, {0, 4}, {74, 74});
        frame->leftTopMenuBtn = MakeButton(menu->GetSceneObject());
    }
    frame->topLace = Picture(scene, safe, "topLace", Sp, "lace", {0.5f, 1}, {0, -300}, {1040, 260})->GetTransform();
    frame->topCrown = Picture(scene, safe, "topCrown", Sp, "crown", {0.5f, 1}, {0, -272}, {230, 180})->GetTransform();
    {
        eng::Image* ribbon = Picture(scene, safe, "Ribbon", Sp, "ribbon", {0.5f, 1}, {0, -450}, {900, 200});
        frame->topTitle = Localized(scene, ribbon->GetSceneObject(), "topTitle", "victory_0", Mid, {0, 16}, {640, 110}, 66);
    }

    eng::SceneObject* middle = Box(scene, safe, "Middle", Mid, {0, -10}, {1000, 900});
    eng::SceneObject* g = Box(scene, middle, "gift", Mid, {0, 80}, {520, 520});
    frame->gift = g->GetTransform();
    frame->giftHalo1 = Picture(scene, g, "giftHalo1", Sp, "halo_rays", Mid, {0, 0}, {820, 820}, {1, 0.86f, 0.5f, 0.6f})->GetTransform();
    frame->giftHalo2 = Picture(scene, g, "giftHalo2", Sp, "halo_rays", Mid, {0, 0}, {620, 620}, {1, 1, 1, 0.5f})->GetTransform();
    if (sp) {
        eng::SceneObject* closed = Box(scene, g, "giftClose", Mid, {0, 20}, {340, 340});
        sp->giftClose = closed;
        eng::Image* grey = Picture(scene, closed, "BlackGift", Sp, "gift_closed", Mid, {0, 0}, {340, 340}, {0.46f, 0.38f, 0.6f, 1});
        eng::Image* colour = Picture(scene, closed, "ColoredGift", Sp, "gift_closed", Mid, {0, 0}, {340, 340});
        colour->Type = eng::ImageType::Filled;
        colour->Method = eng::FillMethod::Vertical;
        colour->FillOrigin = 0;
        auto* ctrl = closed->AddComponent<GiftCtrl>();
        ctrl->BlackGift = RectOf(grey->GetSceneObject());
        ctrl->ColoredGift = RectOf(colour->GetSceneObject());
        ctrl->ColoredGiftImage = colour;
        sp->giftCtrl = ctrl;
        eng::SceneObject* percent = Box(scene, g, "giftPercentage", Mid, {0, -200}, {240, 84});
        sp->giftPercentage = percent->GetTransform();
        Picture(scene, percent, "Bed", "", "pill_dark", Mid, {0, 0}, {240, 84});
        sp->giftPercentageText = Label(scene, percent, "giftPercentageText", "0%", Mid, {0, 0}, {220, 80}, 52, Gold);

        eng::ParticleSystem* sparks = Effect(scene, g, "questionMarkParticle", "star", {0, -40});
        sparks->Looping = true;
        sparks->RateOverTime = 6;
        sparks->StartLifetime = {0.8f, 1.4f};
        sparks->StartSpeed = {120, 220};
        sparks->StartSize = {16, 30};
        sparks->Shape.Type = eng::ParticleShapeType::Box;
        sparks->Shape.BoxSize = {300, 40};
        sp->questionMarkParticle = sparks;

        eng::SceneObject* open = Box(scene, g, "giftOpen", Mid, {0, 20}, {340, 340});
        sp->giftOpen = open;
        Picture(scene, open, "Glow", Sp, "halo_rays", Mid, {0, 60}, {460, 460}, {1, 0.95f, 0.7f, 0});
        Picture(scene, open, "Box", Sp, "gift_open", Mid, {0, -20}, {340, 300});
        Picture(scene, open, "Lid", Sp, "gift_lid", Mid, {0, 40}, {360, 130});
        auto* animator = open->AddComponent<eng::Animator>();
        animator->States.push_back({"Idle", nullptr, 1.0f, ""});
        animator->States.push_back({"GiftOpen", GiftOpenClip(), 1.0f, ""});
        animator->DefaultState = "Idle";
        sp->giftOpenAnimator = animator;

        eng::ParticleSystem* burst = Effect(scene, g, "giftParticle", "star", {0, 40});
        burst->Looping = false;
        burst->Duration = 1.0f;
        burst->RateOverTime = 0;
        burst->Bursts = {{0.0f, {36, 44}, 1, 0.01f}};
        burst->StartLifetime = {0.7f, 1.2f};
        burst->StartSpeed = {400, 900};
        burst->StartSize = {20, 46};
        burst->StartRotation = {0, 90};
        burst->AngularVelocity = {-180, 180};
        burst->GravityModifier = 1;
        burst->Gravity = {0, -900};
        burst->Shape.Type = eng::ParticleShapeType::Circle;
        burst->Shape.Radius = 60;
        sp->giftParticle = burst;

        eng::SceneObject* reward = Box(scene, g, "reward", Mid, {0, 0}, {320, 320});
        sp->reward = reward->GetTransform();
        sp->rewardCg = Group(reward);
        sp->rewardBackground = RewardGroup(scene, reward, "rewardBackground");
        Picture(scene, sp->rewardBackground->GetSceneObject(), "Frame", "", "card_small", Mid, {0, 0}, {300, 440});
        sp->rewardBackgroundImage = Picture(scene, sp->rewardBackground->GetSceneObject(), "rewardBackgroundImage", "Bg_Cover_SA",
                                            "spBg_cover_0", Mid, {0, 0}, {250, 390});
        sp->rewardPipeSkin = RewardGroup(scene, reward, "rewardPipeSkin");
        Picture(scene, sp->rewardPipeSkin->GetSceneObject(), "Frame", "", "card_small", Mid, {0, 0}, {300, 440});
        sp->rewardPipeSkinImage = Picture(scene, sp->rewardPipeSkin->GetSceneObject(), "rewardPipeSkinImage", "Pipe_x3_SA",
                                          "spShopCorkPipe_0", Mid, {0, 0}, {240, 380});
        sp->rewardCoins = RewardGroup(scene, reward, "rewardCoins");
        sp->rewardCoinsNumText = CountedIcon(scene, sp->rewardCoins->GetSceneObject(), "Common", "coin");
        sp->rewardAddPipe = RewardGroup(scene, reward, "rewardAddPipe");
        sp->rewardAddPipeNumText = CountedIcon(scene, sp->rewardAddPipe->GetSceneObject(), "", "icon_addpipe");
        sp->rewardTap = RewardGroup(scene, reward, "rewardTap");
        sp->rewardTapNumText = CountedIcon(scene, sp->rewardTap->GetSceneObject(), "", "icon_tap");
    } else {
        eng::SceneObject* colour = scene.Instantiate(EndScreen::PaletteColorRewardCtrl::Template, g);
        if (colour) {
            colour->GetTransform()->SetLocalScale({1.6f, 1.6f, 1.6f});
            ch->paletteColorRewardCtrl = colour->GetComponent<EndScreen::PaletteColorRewardCtrl>();
        }
    }

    {
        eng::SceneObject* coins = Box(scene, middle, "levelEndCoins", Mid, {0, 80}, {440, 160});
        Picture(scene, coins, "Pill", "", "pill_dark", Mid, {0, 0}, {440, 150});
        Picture(scene, coins, "Coin", "Common", "coin", Mid, {-120, 0}, {120, 120});
        Label(scene, coins, "Plus", "+", Mid, {-36, 0}, {60, 100}, 66, Gold);
        frame->levelEndCoinNumText = Label(scene, coins, "levelEndCoinNumText", "0", Mid, {70, 0}, {190, 110}, 70, Gold);
        frame->levelEndCoins = coins->GetTransform();
    }

    eng::SceneObject* bottom = Box(scene, safe, "bottomButtons", {0.5f, 0}, {0, 330}, {1000, 400});
    frame->bottomButtons = bottom->GetTransform();
    {
        eng::SceneObject* c1 = Fill(scene, bottom, "bottomCase1Cg");
        frame->bottomCase1Cg = Group(c1, 0);
        frame->bottomCase1NextButton = BigButton(scene, c1, "bottomCase1NextButton", "button_blue", 0, "next", false);
        eng::SceneObject* c2 = Fill(scene, bottom, "bottomCase2Cg");
        frame->bottomCase2Cg = Group(c2, 0);
        frame->bottomCase2RewardButton = BigButton(scene, c2, "bottomCase2RewardButton", "button_green", 70, "special_extra_reward", true);
        frame->bottomCase2NextButton = TextButton(scene, c2, "bottomCase2NextButton", -100);
        eng::SceneObject* c3 = Fill(scene, bottom, "bottomCase3Cg");
        frame->bottomCase3Cg = Group(c3, 0);
        frame->bottomCase3CollectButton = BigButton(scene, c3, "bottomCase3CollectButton", "button_green", 70, "collect", true);
        frame->bottomCase3NextButton = TextButton(scene, c3, "bottomCase3NextButton", -100);
        eng::SceneObject* c4 = Fill(scene, bottom, "bottomCase4Cg");
        frame->bottomCase4Cg = Group(c4, 0);
        frame->bottomCase4CollectButton = BigButton(scene, c4, "bottomCase4CollectButton", "button_green", 0, "collect", false);
    }
    if (sp) {
        eng::SceneObject* guide = Fill(scene, safe, "menuGuidePage");
        sp->menuGuidePage = Group(guide, 0);
        Picture(scene, guide, "finger", "", "finger", {0, 1}, {170, -190}, {120, 140});
    }
    return root;
}

} // namespace

void SpecialLevelEndUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/SpecialLevelEndUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/SpecialLevelEndUIForm",
                                                   [](eng::Scene& scene, eng::SceneObject* parent) { return Build(scene, parent, true); });
}

void ChallengeLevelEndUIForm::RegisterTemplate() {
    EndScreen::PaletteColorRewardCtrl::RegisterTemplate();
    if (!eng::TemplateRegistry::Instance().Has("UI/ChallengeLevelEndUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/ChallengeLevelEndUIForm",
                                                   [](eng::Scene& scene, eng::SceneObject* parent) { return Build(scene, parent, false); });
}
