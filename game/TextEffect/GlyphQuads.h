#pragma once
// A text mesh seen glyph by glyph: four vertices per glyph, read top-left, top-right,
// bottom-right, bottom-left (the text builds them bottom-left, top-left, top-right,
// bottom-right). The text effects share it. Static.
#include <cstddef>

#include "engine/ui/UIMesh.h"

class GlyphQuads {
public:
    static size_t Count(const eng::UIMesh& mesh) { return mesh.Vertices.size() / 4; }
    // Corner 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left of glyph `quad`.
    static size_t Index(size_t quad, int corner) {
        static constexpr size_t order[4] = {1, 2, 3, 0};
        return quad * 4 + order[corner];
    }
    static eng::UIVertex& Corner(eng::UIMesh& mesh, size_t quad, int corner) {
        return mesh.Vertices[Index(quad, corner)];
    }
};
