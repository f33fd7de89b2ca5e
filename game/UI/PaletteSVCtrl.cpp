/*
 * Fills a list with palette cells and opens a colour screen when one is tapped. Start creates the
 * cells and hands each its id, which also paints its swatches from the shop data. The tap reads
 * the id only when it happens, so the listener can be added before the id is known.
 */
#include "game/UI/PaletteSVCtrl.h"

#include "engine/scene/Scene.h"
#include "game/Data/ShopData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"
#include "game/UI/UIForms/PaletteColorUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

void PaletteItem::Awake() {
    if (eng::Button* button = itemButton.Get()) {
        eng::Handle<PaletteItem> self = this;
        button->onClick.AddListener([self] {
            PaletteItem* me = self.Get();
            Vortan::UI::IUIManager* ui = Vortan::UI::UIManager::I();
            if (!me || !ui)
                return;
            // Copied out of the cell, so the form's setup does not need the cell to be alive when
            // it runs.
            int id = me->paletteId;
            ui->ShowUI<PaletteColorUIForm>([id](PaletteColorUIForm* form) { form->paletteId = id; });
        });
    }
}

void PaletteItem::SetPaletteId(int id) {
    paletteId = id;
    IDataService* data = FindMainService<IDataService>();
    // The id is already stored, so without data a tap still opens the right palette; only the
    // swatches stay unpainted.
    if (!data)
        return;
    for (size_t i = 0; i < itemWaterList.size(); ++i)
        if (eng::Image* swatch = itemWaterList[i].Get())
            if (const auto* colour = data->ShopData().GetPaletteColorData(id, static_cast<int>(i)))
                swatch->SetColor(colour->color);
}

void PaletteSVCtrl::Start() {
    eng::RectTransform* parent = content.Get();
    if (!parent)
        return;
    for (int id = 1; id < ShopData::PaletteCount; ++id) {
        eng::SceneObject* object = GetSceneObject()->GetScene().Instantiate(itemTemplate, parent->GetSceneObject());
        auto* item = object ? object->GetComponent<PaletteItem>() : nullptr;
        // A template that fails to load or lacks the component leaves no entry in the dictionary.
        if (!item)
            continue;
        paletteItemDic[id] = item;
        item->SetPaletteId(id);
    }
}
