#pragma once
// The immediate-mode GUI of the window: Dear ImGui on the window's SDL renderer, drawn after the
// frame's draw list so it lies over everything. Its font is the system's Noto CJK face, built
// with the characters the windows asked for (ImmediateGui::UseGlyphs). While it has passes the
// window is drawn every frame, and the pointer goes to the GUI when it is over one of its
// controls.
#include <string>
#include <string_view>

#include "engine/ui/ImmediateGui.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

class ImGuiLayer : public ImmediateGui {
public:
    ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer);
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // True when the GUI takes this pointer event (the game should not see it).
    bool ProcessEvent(const SDL_Event& event);
    // One GUI frame: every pass, then its triangles onto the renderer.
    void Render();

    void BeginArea(float x, float y, float width, float height) override;
    void EndArea() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    bool Button(std::string_view text, float width, float height, float fontSize) override;
    std::string TextField(std::string_view text, float width, float height, float fontSize) override;
    float ScreenWidth() const override;
    float ScreenHeight() const override;

    static constexpr float FontSize = 25.0f;

private:
    void BuildFont();
    SDL_Window* m_Window;
    SDL_Renderer* m_Renderer;
    int m_GlyphsVersion = -1;
    int m_Areas = 0;
    int m_Horizontal = 0;
    // The pointer was over one of the drawn controls (or held one) in the last pass.
    bool m_OverControl = false;
};

} // namespace eng
