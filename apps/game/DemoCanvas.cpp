/*
 * Builds a demo screen out of UI objects in a scene and animates part of it. Build makes one
 * canvas root and hangs everything under it: a background, a panel of text lines, a masked glass
 * with liquid, a radial fill and a coin. Place and Stretch create each rect below that root, and
 * the public handles are filled in along the way. A DemoMotion component on the root then drives
 * the glass and the fill from game time through Apply. Freeze finds that component again through
 * m_Motion, so it has an effect only after Build.
 */
#include "apps/game/DemoCanvas.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ArabicShaper.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// Tilts the glass back and forth (its liquid stays level) and runs the fill round, in game time.
class DemoMotion : public Component {
public:
    Handle<RectTransform> GlassRoot;
    Handle<RectTransform> Level;
    Handle<Image> Fill;

    void Update() override { Apply(static_cast<float>(Time::GameTime())); }
    // Sets the whole pose from `time` alone, with nothing carried over between calls, so the same
    // time gives the same picture. The tilt swings between -40 and -10 degrees and the fill
    // between 0.5 and 1; at time 0 they are -25 and 0.75.
    void Apply(float time) {
        const float tilt = -25.0f - 15.0f * std::sin(time);
        if (RectTransform* glass = GlassRoot.Get())
            glass->SetLocalEulerAngles({0, 0, tilt});
        // Level sits inside the glass and inherits its turn, so the opposite angle cancels it: -25
        // from the glass and +25 here leave the liquid at 0.
        if (RectTransform* level = Level.Get())
            level->SetLocalEulerAngles({0, 0, -tilt});
        if (Image* fill = Fill.Get())
            fill->SetFillAmount(0.75f + 0.25f * std::sin(time));
    }
};

// Null when the object's transform is not a RectTransform. Callers use the result unchecked
// because they pass only objects made with CreateObject<RectTransform>.
RectTransform* RectOf(SceneObject* object) { return dynamic_cast<RectTransform*>(object->GetTransform()); }

