#include "tools/atlas_packer/AtlasPacker.h"

#include <algorithm>
#include <climits>

namespace {

// Skyline packing, bottom-left: the page's filled outline is a row of flat segments; each
// sprite (with the padding on its right and below) goes where its top lands highest up the page,
// leftmost on a tie, so the room beside and under short sprites of a row is used too. Returns the
// height used (with the padding below the lowest sprite), or -1 when a sprite is wider than the
// page.
struct Segment {
    int X, Y, Width;
};

int SkylineHeight(std::vector<PackItem*>& order, int padding, int width) {
    std::vector<Segment> skyline{{padding, padding, width - padding}};
    int used = padding;
    for (PackItem* item : order) {
        const int w = item->Width + padding, h = item->Height + padding;
        if (w > width - padding)
            return -1;
        int bestY = INT_MAX, bestX = 0;
        size_t bestAt = 0;
        for (size_t i = 0; i < skyline.size(); ++i) {
            const int x = skyline[i].X;
            if (x + w > width)
                break;
            // The highest segment under the sprite's width sets where it rests.
            int y = 0;
            for (size_t j = i; j < skyline.size() && skyline[j].X < x + w; ++j)
                y = std::max(y, skyline[j].Y);
            if (y < bestY) {
                bestY = y;
                bestX = x;
                bestAt = i;
            }
        }
        item->X = bestX;
        item->Y = bestY;
        used = std::max(used, bestY + h);
        // The sprite's top becomes a segment; those it covers are cut or dropped.
        std::vector<Segment> next(skyline.begin(), skyline.begin() + static_cast<long>(bestAt));
        next.push_back({bestX, bestY + h, w});
        for (size_t j = bestAt; j < skyline.size(); ++j) {
            const Segment& s = skyline[j];
            const int end = s.X + s.Width;
            if (end <= bestX + w)
                continue;
            const int from = std::max(s.X, bestX + w);
            next.push_back({from, s.Y, end - from});
        }
        // Neighbours at the same height join.
        skyline.clear();
        for (const Segment& s : next) {
            if (!skyline.empty() && skyline.back().Y == s.Y)
                skyline.back().Width += s.Width;
            else
                skyline.push_back(s);
        }
    }
    return used;
}

} // namespace

bool AtlasPacker::Pack(std::vector<PackItem>& items, int padding, int maxSize, int& width, int& height) {
    std::vector<PackItem*> order;
    for (PackItem& i : items)
        order.push_back(&i);
    // Tallest first, then widest; names break ties so the atlas is the same on every build.
    std::sort(order.begin(), order.end(), [](const PackItem* a, const PackItem* b) {
        if (a->Height != b->Height)
            return a->Height > b->Height;
        return a->Width != b->Width ? a->Width > b->Width : a->Name < b->Name;
    });
    long long bestArea = -1;
    int bestWidth = 0, bestHeight = 0;
    for (int w = 64; w <= maxSize; w *= 2) {
        int used = SkylineHeight(order, padding, w);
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
    SkylineHeight(order, padding, bestWidth);
    width = bestWidth;
    height = bestHeight;
    return true;
}
