#pragma once
// Runs the layout passes over a rect's subtree: sizes are gathered bottom-up and applied
// top-down, widths first, then heights (a wrapped text's height depends on its width). Layouts
// marked dirty are rebuilt together before the UI is drawn. Static; holds handles only.
#include <cstddef>
#include <vector>

namespace eng {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out `root` and everything below it now (after changing content that a fitter or a
    // group must measure in the same frame, e.g. before reading the content's new height).
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Marks the outermost layout group around `rect` (or `rect` itself when it controls a layout)
    // for rebuilding before the next draw.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Frame driver, before drawing: rebuilds every layout marked since the last call.
    static void RebuildDirty();
    static std::size_t PendingCount();
};

} // namespace eng
