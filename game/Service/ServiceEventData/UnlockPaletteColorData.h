#pragma once
// Sent by a palette colour item after each rewarded advertisement watched for its colour.
namespace ServiceEventData {

struct UnlockPaletteColorData {
    int paletteId = 0;
    int colorId = 0;
};

} // namespace ServiceEventData
