#pragma once
// The shop's palette page: one cell per palette but the base one (palette 0 is always there
// and not listed), each showing the palette's twelve colours as swatches; a tap opens that
// palette's colour screen. Built on its first frame. A component of the shop screen.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class PaletteItem : public eng::Component {
public:
    static constexpr const char* Template = "Prefab/Shop/PaletteItem";
    // Swatch i shows colour i of the palette.
    std::vector<eng::Handle<eng::Image>> itemWaterList;
    eng::Handle<eng::Button> itemButton;
    int paletteId = 0;

    void SetPaletteId(int id);

protected:
    void Awake() override;
};

class PaletteSVCtrl : public eng::Component {
public:
    eng::Handle<eng::RectTransform> content;
    std::string itemTemplate = PaletteItem::Template;
    std::map<int, eng::Handle<PaletteItem>> paletteItemDic;

protected:
    void Start() override;
};
