/*
 * Runs a Dear ImGui frame on top of the window's renderer and implements the GUI calls that passes
 * make. Render rebuilds the font if the requested glyphs changed, opens the frame, lets the passes
 * call back into BeginArea, Button and the rest, and then draws. What it learns about hovered or
 * held controls decides, in ProcessEvent, whether the pointer events that follow stay with the
 * GUI.
 */
#include "engine/backend/sdl2/ImGuiLayer.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

// The file and face index of the Noto CJK face that shows Simplified Chinese.
bool FindCjkFace(std::string& path, int& index) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // Fontconfig returns its closest match even when the named font is absent, so the family name
    // is checked below before the result is accepted.
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    if (font && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::strstr(reinterpret_cast<const char*>(family), "CJK") != nullptr) {
        path = reinterpret_cast<const char*>(file);
        index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        found = true;
    }
    if (font)
        FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return found;
}

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

} // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer) : m_Window(window), m_Renderer(renderer) {
    // The context must exist before the style and backends that work on it; the destructor takes
    // them down in reverse.
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing written next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(m_Window);
    ImGui_ImplSDLRenderer_Init(m_Renderer);
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::BuildFont() {
    m_GlyphsVersion = ImmediateGui::GlyphsVersion();
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    // Characters beyond 0xFFFF are left out, as a cast to a 16-bit ImWchar would turn them into
    // others.
    for (char32_t cp : ImmediateGui::Glyphs())
        if (cp <= 0xFFFF)
            builder.AddChar(static_cast<ImWchar>(cp));
    // Static because the atlas keeps only a pointer to the ranges and reads them later, when it is
    // built for the texture.
    static ImVector<ImWchar> ranges;
    ranges.clear();
    builder.BuildRanges(&ranges);
    std::string path;
    int index = 0;
    ImFontConfig config;
    if (FindCjkFace(path, index)) {
        config.FontNo = index;
        if (!io.Fonts->AddFontFromFileTTF(path.c_str(), FontSize, &config, ranges.Data))
            io.Fonts->AddFontDefault();
    } else {
        Log::Warning("No Noto CJK face found; the debug panel's Chinese labels will not show");
        io.Fonts->AddFontDefault();
    }
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    ImGui_ImplSDLRenderer_CreateFontsTexture();
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    // The areas are see-through: a pointer is the GUI's only over a control it drew (or while
    // one is held), and everywhere else it goes on to the game.
    return IsPointerEvent(event.type) && ImGui::GetIO().WantCaptureMouse && m_OverControl;
}

void ImGuiLayer::Render() {
    // Done before NewFrame, because the atlas must not change while a frame is open.
    if (m_GlyphsVersion != ImmediateGui::GlyphsVersion())
        BuildFont();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Numbering restarts each frame, so areas keep their names, and ImGui their scroll positions,
    // as long as passes open them in the same order.
    m_Areas = 0;
    ImmediateGui::RunPasses(*this);
    m_OverControl = ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive();
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiLayer::BeginArea(float x, float y, float width, float height) {
    // Render output pixels to the window's own units, which ImGui works in.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(m_Window, &ww, &wh);
    SDL_GetRendererOutputSize(m_Renderer, &pw, &ph);
    // With a 540-wide window and 1080 output pixels, sx is 0.5, so x 200 lands at 100. A zero
    // output size divides by 1 instead.
    const float sx = static_cast<float>(ww) / static_cast<float>(pw > 0 ? pw : 1);
    const float sy = static_cast<float>(wh) / static_cast<float>(ph > 0 ? ph : 1);
    ImGui::SetNextWindowPos(ImVec2(x * sx, y * sy));
    ImGui::SetNextWindowSize(ImVec2(width * sx, height * sy));
    const std::string name = "##area" + std::to_string(m_Areas++);
    // Controls that run past the area's bottom scroll (wheel or scrollbar); the bar shows only then.
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
}

void ImGuiLayer::EndArea() { ImGui::End(); }

void ImGuiLayer::BeginHorizontal() {
    ImGui::BeginGroup();
    ++m_Horizontal;
}

void ImGuiLayer::EndHorizontal() {
    ImGui::EndGroup();
    --m_Horizontal;
}

bool ImGuiLayer::Button(std::string_view text, float width, float height, float fontSize) {
    if (m_Horizontal > 0)
        ImGui::SameLine();
    // A fontSize of 50 scales the 25-unit font by 2; the scale is window state, so it is put back
    // to 1 afterwards.
    ImGui::SetWindowFontScale(fontSize / FontSize);
    const std::string label(text);
    const bool clicked = ImGui::Button(label.c_str(), ImVec2(width, height));
    ImGui::SetWindowFontScale(1.0f);
    return clicked;
}

std::string ImGuiLayer::TextField(std::string_view text, float width, float height, float fontSize) {
    if (m_Horizontal > 0)
        ImGui::SameLine();
    std::vector<char> buffer(text.begin(), text.end());
    // The spare bytes are room for typing: a 3-byte text gets 259, one of them needed for the
    // terminator.
    buffer.resize(text.size() + 256, '\0');
    ImGui::SetWindowFontScale(fontSize / FontSize);
    ImGui::PushItemWidth(width);
    // Centres the line vertically: a height of 45 and a line height of 25 give 10 above and below.
    // The line height depends on the font scale, which is therefore set first.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(4, std::max(0.0f, (height - ImGui::GetTextLineHeight()) / 2)));
    // The id comes from the text's address, so focus carries over only while the caller's
    // characters stay in place.
    const std::string id = "##field" + std::to_string(reinterpret_cast<uintptr_t>(text.data()));
    ImGui::InputText(id.c_str(), buffer.data(), buffer.size());
    ImGui::PopStyleVar();
    ImGui::PopItemWidth();
    ImGui::SetWindowFontScale(1.0f);
    // Stops at the first zero byte, which drops the padding.
    return std::string(buffer.data());
}

float ImGuiLayer::ScreenWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return static_cast<float>(w);
}

float ImGuiLayer::ScreenHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return static_cast<float>(h);
}

} // namespace eng
