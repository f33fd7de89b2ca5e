#pragma once
// Skyline packing of sprite rectangles into one page with transparent padding between them. The
// page is the power-of-two width and height that holds every sprite in the fewest pixels (a
// sheet costs its whole area in memory once decoded); powers of two keep every texel's uv exact.
// Pure arithmetic, used by the atlas packer.
#include <string>
#include <vector>

struct PackItem {
    std::string Name;
    int Width = 0;
    int Height = 0;
    int X = 0;  // set by Pack
    int Y = 0;
};

class AtlasPacker {
public:
    // Places every item; the page size is returned through width and height. False when they
    // cannot fit in maxSize x maxSize.
    static bool Pack(std::vector<PackItem>& items, int padding, int maxSize, int& width, int& height);
};
