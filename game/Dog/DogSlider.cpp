/*
 * Turns the running pet level into the wins of the current round of three and redraws the bar from
 * that number each frame. Done gives the count, BarWidth its width and UsesSecondSet the picture
 * set; Update applies them to whichever handles are set and keeps no state between frames.
 */
#include "game/Dog/DogSlider.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"

void DogSlider::Awake() { dataService = FindMainService<IDataService>(); }

// Levels 4, 5 and 6 give remainders 1, 2 and 0, hence 0, 1 and 2 wins; level 7 starts again at 0.
int DogSlider::Done(int dogLevel) {
    const int position = dogLevel % 3;
    return position == 0 ? 2 : position - 1;
}

// A count outside 0 to 2 gives width 0 instead of reading past the table.
float DogSlider::BarWidth(int done) {
    constexpr float widths[] = {0.0f, 93.0f, 180.0f};
    return done >= 0 && done <= 2 ? widths[done] : 0.0f;
}

bool DogSlider::UsesSecondSet(int backgroundId) { return backgroundId == 1 || backgroundId == 9 || backgroundId == 11; }

void DogSlider::Update() {
    if (!dataService)
        return;
    const int done = Done(dataService->UserData().dogLevel);
    const bool second = UsesSecondSet(dataService->ShopData().CurrentBackgroundID());
    if (eng::Image* bone = boneFillImage.Get()) {
        bone->Type = eng::ImageType::Filled;
        bone->Method = eng::FillMethod::Horizontal;
        // One win fills 0.33 of the bone and two fill 0.66, so it is never drawn full.
        bone->SetFillAmount(static_cast<float>(done) * 0.33f);
        bone->SetSprite(PipeManager::ResolveSprite(second ? boneFill2 : boneFill1));
    }
    if (eng::Image* fill = sliderFillImage.Get()) {
        // Only the width changes; the height stays as the template set it.
        if (auto* rect = fill->GetRectTransform())
            rect->SetSizeDelta({BarWidth(done), rect->SizeDelta().y});
        fill->SetSprite(PipeManager::ResolveSprite(second ? sliderFill2 : sliderFill1));
        // A sliced bar has no width at 0 wins; its round ends would still draw.
        fill->SetEnabled(done > 0);
    }
    if (eng::Image* bottom = sliderBottom.Get())
        bottom->SetSprite(PipeManager::ResolveSprite(second ? sliderBottom2 : sliderBottom1));
    if (eng::Text* text = levelText.Get())
        text->SetText(std::to_string(done) + "/3");
}
