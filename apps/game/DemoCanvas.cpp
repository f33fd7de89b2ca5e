#include "apps/game/DemoCanvas.h"

#include <cmath>

#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/core/Log.h"
#include "engine/render/ArabicShaper.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/ImageMesh.h"

using namespace eng;

namespace {

// A UI mesh (y up from the bottom of the screen) into the draw list (y down).
void AddMesh(DrawList& list, const UIMesh& mesh, float screenHeight, TextureId texture) {
    std::vector<DrawVertex> vertices;
    vertices.reserve(mesh.Vertices.size());
    for (const UIVertex& v : mesh.Vertices)
        vertices.push_back({{v.Position.x, screenHeight - v.Position.y}, v.UV, DrawVertex::Pack(v.Tint)});
    list.AddTriangles(vertices, mesh.Indices, texture);
}

UVRect UVOf(const Sprite& s) { return {s.UVBottomLeft(), s.UVTopRight()}; }

} // namespace

DemoCanvas::DemoCanvas() = default;
DemoCanvas::~DemoCanvas() = default;

bool DemoCanvas::Load(const std::string& assetDir) {
    SdlImageIO::Install();
    m_Atlas = SpriteAtlas::Load(assetDir + "/SpriteAtlas/Common");
    m_Fonts = std::make_unique<SystemFontRasterizer>();
    m_Text = std::make_unique<TextShaper>(*m_Fonts);
    return m_Atlas != nullptr;
}

void DemoCanvas::AddText(DrawList& list, const std::string& utf8, int size, float centreX, float top, Color color) {
    TextLayout layout = m_Text->Layout(utf8, size);
    float left = std::floor(centreX - layout.Width / 2);
    for (const GlyphQuad& q : m_Text->BuildQuads(layout, layout.Width, 0.5f))
        list.AddRect(Rect(left + q.Position.x, top + q.Position.y, q.Position.width, q.Position.height), color,
                     q.Texture, q.UVTopLeft, q.UVBottomRight);
}

