/*
 * Assembles the challenge widgets in code and wires their parts together. Clock makes both the
 * large level clock and the small scene clocks, while BuildWidgets adds the links, points and
 * scene clocks to the bar in index order. That order is the contract with
 * ChallengeLevelProgressCtrl, which finds the parts of a scene by their place in the lists. All
 * parts start empty or hidden, and InitProgress and InitCountDown bring them to life.
 */
#include "game/ChallengeLevel/ChallengeLevelWidgets.h"

#include <string>

#include "engine/scene/Scene.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace ChallengeLevel {

namespace {

// Distance between neighbouring points. A scene clock is 176 wide, so two side by side keep a gap
// of 14.
constexpr float PointSpacing = 190;

// A clock pill: its own picture is the fill that empties from the right, the gold frame and the
// stopwatch over it, the "mm:ss" beside the stopwatch. Hidden until a count-down is given.
ChallengeLevelCountDownCtrl* Clock(eng::Scene& scene, eng::SceneObject* parent, const std::string& name,
                                   eng::Vector2 anchor, eng::Vector2 position, eng::Vector2 size, int fontSize) {
    eng::Image* fill = Picture(scene, parent, name, Atlas, "clock_pill_fill", anchor, position, size);
    fill->Type = eng::ImageType::Filled;
    fill->Method = eng::FillMethod::Horizontal;
    fill->FillOrigin = static_cast<int>(eng::OriginHorizontal::Left);
    eng::SceneObject* object = fill->GetSceneObject();
    Picture(scene, object, "Frame", Atlas, "clock_pill_frame", {0.5f, 0.5f}, {0, 0}, size);
    // The stopwatch and the text offset scale with the pill's height, so one layout serves both
    // sizes: a height of 76 gives 79.8 and a height of 48 gives 50.4.
    const float icon = size.y * 1.05f;
    Picture(scene, object, "Icon", Atlas, "clock_icon", {0, 0.5f}, {icon * 0.22f, 4}, {icon * 0.86f, icon});
    auto* clock = object->AddComponent<ChallengeLevelCountDownCtrl>();
    clock->fillImage = fill;
    clock->timeText = Label(scene, object, "timeText", "00:00", {0.5f, 0.5f}, {icon * 0.3f, 2},
                            {size.x - icon, size.y - 8}, fontSize);
    // InitCountDown with a positive time switches it on again.
    object->SetActive(false);
    return clock;
}

} // namespace

Widgets BuildWidgets(eng::Scene& scene, eng::SceneObject* area) {
    Widgets widgets;
    widgets.LevelClock = Clock(scene, area, "challengeLevelCountDown", {0.5f, 1}, {-90, -64}, {270, 76}, 46);

    eng::SceneObject* bar = Box(scene, area, "challengeLevelProgress", {0.5f, 1}, {0, -190}, {1000, 100});
    auto* progress = bar->AddComponent<ChallengeLevelProgressCtrl>();
    // The same spacing as used below, so CentrePoints leaves a five-scene level where it is built
    // and recentres a shorter one.
    progress->pointSpacing = PointSpacing;
    // With five points this is -190 * 4 / 2 = -380, so the points run from -380 to 380 and the
    // links from -285 to 285.
    const float first = -PointSpacing * (BarPoints - 1) / 2;
    // The links first, so the points draw over their ends.
    for (int j = 0; j + 1 < BarPoints; ++j) {
        // Rings 92 wide leave 98 between them; a link of 120 therefore reaches 11 under the ring
        // at each end.
        eng::Image* back = Picture(scene, bar, "Slider" + std::to_string(j + 1), Atlas, "slider_back", {0.5f, 0.5f},
                                   {first + PointSpacing * (j + 0.5f), 0}, {120, 22});
        back->Type = eng::ImageType::Sliced;
        eng::Image* fill = Picture(scene, back->GetSceneObject(), "Fill", Atlas, "slider_fill", {0.5f, 0.5f}, {0, 0},
                                   {112, 14});
        fill->Type = eng::ImageType::Filled;
        fill->Method = eng::FillMethod::Horizontal;
        fill->FillOrigin = static_cast<int>(eng::OriginHorizontal::Left);
        fill->SetFillAmount(0);
        auto* slider = back->GetSceneObject()->AddComponent<ChallengeLevelProgressSliderCtrl>();
        slider->fillImage = fill;
        progress->sliderList.emplace_back(slider);
    }
    for (int j = 0; j < BarPoints; ++j) {
        const float x = first + PointSpacing * j;
        eng::Image* back = Picture(scene, bar, "Point" + std::to_string(j + 1), Atlas, "ring_back", {0.5f, 0.5f},
                                   {x, 0}, {92, 92});
        eng::SceneObject* object = back->GetSceneObject();
        eng::Image* ring = Picture(scene, object, "Ring", Atlas, "ring_fill", {0.5f, 0.5f}, {0, 0}, {92, 92});
        ring->Type = eng::ImageType::Filled;
        ring->Method = eng::FillMethod::Radial360;
        // The ring closes clockwise from the top as its fill amount goes from 0 to 1.
        ring->FillOrigin = static_cast<int>(eng::Origin360::Top);
        ring->FillClockwise = true;
        ring->SetFillAmount(0);
        eng::Image* star = Picture(scene, object, "Star", Atlas, "star", {0.5f, 0.5f}, {0, 1}, {58, 58});
        // The star is hidden by scale rather than by switching its object off, because
        // SetPointInFill shows it through the scale alone.
        star->GetTransform()->SetLocalScale({0, 0, 0});
        auto* point = object->AddComponent<ChallengeLevelProgressPointCtrl>();
        point->outFillImage = ring;
        point->starImage = star;
        progress->pointList.emplace_back(point);
    }
    // Each scene's clock under its point.
    for (int j = 0; j < BarPoints; ++j)
        progress->countDownList.emplace_back(Clock(scene, bar, "SceneCountDown" + std::to_string(j + 1), {0.5f, 0.5f},
                                                   {first + PointSpacing * j, -80}, {176, 48}, 32));
    widgets.Progress = progress;
    return widgets;
}

} // namespace ChallengeLevel
