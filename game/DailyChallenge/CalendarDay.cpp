/*
 * Shows one date's state in a grid cell and builds the cell's template. Init can be called again
 * for another date: it looks up the day's saved data and sets visibility, touch, number, colour
 * and crown afresh, while the selection ring changes only through OnSelected and OnDeselected.
 * RegisterTemplate has to run before the grid instantiates its cells.
 */
#include "game/DailyChallenge/CalendarDay.h"

#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/Data/DailyChallengeData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"
#include "game/UI/UIForms/TemplateKit.h"

void CalendarDay::Init(const eng::DateTime& date, int month, const eng::DateTime& now) {
    auto* data = FindMainService<IDataService>();
    DcDayData = data ? &data->DailyChallengeData().GetDCDayData(date) : nullptr;
    const bool inMonth = date.Month() == month;
    // Only the dates are compared, so today counts as playable at any hour.
    const bool future = date.Date() > now.Date();
    if (eng::CanvasGroup* g = Cg.Get()) {
        // Cells outside the month are made transparent, not deactivated, so they keep their place
        // in the grid and day 1 stays under its weekday.
        g->Alpha = inMonth ? 1.0f : 0.0f;
        g->Interactable = inMonth && !future;
        g->BlocksRaycasts = inMonth && !future;
    }
    DateTime = date.Date();
    Day = date.Day();
    if (eng::Text* t = Text.Get()) {
        t->SetText(std::to_string(Day));
        t->SetColor(future ? Grey : TemplateKit::White);
    }
    // This comes after the grey or white choice because OnPassed sets the number to white. The
    // other branch hides a crown left from the date the cell showed before.
    if (DcDayData && DcDayData->Passed == 1)
        OnPassed(*DcDayData);
    else if (eng::CanvasGroup* crown = CrownCg.Get())
        crown->Alpha = 0;
    // Building the grid is what unlocks today's challenge: the flag is written to the saved day's
    // data, not just to the cell.
    if (DcDayData && date.Date() == now.Date())
        DcDayData->Unlocked = 1;
}

void CalendarDay::OnSelected() {
    if (eng::CanvasGroup* g = SelectCg.Get())
        g->Alpha = 1;
}

void CalendarDay::OnDeselected() {
    if (eng::CanvasGroup* g = SelectCg.Get())
        g->Alpha = 0;
}

void CalendarDay::OnPassed(DCDayData& data) {
    // The saved Crown number is used directly as the alpha, so 0 leaves a passed day without a
    // crown and 1 shows it fully.
    if (eng::CanvasGroup* crown = CrownCg.Get())
        crown->Alpha = static_cast<float>(data.Crown);
    data.Passed = 1;
    if (eng::Text* t = Text.Get())
        t->SetColor(TemplateKit::White);
}

bool CalendarDay::Visible() const {
    const eng::CanvasGroup* g = Cg.Get();
    return g && g->Alpha > 0;
}

bool CalendarDay::Touchable() const {
    const eng::CanvasGroup* g = Cg.Get();
    return g && g->BlocksRaycasts && g->Interactable;
}

namespace {

using namespace TemplateKit;

// "DailyChallenge/CalendarDay": a tile with the day number, the crown above it and the themed
// selection ring over both.
eng::SceneObject* BuildDay(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = Box(scene, parent, "CalendarDay", {0.5f, 0.5f}, {0, 0}, {120, 120});
    auto* day = root->AddComponent<CalendarDay>();
    // The group sits on the root, so one alpha and one touch setting cover the tile, ring, crown
    // and number together.
    day->Cg = Group(root);
    eng::Image* tile = Picture(scene, root, "Tile", "DailyChallenge_SA", "day_cell", {0, 0}, {0, 0}, {0, 0});
    Stretch(tile->GetSceneObject());
    // The button shares the tile's object, so the tile has to be a raycast target for touches to
    // reach it.
    tile->RaycastTarget = true;
    day->Btn = MakeButton(tile->GetSceneObject());
    eng::Image* select = Picture(scene, root, "Select", "Bg_UISkins_SA", "img_dcDaySelect_0", {0, 0}, {0, 0}, {0, 0});
    Stretch(select->GetSceneObject());
    day->Select = select;
    day->SelectCg = Group(select->GetSceneObject(), 0);
    eng::Image* crown = Picture(scene, root, "Crown", "DailyChallenge_SA", "crown", {0.5f, 1}, {0, -4}, {56, 49});
    day->Crown = crown;
    day->CrownCg = Group(crown->GetSceneObject(), 0);
    day->Text = Label(scene, root, "Text", "1", {0.5f, 0.5f}, {0, -10}, {110, 70}, 46);
    return root;
}

} // namespace

void CalendarDay::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("DailyChallenge/CalendarDay"))
        eng::TemplateRegistry::Instance().Register("DailyChallenge/CalendarDay", BuildDay);
}
