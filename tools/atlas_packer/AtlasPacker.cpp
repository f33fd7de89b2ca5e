#include "tools/atlas_packer/AtlasPacker.h"

#include <algorithm>

namespace {

// Shelves left to right, top to bottom, on a page `width` wide; returns the height used (with
// the padding below the last shelf), or -1 when an item is wider than the page.
int ShelfHeight(std::vector<PackItem*>& order, int padding, int width) {
    int x = padding, y = padding, shelf = 0;
    for (PackItem* item : order) {
        if (item->Width + 2 * padding > width)
            return -1;
        if (x + item->Width + padding > width) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        item->X = x;
        item->Y = y;
        x += item->Width + padding;
        shelf = std::max(shelf, item->Height);
    }
    return y + shelf + padding;
}

} // namespace

bool AtlasPacker::Pack(std::vector<PackItem>& items, int padding, int maxSize, int& width, int& height) {
    std::vector<PackItem*> order;
    for (PackItem& i : items)
        order.push_back(&i);
    // Tallest first keeps shelves full; names break ties so the atlas is the same on every build.
    std::sort(order.begin(), order.end(), [](const PackItem* a, const PackItem* b) {
        return a->Height != b->Height ? a->Height > b->Height : a->Name < b->Name;
    });
    long long bestArea = -1;
    int bestWidth = 0, bestHeight = 0;
    for (int w = 64; w <= maxSize; w *= 2) {
        int used = ShelfHeight(order, padding, w);
        if (used < 0)
            continue;
        int h = 1;
        while (h < used)
            h *= 2;
        if (h > maxSize)
            continue;
        const long long area = static_cast<long long>(w) * h;
        // The fewest pixels; on a tie the squarer page.
        if (bestArea < 0 || area < bestArea || (area == bestArea && std::max(w, h) < std::max(bestWidth, bestHeight))) {
            bestArea = area;
            bestWidth = w;
            bestHeight = h;
        }
    }
    if (bestArea < 0)
        return false;
    ShelfHeight(order, padding, bestWidth);
    width = bestWidth;
    height = bestHeight;
    return true;
}
