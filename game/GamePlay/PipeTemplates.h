#pragma once
// The stored object templates of the board: "Prefab/Pipe" (the tube: glass, mask, liquid
// group, wave, stream, caps, marks, cloth, tap, hints, completion decorations and anchor
// points) and "Prefab/Water" (one liquid unit). Registered once per process; the sprites come
// from the skin atlases and the board parts atlas when they are built, plain quads otherwise.
class PipeTemplates {
public:
    static void EnsureRegistered();
    // Glass size of the template before a skin is applied.
    static constexpr float GlassWidth = 120.0f;
    static constexpr float GlassHeight = 420.0f;
    static constexpr int MarkCount = 12;
    // How much wider than its rect the stream is drawn.
    static constexpr float StreamWidthScale = 2.5f;
};