// A rect under `parent` with both anchors at `anchor`, placed at `position` from it.
SceneObject* Place(Scene& scene, const char* name, SceneObject* parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                   Vector2 size) {
    SceneObject* object = scene.CreateObject<RectTransform>(name, parent);
    RectTransform* rect = RectOf(object);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    // With both anchors on one point the parent's size adds nothing, so the size delta is the
    // rect's full size.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// A rect that covers its parent.
SceneObject* Stretch(Scene& scene, const char* name, SceneObject* parent) {
    SceneObject* object = scene.CreateObject<RectTransform>(name, parent);
    RectTransform* rect = RectOf(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Zero offsets from anchors on the parent's opposite corners keep the edges on the parent's at
    // whatever size it takes.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return object;
}

Color Bytes(int r, int g, int b) { return Color::FromBytes(r, g, b); }

} // namespace

DemoCanvas::DemoCanvas() = default;
DemoCanvas::~DemoCanvas() = default;

bool DemoCanvas::Build(Scene& scene) {
    m_Atlas = Resources::Load<SpriteAtlas>("SpriteAtlas/Common");
    // Gives null for every name when the atlas did not load, so the code below can set sprites
    // without testing for it each time.
    auto sprite = [this](const char* name) { return m_Atlas ? m_Atlas->GetSprite(name) : nullptr; };

    SceneObject* root = scene.CreateObject<RectTransform>("DemoCanvas");
    // Inside this class the plain name Canvas means the member, so the type has to be written with
    // its namespace.
    Canvas = root->AddComponent<eng::Canvas>();
    CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
    scaler->ReferenceResolution = {1080, 1920};
    scaler->MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    scaler->MatchWidthOrHeight = 0.0f;

    Stretch(scene, "Background", root)->AddComponent<Image>()->SetColor(Bytes(38, 52, 92));

    // The panel of texts: every script the game's languages need, each line its own text.
    SceneObject* panelObject = Place(scene, "Panel", root, {0.5f, 1}, {0.5f, 1}, {0, -60}, {1000, 640});
    Image* panel = panelObject->AddComponent<Image>();
    panel->SetSprite(sprite("panel"));
    panel->Type = ImageType::Sliced;
    panel->PixelsPerUnitMultiplier = 0.5f;
    panel->SetColor(Color(1, 1, 1, 0.92f));
    Panel = panel;
    // Utf8 is handed to the Text unchanged, so right-to-left lines go through the shaper while the
    // table is filled.
    struct Line {
        std::string Utf8;
        Color Colour;
    };
    const Line lines[] = {
        {"Colour Tubes is under construction", Bytes(40, 48, 70)},
        {ArabicShaper::Shape("\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 \xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 3"),
         Bytes(200, 60, 60)},
        {"\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80  "
         "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2",
         Bytes(40, 120, 70)},
        {"\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87  \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E  "
         "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",
         Bytes(50, 80, 170)},
        // Hebrew reads right to left too; the shaper reorders it and leaves the other words be.
        {ArabicShaper::Shape("\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9  "
                             "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC  "
                             "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA  Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t"),
         Bytes(90, 90, 90)},
    };
    // Emptied first because the loop reads Lines.size() as the index of the current line; handles
    // left from an earlier Build would also shift the font size choice.
    Lines.clear();
    float top = -40;
    for (const Line& line : lines) {
        SceneObject* object = Place(scene, "Line", panelObject, {0.5f, 1}, {0.5f, 1}, {0, top}, {940, 100});
        Text* text = object->AddComponent<Text>();
        text->SetText(line.Utf8);
        // The size is read before push_back, so 4 means the fifth line, the one with four words in
        // different scripts, which gets the smaller font.
        text->FontSize = Lines.size() == 4 ? 46 : 54;
        text->Alignment = TextAnchor::MiddleCenter;
        text->HorizontalOverflow = HorizontalWrapMode::Overflow;
        text->SetColor(line.Colour);
        Lines.push_back(text);
        // Each line is 100 high, so a step of 116 leaves a gap of 16. The tops run -40, -156,
        // -272, -388, -504, and the last line ends at -604, inside the panel's 640.
        top -= 116;
    }

    // A glass tilting as it pours: its inner wall masks the liquid, which stays level while the
    // glass turns about its bottom; the glass's own picture lies over both.
    SceneObject* glassRoot = Place(scene, "Glass", root, {0.5f, 0.5f}, {0.5f, 0}, {-230, -700}, {192, 600});
    SceneObject* inner = Stretch(scene, "Inner", glassRoot);
    Image* innerImage = inner->AddComponent<Image>();
    innerImage->SetSprite(sprite("tube_mask"));
    innerImage->SetColor(Bytes(22, 28, 52));
    Mask* mask = inner->AddComponent<Mask>();
    // The inner wall of the tube picture (96 x 300): straight sides and a round bottom.
    mask->Outline = {{18 / 96.0f, 278 / 300.0f}, {18 / 96.0f, 48 / 300.0f}};
    // Adds the inner points of the bottom half circle, centre (48, 48) and radius 30 in picture
    // units, from 210 to 330 degrees. For k = 3 the angle is 270 degrees, giving (48, 18), or
    // (0.5, 0.06) as a fraction of the rect. k = 0 and k = 6 are left out because they are the
    // lower ends of the straight sides, which are added on their own.
    for (int k = 1; k < 6; ++k) {
        const float a = 3.14159265f * (1.0f + k / 6.0f);
        mask->Outline.push_back({(48 + 30 * std::cos(a)) / 96.0f, (48 + 30 * std::sin(a)) / 300.0f});
    }
    mask->Outline.push_back({78 / 96.0f, 48 / 300.0f});
    mask->Outline.push_back({78 / 96.0f, 278 / 300.0f});
    Glass = mask;
    // A rect of no size at the centre of the glass: it serves only as the pivot that the liquid
    // layers turn about.
    SceneObject* level = Place(scene, "Level", inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    const Color liquids[3] = {Bytes(235, 80, 80), Bytes(80, 170, 240), Bytes(250, 200, 60)};
    for (int i = 0; i < 3; ++i) {
        // Layers 110 high with centres at -200, -90 and 20 meet edge to edge. Half their width,
        // 450, is more than the 315 or so from the glass's centre to its corner, so their side
        // ends stay outside the glass at any tilt.
        Image* layer = Place(scene, "Liquid", level, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200.0f + 110 * i}, {900, 110})
                           ->AddComponent<Image>();
        layer->SetColor(liquids[i]);
        if (i == 0)
            Liquid = layer;
    }
    Image* tube = Stretch(scene, "Tube", glassRoot)->AddComponent<Image>();
    tube->SetSprite(sprite("tube"));
    // This image lies over the liquid, so without its picture it is made nearly transparent; a
    // solid rectangle would hide what is below.
    if (!sprite("tube"))
        tube->SetColor(Color(1, 1, 1, 0.15f));

    // A count-down ring and a coin.
    Image* fill = Place(scene, "Fill", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {280, -160}, {300, 300})->AddComponent<Image>();
    fill->SetSprite(sprite("button_round"));
    fill->Type = ImageType::Filled;
    fill->Method = FillMethod::Radial360;
    fill->FillOrigin = static_cast<int>(Origin360::Top);
    fill->SetColor(Bytes(250, 200, 60));
    Fill = fill;
    Place(scene, "Coin", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 160}, {160, 160})
        ->AddComponent<Image>()
        ->SetSprite(sprite("coin"));

    DemoMotion* motion = root->AddComponent<DemoMotion>();
    motion->GlassRoot = RectOf(glassRoot);
    motion->Level = RectOf(level);
    motion->Fill = fill;
    // Poses the glass and fill at once, so they have their time 0 look before the first Update.
    motion->Apply(0.0f);
    // DemoMotion is local to this source and the header cannot name it, so the handle keeps the
    // root object and Freeze looks the component up.
    m_Motion = root;
    if (!m_Atlas)
        Log::Warning("The Common atlas is missing; the demo draws without sprites");
    // False reports only a missing atlas; the canvas has been built in full either way.
    return m_Atlas != nullptr;
}

void DemoCanvas::Freeze() {
    SceneObject* root = m_Motion.Get();
    DemoMotion* motion = root ? root->GetComponent<DemoMotion>() : nullptr;
    if (!motion)
        return;
    // Disabling stops further updates but leaves the last angle and fill in place, so the time 0
    // pose is applied as well.
    motion->SetEnabled(false);
    motion->Apply(0.0f);
}