void DemoCanvas::Build(DrawList& list, int width, int height, float time) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Background: a vertical gradient.
    const DrawVertex bg[4] = {{{0, 0}, {0, 0}, DrawVertex::Pack(Color::FromBytes(38, 52, 92))},
                              {{w, 0}, {0, 0}, DrawVertex::Pack(Color::FromBytes(38, 52, 92))},
                              {{w, h}, {0, 0}, DrawVertex::Pack(Color::FromBytes(92, 60, 120))},
                              {{0, h}, {0, 0}, DrawVertex::Pack(Color::FromBytes(92, 60, 120))}};
    const uint32_t quad[6] = {0, 1, 2, 2, 3, 0};
    list.AddTriangles(bg, quad);

    UIMesh mesh;
    const Sprite* panel = m_Atlas ? m_Atlas->GetSprite("panel") : nullptr;
    if (panel) {
        // A sliced panel behind the title texts (UI space: y up).
        ImageMesh::Sliced(mesh, Rect(30, h - 330, w - 60, 300), UVOf(*panel), panel->Size(),
                          {panel->Border.Left, panel->Border.Bottom, panel->Border.Right, panel->Border.Top}, 1.0f, true,
                          Color(1, 1, 1, 0.92f));
        AddMesh(list, mesh, h, panel->Texture);
    }
    AddText(list, "Colour tubes are under construction", 26, w / 2, 48, Color::FromBytes(40, 48, 70));
    AddText(list, ArabicShaper::Shape("\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 \xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 3"),
            30, w / 2, 96, Color::FromBytes(200, 60, 60));
    AddText(list, "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80  "
                  "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2",
            30, w / 2, 146, Color::FromBytes(40, 120, 70));
    AddText(list, "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87  \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E  "
                  "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",
            30, w / 2, 196, Color::FromBytes(50, 80, 170));
    // Hebrew reads right to left too; the shaper reorders it and leaves the Latin words be.
    AddText(list, ArabicShaper::Shape("\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9  \xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC  "
                  "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA  Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t"),
            24, w / 2, 248, Color::FromBytes(90, 90, 90));

    // Tubes with liquid layers inside the glass's inner wall.
    const Sprite* tube = m_Atlas ? m_Atlas->GetSprite("tube") : nullptr;
    const Sprite* cap = m_Atlas ? m_Atlas->GetSprite("cap") : nullptr;
    const Color liquids[4] = {Color::FromBytes(235, 80, 80), Color::FromBytes(80, 170, 240), Color::FromBytes(250, 200, 60),
                              Color::FromBytes(120, 210, 110)};
    for (int t = 0; t < 3 && tube; ++t) {
        float left = 40 + t * 125.0f, top = 400;
        for (int layer = 0; layer < 4 - t; ++layer) {
            float layerTop = top + 250 - (layer + 1) * 56.0f;
            list.AddRect(Rect(left + 18, layerTop, 60, 56 + (layer == 0 ? 26.0f : 0)), liquids[(layer + t) % 4]);
        }
        list.AddRect(Rect(left, top, tube->PixelRect.width, tube->PixelRect.height), Color::White(), tube->Texture,
                     tube->UVTopLeft(), tube->UVBottomRight());
        if (t == 2 && cap)
            list.AddRect(Rect(left, top - 34, cap->PixelRect.width, cap->PixelRect.height), Color::White(), cap->Texture,
                         cap->UVTopLeft(), cap->UVBottomRight());
    }

    // A fourth tube tilted as it pours, under the tap: the glass turns about its top corner.
    const Sprite* tap = m_Atlas ? m_Atlas->GetSprite("tap") : nullptr;
    if (tube) {
        const float degrees = 20.0f + 10.0f * std::sin(time), rad = degrees * 3.14159265f / 180.0f;
        const Vector2 pivot(w - 50, 640), size = tube->Size();
        auto turn = [&](Vector2 local) {
            return Vector2(pivot.x + local.x * std::cos(rad) - local.y * std::sin(rad),
                           pivot.y + local.x * std::sin(rad) + local.y * std::cos(rad));
        };
        // What is left of the liquid lies in the tube's bottom, turning with it.
        const Vector2 liquid[4] = {turn({-size.x + 18, 150}), turn({-18, 150}), turn({-18, 270}), turn({-size.x + 18, 270})};
        const Vector2 none[4] = {};
        list.AddQuad(liquid, none, liquids[1]);
        const Vector2 corners[4] = {turn({-size.x, 0}), turn({0, 0}), turn({0, size.y}), turn({-size.x, size.y})};
        const Vector2 uvs[4] = {tube->UVTopLeft(), {tube->UVBottomRight().x, tube->UVTopLeft().y}, tube->UVBottomRight(),
                                {tube->UVTopLeft().x, tube->UVBottomRight().y}};
        list.AddQuad(corners, uvs, Color::White(), tube->Texture);
    }
    if (tap)
        list.AddRect(Rect(w - 120, 520, 96, 96), Color::White(), tap->Texture, tap->UVTopLeft(), tap->UVBottomRight());

    // A radial fill (a count-down ring) and a coin.
    const Sprite* coin = m_Atlas ? m_Atlas->GetSprite("coin") : nullptr;
    const Sprite* button = m_Atlas ? m_Atlas->GetSprite("button_round") : nullptr;
    if (button) {
        mesh.Clear();
        float amount = 0.75f + 0.25f * std::sin(time);
        ImageMesh::Filled(mesh, Rect(50, 90, 140, 140), UVOf(*button), FillMethod::Radial360, 2, amount, true,
                          Color::FromBytes(250, 200, 60));
        AddMesh(list, mesh, h, button->Texture);
        list.AddRect(Rect(w / 2 - 90, h - 200, 96, 96), Color::FromBytes(110, 200, 120), button->Texture,
                     button->UVTopLeft(), button->UVBottomRight());
    }
    if (coin)
        list.AddRect(Rect(w - 110, 340, 64, 64), Color::White(), coin->Texture, coin->UVTopLeft(), coin->UVBottomRight());
}
