/*
 * Builds the tube and the single liquid unit in code and registers both builders under the
 * template paths that Pipe holds. BuildPipe lays out the whole hierarchy with the Node and Picture
 * helpers and stores the parts in Pipe's fields, which is how the pour and completion code finds
 * them. Several sizes, pivots and child positions set here are repeated or relied on by the pour
 * animation, so the two have to change together.
 */
#include "game/GamePlay/PipeTemplates.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/GamePlay/Pipe.h"
#include "game/Manager/PipeManager.h"
#include "game/Manager/SpriteAtlasManager.h"
#include "game/ParticleControl/ParticleTemplates.h"

namespace {

using eng::Vector2;

eng::Sprite* Part(const char* name) { return PipeManager::ResolveSprite(SpriteRef{"PipeParts_SA", name}); }

// Uses one point for both anchors, so the rect does not stretch with its parent: size is its real
// size and pos is the offset of its pivot from that point. WaterLine, for example, has its foot 14
// above the parent's bottom edge.
eng::RectTransform* Node(eng::Scene& scene, eng::SceneObject* parent, const char* name, Vector2 anchor, Vector2 pivot,
                         Vector2 pos, Vector2 size) {
    eng::SceneObject* object = scene.CreateObject<eng::RectTransform>(name, parent);
    auto* r = static_cast<eng::RectTransform*>(object->GetTransform());
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return r;
}

// Touches pass through a picture unless raycast is set, as it is for the glass and the cloth. A
// null sprite is used for plain coloured areas such as the rim.
eng::Image* Picture(eng::RectTransform* r, eng::Sprite* sprite, bool raycast = false) {
    auto* image = r->GetSceneObject()->AddComponent<eng::Image>();
    image->SetSprite(sprite);
    image->RaycastTarget = raycast;
    return image;
}

// Anchors in opposite corners with zero offsets make the rect follow its parent's size.
void Stretch(eng::RectTransform* r) {
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetOffsetMin({0, 0});
    r->SetOffsetMax({0, 0});
}

// Spans the parent's width along its bottom edge and starts with no height. The pivot at the foot
// makes a height change grow the unit upwards, which ReceiveWater uses to fill the tube.
eng::SceneObject* BuildWater(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* object = scene.CreateObject<eng::RectTransform>("Water", parent);
    auto* r = static_cast<eng::RectTransform*>(object->GetTransform());
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 0});
    r->SetPivot({0.5f, 0});
    r->SetSizeDelta({0, 0});
    Picture(r, nullptr);
    object->AddComponent<Water>();
    return object;
}

