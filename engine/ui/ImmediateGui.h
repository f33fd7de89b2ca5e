#pragma once
// The immediate-mode GUI that developer windows draw with, apart from the UI tree: a pass is a
// callback run once a frame with the GUI; controls answer in the pass in which they are used
// (a button is true in the pass it is clicked in). The window backend provides the GUI (Dear
// ImGui) and runs the passes after the frame's draw list, so they lie over everything.
// Headless there is no GUI and passes do not run; tests call the windows' actions directly or
// run a pass with a GUI of their own.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;

    // A layout area in screen pixels (origin top-left); controls stack downwards inside it.
    virtual void BeginArea(float x, float y, float width, float height) = 0;
    virtual void EndArea() = 0;
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
    // Exactly width x height, its label at `fontSize` pixels.
    virtual bool Button(std::string_view text, float width, float height, float fontSize) = 0;
    // The text after this pass's edits.
    virtual std::string TextField(std::string_view text, float width, float height, float fontSize) = 0;
    // The screen's size in pixels.
    virtual float ScreenWidth() const = 0;
    virtual float ScreenHeight() const = 0;

    using Pass = std::function<void(ImmediateGui&)>;
    // Passes run in the order they were added; the id removes one. A pass added or removed
    // during a run takes effect from the next run.
    static int AddPass(Pass pass);
    static void RemovePass(int id);
    static bool HasPasses();
    static void RunPasses(ImmediateGui& gui);

    // Characters beyond Latin that windows will draw (the Chinese labels): the GUI makes room
    // for them in its font. The version grows with every text that adds a character.
    static void UseGlyphs(std::string_view text);
    static const std::u32string& Glyphs();
    static int GlyphsVersion();
};

} // namespace eng
