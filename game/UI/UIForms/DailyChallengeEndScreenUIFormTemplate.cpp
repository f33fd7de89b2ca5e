// The stored template "UI/DailyChallengeEndScreenUIForm": a dark cover, the coin counter at the
// top right, the heading on its ribbon with the crown above it, the turning halos behind the
// month's trophy and its percentage, the won coins, and Next at the bottom.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/Manager/PipeManager.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/DailyChallengeEndScreenUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr const char* Daily = "DailyChallenge_SA";

// Offsets count from the anchor given with them. With the anchor at the top edge a negative y goes
// down, so the crown at -250 sits 170 above the ribbon at -420. Parts the screen animates or fills
// in later are kept in the form's handles as they are made; the rest is plain scenery.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "DailyChallengeEndScreenUIForm");
    auto* form = root->AddComponent<DailyChallengeEndScreenUIForm>();
    // The cover hangs on the root, not under SafeArea, so the safe-area component on that child
    // does not move or shrink it.
    form->darkCanvas = SortedDimmer(scene, root, 0.8f);
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();

    {
        const CoinCounter counter = WinCoinCounter(scene, safe);
        form->CoinBar = counter.Bar;
        form->coinFrameImage = counter.Frame;
        form->CoinBar_Coin = counter.Coin;
        form->CoinBar_Text = counter.Text;
    }

    Picture(scene, safe, "streamers", "", "streamers", {0.5f, 1}, {0, -360}, {1000, 300});
    form->crown = Picture(scene, safe, "crown", Daily, "crown", {0.5f, 1}, {0, -250}, {150, 131})->GetTransform();
    eng::Image* ribbon = Picture(scene, safe, "title", "", "ribbon", {0.5f, 1}, {0, -420}, {900, 200});
    form->title = ribbon->GetTransform();
    // The heading is a child of the ribbon, so it follows whatever the form does to title.
    Localized(scene, ribbon->GetSceneObject(), "Text", "dc_win_title", {0.5f, 0.5f}, {0, 14}, {700, 120}, 70);

    eng::SceneObject* middle = Box(scene, safe, "Middle", {0.5f, 0.5f}, {0, 20}, {1000, 900});
    // Both halos share the centre of the TrophyCg block, (0, 40) in Middle. The first is kept as a
    // transform, the second as an image because its colour is changed too.
    form->Halo = Picture(scene, middle, "Halo", "GameUIFx_SA", "halo", {0.5f, 0.5f}, {0, 40}, {820, 820}, {1, 0.93f, 0.6f, 0.55f})->GetTransform();
    form->Halo2 = Picture(scene, middle, "Halo2", "GameUIFx_SA", "halo", {0.5f, 0.5f}, {0, 40}, {620, 620}, {1, 1, 1, 0.45f});
    {
        eng::SceneObject* block = Box(scene, middle, "TrophyCg", {0.5f, 0.5f}, {0, 40}, {400, 480});
        form->TrophyCg = Group(block);
        // The dark shape has the same place and size as the trophy made next, so it shows wherever
        // the trophy is not filled yet.
        Picture(scene, block, "TrophyGrey", Daily, "trophy_silver", {0.5f, 0.5f}, {0, 40}, {300, 338}, {0.25f, 0.28f, 0.38f, 0.9f});
        eng::Image* trophy = Picture(scene, block, "Trophy", Daily, "trophy_bronze", {0.5f, 0.5f}, {0, 40}, {300, 338});
        // A vertical fill shows only a share of the picture's height. It starts at 0, which agrees
        // with the "0%" label below.
        trophy->Type = eng::ImageType::Filled;
        trophy->Method = eng::FillMethod::Vertical;
        trophy->FillOrigin = 0;
        trophy->SetFillAmount(0);
        form->Trophy = trophy;
        // All three sprites are resolved now, so the form can change the bronze picture to silver
        // or gold without a lookup of its own.
        form->S_Bronze = PipeManager::ResolveSprite({Daily, "trophy_bronze"});
        form->S_Silver = PipeManager::ResolveSprite({Daily, "trophy_silver"});
        form->S_Golden = PipeManager::ResolveSprite({Daily, "trophy_gold"});
        Picture(scene, block, "PercentBed", "", "pill_dark", {0.5f, 0}, {0, 10}, {260, 90});
        form->Percentage = Label(scene, block, "Percentage", "0%", {0.5f, 0}, {0, 10}, {260, 90}, 56, Gold);
    }
    {
        eng::SceneObject* coins = Box(scene, middle, "Coins", {0.5f, 0.5f}, {0, -340}, {420, 150});
        Picture(scene, coins, "Pill", "", "pill_dark", {0.5f, 0.5f}, {0, 0}, {420, 140});
        Picture(scene, coins, "Coin", "Common", "coin", {0.5f, 0.5f}, {-110, 0}, {110, 110});
        Label(scene, coins, "Plus", "+", {0.5f, 0.5f}, {-30, 0}, {60, 100}, 64, Gold);
        form->CoinsText = Label(scene, coins, "CoinsText", "0", {0.5f, 0.5f}, {70, 0}, {180, 110}, 68, Gold);
        // Keeping the box's transform lets the pill, coin, plus and number move as one.
        form->Coins = coins->GetTransform();
    }
    {
        eng::Image* face = Picture(scene, safe, "Btn_Next", "", "button_blue", {0.5f, 0}, {0, 430}, {480, 150});
        form->Btn_NextText = Localized(scene, face->GetSceneObject(), "Text", "next", {0.5f, 0.5f}, {0, 6}, {380, 110}, 56);
        form->Btn_Next = MakeButton(face->GetSceneObject());
    }
    return root;
}

} // namespace

void DailyChallengeEndScreenUIForm::RegisterTemplate() {
    // The check makes a repeated call harmless: the first registration stays.
    if (!eng::TemplateRegistry::Instance().Has("UI/DailyChallengeEndScreenUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/DailyChallengeEndScreenUIForm", Build);
}
