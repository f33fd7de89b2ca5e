#pragma once
// The shop's tube-skin list: ten normal skins, then the four special ones, pictured with or
// without caps as the cap setting says; the cap switch on the page flips the setting, the
// pictures and the board's caps. Choosing a skin puts it in use, and on the board at once while
// a normal level is played (other modes show it at the next normal level).
#include "game/ScrollView/ShopSVCtrl.h"
#include "game/SliderCtrl/PipeCorkSliderCtrl.h"

class PipeItem;

class PipeSkinsSVCtrl : public ShopSVCtrl {
public:
    eng::Handle<PipeCorkSliderCtrl> pipeCorkSliderCtrl;
    eng::Handle<eng::Image> corkSliderFrame;
    eng::Handle<eng::Image> corkSliderFill;
    std::vector<eng::Handle<PipeItem>> pipeItems;

    void SelectItem(ItemBase* item) override;
    void UpdateItems() override;
    // The cap switch takes the current background's frame and fill.
    void UpdateUISkin();
    // Every picture by the cap setting.
    void UpdatePictures();

protected:
    void Awake() override;
    void Start() override;
};
