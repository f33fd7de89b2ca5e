#pragma once
// Sent by a palette colour item when an unlocked colour is touched; the palette screen listens.
namespace ServiceEventData {

struct SelectPaletteColorData {
    int paletteId = 0;
    int colorId = 0;
    // True when the colour is now chosen, false when it was in use and is given up.
    bool isSelect = false;
};

} // namespace ServiceEventData
