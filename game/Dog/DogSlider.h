#pragma once
// The game screen's bar of the day's pet levels: how many of the three are won (0 to 2, never
// 3/3: the third win leaves the pet levels), as a bone that fills, a bar that grows and "n/3".
// Its pictures follow the background every frame. Part of the game screen's template, which
// owns it and shows it in pet levels only.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/Data/SpriteRef.h"

class IDataService;
namespace eng {
class Image;
class Text;
} // namespace eng

class DogSlider : public eng::Component {
public:
    eng::Handle<eng::Image> sliderFillImage, boneFillImage, sliderBottom;
    eng::Handle<eng::Text> levelText;
    SpriteRef sliderFill1, boneFill1, sliderBottom1;
    SpriteRef sliderFill2, boneFill2, sliderBottom2;

    // The pet levels won today for the running count `dogLevel` (0, 1 or 2).
    static int Done(int dogLevel);
    // The bar's width for `done` wins.
    static float BarWidth(int done);
    // The dark backgrounds (1, 9 and 11) take the second, cool set.
    static bool UsesSecondSet(int backgroundId);

protected:
    void Awake() override;
    void Update() override;

private:
    IDataService* dataService = nullptr;
};
