#pragma once
// The game's window: an SDL window and renderer, its events fed to Input and to the frame
// driver (focus, minimise as pause, close as a quit that still delivers focus loss and pause),
// and each frame's draw list drawn with SDL_RenderGeometry; a frame whose draw list did not change
// is not drawn again. Owned by main(); one per process.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <cstdint>

#include "engine/render/IRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

class Engine;
class SdlDrawListRenderer;
class ImGuiLayer;

class SdlWindow : public IRenderer {
public:
    struct Options {
        std::string Title = "Game";
        // A portrait phone by default; a screen settings file (Screen) overrides the size.
        int Width = 540;
        int Height = 960;
        bool Resizable = true;
        std::string ScreenSettingsFile;  // "" reads the VW_SCREEN_SETTINGS environment variable
        Color ClearColor = Color::Black();
    };
    // Fills the frame's draw list; the list arrives cleared.
    using DrawFunction = std::function<void(DrawList&)>;

    SdlWindow();
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False and a logged error when there is no display or the window cannot be made.
    [[nodiscard]] bool Open(const Options& options);
    bool IsOpen() const { return m_Window != nullptr; }

    // Steps the engine with real frame times until a quit was requested (closing the window)
    // or maxFrames frames ran (negative: no limit). Returns the frames run.
    int Run(Engine& engine, DrawFunction draw, int maxFrames = -1);
    // The draw list of the frame drawn last (for a screenshot at exit).
    const DrawList& LastDrawList() const;
    // Frames actually drawn and presented; a frame whose draw list did not change is not.
    int PresentedFrames() const { return m_PresentedFrames; }
    // True when presenting waits for the display's refresh.
    bool HasVsync() const { return m_Vsync; }

    void BeginFrame(Color clearColor) override;
    void Submit(const DrawList& drawList) override;
    void EndFrame() override;
    int Width() const override;
    int Height() const override;

private:
    void PollEvents(Engine& engine);
    void HandleEvent(Engine& engine, const SDL_Event& e);
    void SyncScreenSize();
    // Same triangles, commands and texture versions as the frame on screen.
    bool SameAsPresented(const DrawList& list) const;
    void Present(const DrawList& list);

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlDrawListRenderer> m_Drawer;
    std::unique_ptr<ImGuiLayer> m_Gui;  // the developer windows' GUI, over the draw list
    std::string m_CapturePath;          // where Present writes the finished frame, once
    std::unique_ptr<DrawList> m_DrawList;   // being built
    std::unique_ptr<DrawList> m_Presented;  // on screen
    std::vector<std::pair<TextureId, uint64_t>> m_PresentedTextures;  // with their versions then
    bool m_NeedsPresent = true;  // shown, exposed or resized: the screen must be drawn again
    bool m_Vsync = false;
    int m_PresentedFrames = 0;
    Options m_Options;
    bool m_Minimised = false;
    // Fingers down: SDL's finger id and the touch id it was given.
    std::vector<std::pair<int64_t, int>> m_Fingers;
    int64_t m_PrimaryFinger = -1;
};

} // namespace eng
