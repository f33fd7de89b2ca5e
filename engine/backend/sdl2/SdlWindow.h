#pragma once
// The game's window: an SDL window and renderer, its events fed to Input and to the frame
// driver (focus, minimise as pause, close as a quit that still delivers focus loss and pause),
// and each frame's draw list drawn with SDL_RenderGeometry. Owned by main(); one per process.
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

    void BeginFrame(Color clearColor) override;
    void Submit(const DrawList& drawList) override;
    void EndFrame() override;
    int Width() const override;
    int Height() const override;

private:
    void PollEvents(Engine& engine);
    void HandleEvent(Engine& engine, const SDL_Event& e);
    void SyncScreenSize();

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlDrawListRenderer> m_Drawer;
    std::unique_ptr<DrawList> m_DrawList;
    Options m_Options;
    bool m_Minimised = false;
    // Fingers down: SDL's finger id and the touch id it was given.
    std::vector<std::pair<int64_t, int>> m_Fingers;
    int64_t m_PrimaryFinger = -1;
};

} // namespace eng
