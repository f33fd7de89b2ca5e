#include "tools/atlas_packer/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace {

bool TryPack(std::vector<PackItem*>& order, int padding, int width, int height) {
    int x = padding, y = padding, shelf = 0;
    for (PackItem* item : order) {
        if (item->Width + 2 * padding > width)
            return false;
        if (x + item->Width + padding > width) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        if (y + item->Height + padding > height)
            return false;
        item->X = x;
        item->Y = y;
        x += item->Width + padding;
        shelf = std::max(shelf, item->Height);
    }
    return true;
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
    for (int w = 64; w <= maxSize; w *= 2)
        for (int h : {w / 2, w})
            if (h >= 64 && TryPack(order, padding, w, h)) {
                width = w;
                height = h;
                return true;
            }
    return false;
}
