/*
 * Awake dresses the label straight away and Update repeats it each frame, so a change of
 * background shows without any notification.
 */
#include "game/Dog/DogLevelLabelControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"

void DogLevelLabelControl::Awake() {
    dataService = FindMainService<IDataService>();
    Dress();
}

void DogLevelLabelControl::Update() { Dress(); }

void DogLevelLabelControl::Dress() {
    // With no data service, no background or no plate, the labels keep their present sprite but
    // still get the fixed size.
    const BackgroundData* background = dataService ? dataService->ShopData().GetCurrentBackgroundData() : nullptr;
    for (eng::Handle<eng::Image>* handle : {&label1, &label2}) {
        eng::Image* label = handle->Get();
        if (!label)
            continue;
        if (background && !background->dogLabel.IsEmpty())
            label->SetSprite(PipeManager::ResolveSprite(background->dogLabel));
        if (auto* rect = label->GetRectTransform())
            rect->SetSizeDelta({LabelWidth, LabelHeight});
    }
    // As this runs every frame, a mark switched on elsewhere is off again at the next Update.
    for (eng::Handle<eng::Image>* handle : {&hardHint1, &hardHint2, &hardHintLabel})
        if (eng::Image* hint = handle->Get())
            hint->GetSceneObject()->SetActive(false);
}