eng::SceneObject* BuildPipe(eng::Scene& scene, eng::SceneObject* parent) {
    const float w = PipeTemplates::GlassWidth, h = PipeTemplates::GlassHeight;
    const Vector2 bottom{0.5f, 0}, top{0.5f, 1}, foot{0.5f, 0};
    eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Pipe", parent);
    auto* rootRect = static_cast<eng::RectTransform*>(root->GetTransform());
    rootRect->SetAnchorMin({0.5f, 0.5f});
    rootRect->SetAnchorMax({0.5f, 0.5f});
    rootRect->SetPivot({0.5f, 0.99f});
    rootRect->SetSizeDelta({w, h});
    root->AddComponent<eng::CanvasGroup>();
    // Fields are filled before Awake runs (it runs once the whole template is built).
    Pipe* pipe = root->AddComponent<Pipe>();
    // The geometry of the first shop skin until the board applies the player's.
    pipe->pourPivots = {{0.08f, 0.22f}, {0.08f, 0.44f}, {0.08f, 0.66f}, {0.0f, 0.98f}};
    // Feeds Pipe::ComputePourAngles together with waterField. Raising either one raises the cosine
    // and so lessens the tilt, except for the last tilt of a tube being emptied, which is 90
    // degrees regardless.
    pipe->pourAnimOffset = 0.5f;
    pipe->waterField = 0.88f;
    pipe->corkFrontTargetPos = {0, -10};
    pipe->corkType = pipeCorkType::Cork;

    eng::RectTransform* hint = Node(scene, root, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h});
    // Replaces the fixed size just passed to Node, so the hint follows the root.
    Stretch(hint);
    pipe->pipeHintImage = Picture(hint, Part("img_hint"));
    hint->GetSceneObject()->SetActive(false);

    // ReceiveWater sets the size again at each pour, using the same 8 and the same 22 above the
    // mask height.
    eng::RectTransform* line = Node(scene, root, "WaterLine", bottom, foot, {0, 14}, {8, h + 22});
    Picture(line, Part("img_stream"));
    // The stream is sized 8 (16 from a tap) and drawn at the width of liquid leaving a mouth.
    line->SetLocalScale({PipeTemplates::StreamWidthScale, 1, 1});
    pipe->waterLine = line->GetSceneObject()->AddComponent<WaterLine>();
    line->GetSceneObject()->SetActive(false);

    eng::RectTransform* mask = Node(scene, root, "Mask", bottom, foot, {0, 0}, {w, h});
    pipe->maskRect = mask;
    pipe->maskImage = Picture(mask, PipeManager::ResolveSprite(SpriteRef{"Pipe_Mask_SA", "img_mask_0"}));
    auto* clip = mask->GetSceneObject()->AddComponent<eng::Mask>();
    clip->ShowMaskGraphic = false;
    // The inside of the glass: straight walls and a round bottom.
    clip->Outline = {{0.133f, 0.981f}, {0.133f, 0.143f}, {0.161f, 0.103f}, {0.241f, 0.069f}, {0.360f, 0.046f}, {0.500f, 0.038f}, {0.640f, 0.046f}, {0.759f, 0.069f}, {0.839f, 0.103f}, {0.867f, 0.143f}, {0.867f, 0.981f}};

    // Three glass widths, which leaves liquid to spare on both sides when the tube tilts; the mask
    // cuts off the excess. The units take their width from this node.
    eng::RectTransform* waters = Node(scene, mask->GetSceneObject(), "Waters", bottom, {0.5f, 0}, {0, 4}, {w * 3, 0});
    pipe->waters = waters->GetSceneObject();
    // Has to be the first child of Waters: ReceiveWater inserts new units at sibling index 1,
    // directly after it.
    eng::SceneObject* waveObject = scene.CreateObject<eng::RectTransform>("Wave", waters->GetSceneObject());
    auto* waveRect = static_cast<eng::RectTransform*>(waveObject->GetTransform());
    waveRect->SetAnchorMin({0, 0});
    waveRect->SetAnchorMax({1, 0});
    waveRect->SetPivot({0.5f, 0});
    waveRect->SetSizeDelta({0, 14});
    // A y scale of 0 keeps the wave flat until WaveShow raises it to 1; WaveQuit brings it back to
    // 0.
    waveRect->SetLocalScale({1, 0, 1});
    pipe->wave = Picture(waveRect, Part("img_wave"));
    // The liquid on its way out between the column and the mouth of a pouring tube, and the
    // crown where a stream meets the liquid; both are laid out with the column (Pipe::LayoutWaters).
    eng::RectTransform* fill = Node(scene, waters->GetSceneObject(), "PourFill", {0, 0}, {0.5f, 0}, {0, 0}, {0, 0});
    // Node gave a single anchor point; moving the maximum to the right edge makes the fill as wide
    // as Waters.
    fill->SetAnchorMax({1, 0});
    pipe->pourFill = Picture(fill, nullptr);
    pipe->pourFill->GetSceneObject()->SetActive(false);
    pipe->splash = Picture(Node(scene, waters->GetSceneObject(), "Splash", {0.5f, 0}, {0.5f, 0.35f}, {0, 0}, {64, 28}), Part("img_splash"));
    pipe->splash->GetSceneObject()->SetActive(false);
    pipe->fromWaterMaterial = std::make_shared<eng::Material>("UI/WaveFrom");
    pipe->toWaterMaterial = std::make_shared<eng::Material>("UI/WaveTo");

    for (int k = 0; k < PipeTemplates::MarkCount; ++k) {
        eng::RectTransform* mark = Node(scene, mask->GetSceneObject(), "Mark", bottom, foot, {0, 0}, {100, 90});
        Picture(mark, Part("img_mark"));
        auto* cg = mark->GetSceneObject()->AddComponent<eng::CanvasGroup>();
        // A mark is hidden twice, by zero alpha here and by the inactive object below, so showing
        // it takes both changes.
        cg->Alpha = 0;
        cg->BlocksRaycasts = false;
        pipe->marks.emplace_back(cg);
        mark->GetSceneObject()->SetActive(false);
    }

    eng::RectTransform* glass = Node(scene, root, "Glass", bottom, foot, {0, 0}, {w, h});
    pipe->pipeImage = Picture(glass, PipeManager::ResolveSprite(SpriteRef{"Pipe_Mask_SA", "img_tube_0"}), true);
    // Without its sprite the glass is drawn as a faint white area, so the tube can still be seen.
    if (!pipe->pipeImage->GetSprite())
        pipe->pipeImage->SetColor({1, 1, 1, 0.25f});

    // Centred on the top edge, so 3 of its 6 units lie above the glass and 3 below.
    eng::RectTransform* rim = Node(scene, root, "PipeTop", bottom, {0.5f, 0.5f}, {0, h}, {w, 6});
    Picture(rim, nullptr)->SetColor(Pipe::PipeTopColor);
    pipe->pipeTop = rim;
    rim->GetSceneObject()->SetActive(false);

    eng::RectTransform* corkBack = Node(scene, root, "CorkBack", top, {0.5f, 0.5f}, {0, 0}, {90, 60});
    pipe->pipeCorkBackImage = Picture(corkBack, PipeManager::ResolveSprite(SpriteRef{"Pipe_Mask_SA", "img_corkBack_0"}));
    eng::RectTransform* corkFront = Node(scene, root, "CorkFront", top, {0.5f, 0.5f}, {0, 0}, {90, 60});
    pipe->pipeCorkFrontImage =
        Picture(corkFront, PipeManager::ResolveSprite(SpriteRef{"Pipe_Mask_SA", "img_corkFront_0"}));
    eng::RectTransform* star = Node(scene, root, "Star", top, {0.5f, 0.5f}, {0, 30}, {60, 60});
    pipe->pipeStarImage = Picture(star, Part("img_star"));
    for (eng::RectTransform* r : {corkBack, corkFront, star})
        r->GetSceneObject()->SetActive(false);

    eng::RectTransform* tapPos = Node(scene, root, "TapPos", bottom, {0.5f, 0.5f}, {0, -6}, {0, 0});
    pipe->tapPos = tapPos;
    // Sits at the same point as the TapPos marker; move the two together.
    eng::RectTransform* tap = Node(scene, root, "Tap", bottom, {0.5f, 0.5f}, {0, -6}, {64, 48});
    Picture(tap, Part("img_tap"));
    pipe->tap = tap->GetSceneObject();

    eng::RectTransform* check = Node(scene, root, "Check", top, {0.5f, 0.5f}, {0, 70}, {64, 64});
    Picture(check, Part("img_check"));
    pipe->check = check->GetSceneObject();
    eng::RectTransform* cross = Node(scene, root, "Cross", top, {0.5f, 0.5f}, {0, 70}, {64, 64});
    Picture(cross, Part("img_cross"));
    pipe->cross = cross->GetSceneObject();

    // Overlaps the glass on all sides: 12 at the left and right, 8 below the foot, and h + 20 - 8
    // = h + 12 puts 12 above the top.
    eng::RectTransform* cloth = Node(scene, root, "Cloth", bottom, foot, {0, -8}, {w + 24, h + 20});
    eng::Image* clothPicture = Picture(cloth, Part("img_cloth"), true);
    // Filled from the foot, so the dissolve takes the cloth away from the top down.
    clothPicture->Type = eng::ImageType::Filled;
    clothPicture->Method = eng::FillMethod::Vertical;
    clothPicture->FillOrigin = static_cast<int>(eng::OriginVertical::Bottom);
    pipe->clothImage = clothPicture;
    pipe->clothMatTemplate = std::make_shared<eng::Material>("UI/Dissolve");
    pipe->clothMatTemplate->SetFloat("_DissloveAmount", 0.0f);
    auto* clothCg = cloth->GetSceneObject()->AddComponent<eng::CanvasGroup>();
    clothCg->Alpha = 0;
    // The picture itself accepts raycasts, but the group blocks them from reaching it while the
    // cloth is transparent.
    clothCg->BlocksRaycasts = false;
    pipe->clothCg = clothCg;
    // As a child of the cloth the badge fades with it, and its own group lets it fade separately
    // as well.
    eng::RectTransform* badge = Node(scene, cloth->GetSceneObject(), "ClothColor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {64, 64});
    pipe->clothColorImage = Picture(badge, Part("img_clothBadge"));
    pipe->clothColorCg = badge->GetSceneObject()->AddComponent<eng::CanvasGroup>();

    eng::RectTransform* light = Node(scene, root, "CompleteLight", top, {0.5f, 1}, {0, -4}, {w, 90});
    pipe->completeLight = Picture(light, Part("img_light"));
    light->GetSceneObject()->SetActive(false);

    eng::RectTransform* coin = Node(scene, root, "CompleteCoin", top, {0.5f, 0.5f}, {0, 0}, {160, 60});
    auto* coinText = coin->GetSceneObject()->AddComponent<eng::Text>();
    coinText->FontSize = 44;
    coinText->Alignment = eng::TextAnchor::MiddleCenter;
    coinText->SetColor({1.0f, 0.86f, 0.3f, 1});
    coinText->RaycastTarget = false;
    pipe->completeCoinText = coinText;
    pipe->completeCoin = coin->GetSceneObject();
    coin->GetSceneObject()->AddComponent<eng::CanvasGroup>()->Alpha = 0;
    coin->GetSceneObject()->SetActive(false);

    eng::RectTransform* bubble = Node(scene, root, "Bubble", top, {0.5f, 0.5f}, {0, -10}, {0, 0});
    auto* bubbles = bubble->GetSceneObject()->AddComponent<eng::ParticleSystem>();
    bubbles->PlayOnAwake = false;
    bubbles->Looping = false;
    bubbles->Duration = 0.4f;
    // With no steady rate, the burst below is what emits the bubbles.
    bubbles->RateOverTime = 0;
    bubbles->Bursts.push_back({0.0f, 10.0f, 1, 0.01f});
    bubbles->StartLifetime = {0.4f, 0.7f};
    bubbles->StartSpeed = {60.0f, 140.0f};
    bubbles->StartSize = {8.0f, 16.0f};
    bubbles->StartColor = eng::Color(1, 1, 1, 0.85f);
    bubbles->Gravity = {0, -400.0f};
    bubbles->GravityModifier = 1.0f;
    bubbles->Shape.Type = eng::ParticleShapeType::Cone;
    bubbles->Shape.Angle = 35.0f;
    bubbles->SizeOverLifetimeEnabled = true;
    bubbles->SizeOverLifetime = eng::AnimationCurve::Linear(0, 1, 1, 0);
    bubble->GetSceneObject()->AddComponent<eng::UIParticleRenderer>();
    // The UV corners cut this one sprite out of its texture. If the sprite is missing, the
    // particle system is kept without a texture.
    if (eng::Sprite* dot = Part("fx_bubble")) {
        bubbles->Texture = dot->Texture;
        bubbles->UvMin = dot->UVBottomLeft();
        bubbles->UvMax = dot->UVTopRight();
    }
    pipe->bubbleParticle = bubbles;

    // A pouring tube moves its pivot to this point, 36 above the mouth of the receiver.
    pipe->pourPos = Node(scene, root, "PourPos", top, {0.5f, 0.5f}, {0, 36}, {0, 0});
    pipe->pipeMiddlePos = Node(scene, root, "MiddlePos", bottom, {0.5f, 0.5f}, {0, h * 0.5f}, {0, 0});
    pipe->pipeBottomPos = Node(scene, root, "BottomPos", bottom, {0.5f, 0.5f}, {0, 24}, {0, 0});
    // Anchored to the bottom at height h, so it marks the mouth only while the root is h tall. The
    // other two markers are measured from the foot too.
    pipe->pipeTopPos = Node(scene, root, "TopPos", bottom, {0.5f, 0.5f}, {0, h}, {0, 0});
    // Listed from the foot upwards, switching sides until the last one in the middle at 450; the
    // vector keeps this order.
    const Vector2 stars[7] = {{-62, 70}, {64, 130}, {-58, 200}, {60, 260}, {-54, 320}, {56, 380}, {0, 450}};
    for (const Vector2& at : stars)
        pipe->pipeCompleteStarPos.emplace_back(Node(scene, root, "StarPos", bottom, {0.5f, 0.5f}, at, {0, 0}));
    return root;
}

} // namespace

// Can be called repeatedly, since a path that is already registered is left as it is. The sprite
// atlases come first because both the tube's parts and its glass are resolved from them when
// BuildPipe runs.
void PipeTemplates::EnsureRegistered() {
    SpriteAtlasManager::EnsureRegistered();
    ParticleTemplates::EnsureRegistered();
    auto& registry = eng::TemplateRegistry::Instance();
    if (!registry.Has(Pipe::WaterTemplatePath))
        registry.Register(Pipe::WaterTemplatePath, BuildWater);
    if (!registry.Has(Pipe::TemplatePath))
        registry.Register(Pipe::TemplatePath, BuildPipe);
}
