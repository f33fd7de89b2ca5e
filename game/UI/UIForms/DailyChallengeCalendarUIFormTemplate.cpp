// The stored template "UI/DailyChallengeCalendarUIForm": the themed back button and the two tabs
// at the top; the Challenges page with the month row, the day grid on its panel, the progress
// bar with its trophy marks and crowns, the hint line and the start or unlock button; the
// Trophies page with the three totals; and the reward page over everything.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/DailyChallenge/CalendarCtrl.h"
#include "game/DailyChallenge/CalendarDay.h"
#include "game/DailyChallenge/CalendarRewardCtrl.h"
#include "game/DailyChallenge/ProgressBarCtrl.h"
#include "game/DailyChallenge/TrophiesCtrl.h"
#include "game/Manager/PipeManager.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr const char* Daily = "DailyChallenge_SA";

// The face picture is the button's root and the icon and label are its children, so the whole
// button moves as one. The canvas group on the face starts at 0, so a button made here stays
// unseen until the form raises that value. An empty `icon` leaves the icon out.
eng::Button* WideButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& sprite,
                        const std::string& key, const std::string& icon, eng::Vector2 anchor, eng::Vector2 position) {
    eng::Image* face = Picture(scene, parent, name, "", sprite, anchor, position, {520, 150});
    // The label moves right to make room for the icon. The icon covers 38 to 122 units from the
    // face's left edge; the 380 wide label would start at 70 when centred on a 520 wide face, and
    // starts at 110 with the shift of 40.
    float x = icon.empty() ? 0.0f : 40.0f;
    if (!icon.empty())
        Picture(scene, face->GetSceneObject(), "Icon", "", icon, {0, 0.5f}, {80, 6}, {84, 84});
    Localized(scene, face->GetSceneObject(), "Text", key, {0.5f, 0.5f}, {x, 6}, {380, 110}, 54);
    Group(face->GetSceneObject(), 0);
    return MakeButton(face->GetSceneObject());
}

// The selector has the same width and centre as the left tab (312 wide at -158), so putting it at
// 158 lines it up with the right one. It is made before the tabs, which keeps their labels above
// it in sibling order. A change to one of these widths or offsets has to be made in all three
// places.
void Tabs(eng::Scene& scene, eng::SceneObject* safe, DailyChallengeCalendarUIForm* form) {
    eng::SceneObject* tabs = Box(scene, safe, "Tabs", {0.5f, 1}, {40, -104}, {640, 112});
    Picture(scene, tabs, "Bed", Daily, "tab_bed", {0.5f, 0.5f}, {0, 0}, {640, 112});
    form->Selector = Picture(scene, tabs, "Selector", "Bg_UISkins_SA", "img_dcSelectorLeft_0", {0.5f, 0.5f}, {-158, 0}, {312, 96});
    form->Selector->Type = eng::ImageType::Sliced;
    // Both selector sprites are kept on the form, so a tab change can swap the picture without
    // another lookup.
    form->selector_1 = PipeManager::ResolveSprite({"Bg_UISkins_SA", "img_dcSelectorLeft_0"});
    form->selector_2 = PipeManager::ResolveSprite({"Bg_UISkins_SA", "img_dcSelectorRight_0"});
    auto tab = [&](const char* name, const char* key, float x, eng::Handle<LocalizedText>& text) {
        // The picture has an alpha of 0: it gives the button a 312 by 100 area and an object to
        // hold the label, while the highlight under it still shows. The label's handle goes out
        // through `text`, because the return value is the button.
        eng::Image* hit = Picture(scene, tabs, name, "", "", {0.5f, 0.5f}, {x, 0}, {312, 100}, {1, 1, 1, 0});
        text = Localized(scene, hit->GetSceneObject(), "Text", key, {0.5f, 0.5f}, {0, 2}, {300, 90}, 44);
        return MakeButton(hit->GetSceneObject());
    };
    form->Btn_Challenges = tab("Btn_Challenges", "dc_tab_challenges", -158, form->Txt_Challenges);
    form->Btn_Trophies = tab("Btn_Trophies", "dc_tab_trophies", 158, form->Txt_Trophies);
}

// The bar is 800 units long, and its marks are anchored to its left edge, so a mark's x is a
// distance along the bar. The fill, the crowns and the three marks are handed to the
// ProgressBarCtrl, and the form keeps that component.
void ProgressBar(eng::Scene& scene, eng::SceneObject* page, DailyChallengeCalendarUIForm* form) {
    eng::SceneObject* root = Box(scene, page, "ProgressBarCtrl", {0.5f, 0}, {50, 600}, {800, 40});
    auto* bar = root->AddComponent<ProgressBarCtrl>();
    bar->own = RectOf(root);
    eng::Image* frame = Picture(scene, root, "Frame", Daily, "bar_frame", {0.5f, 0.5f}, {0, 0}, {828, 64});
    frame->Type = eng::ImageType::Sliced;
    eng::Image* fill = Picture(scene, root, "Bar", "Bg_UISkins_SA", "img_progressFill_0", {0, 0.5f}, {0, 0}, {0, 40});
    fill->Type = eng::ImageType::Sliced;
    // With anchor and pivot both on the left edge, a width given to the fill extends it to the
    // right from the bar's start. A centred pivot would make it grow both ways. It begins at width
    // 0, an empty bar.
    RectOf(fill->GetSceneObject())->SetPivot({0, 0.5f});
    bar->Bar = RectOf(fill->GetSceneObject());
    bar->progressFillImage = fill;
    // The crowns of the month at the bar's left end.
    bar->crownImage = Picture(scene, root, "crownImage", Daily, "crown", {0, 0.5f}, {-96, 22}, {100, 88});
    bar->crownText = Label(scene, root, "crownText", "0/30", {0, 0.5f}, {-96, -50}, {160, 60}, 38, Gold);
    // `textX`: the wins line's place under the mark (the last mark's keeps inside the screen).
    auto mark = [&](ProgressBarCtrl::Mark& m, const char* metal, float x, float textX) {
        // Everything in a mark hangs from this small box, so moving `m.root` along the bar carries
        // the trophy above it and the gift and wins line below it. The closed and the open gift
        // share one place and size, so one can stand in for the other.
        eng::SceneObject* at = Box(scene, root, std::string("Mark_") + metal, {0, 0.5f}, {x, 0}, {10, 10});
        m.root = RectOf(at);
        m.halo = Picture(scene, at, "halo", Daily, "trophy_halo", {0.5f, 0.5f}, {0, 84}, {170, 170});
        m.trophy = Picture(scene, at, "trophy", Daily, std::string("trophy_") + metal, {0.5f, 0.5f}, {0, 84}, {94, 106});
        m.giftClose = Picture(scene, at, "giftClose", Daily, std::string("gift_close_") + metal, {0.5f, 0.5f}, {0, -62}, {76, 76});
        m.giftOpen = Picture(scene, at, "giftOpen", Daily, std::string("gift_open_") + metal, {0.5f, 0.5f}, {0, -62}, {76, 76});
        m.text = Localized(scene, at, "text", "wins", {0.5f, 0.5f}, {textX, -122}, {200, 50}, 32);
    };
    // The marks stand at 5, 15 and 30 wins on a 30-day scale, which gives x = 133.3, 400 and 800.
    // The 5 and 15 are the same steps that the daily end screen uses in ProgressFor, so the two
    // have to change together.
    mark(bar->bronze, "bronze", 800.0f * 5 / 30, 0);
    mark(bar->silver, "silver", 800.0f * 15 / 30, 0);
    // The bar's centre is 50 right of the page's, so its right end is 450 from the middle. A 200
    // wide wins line centred there would reach 550; moved by -60 it ends at 490.
    mark(bar->gold, "gold", 800.0f, -60);
    form->progressBarCtrl = bar;
}

void ChallengesPage(eng::Scene& scene, eng::SceneObject* safe, DailyChallengeCalendarUIForm* form) {
    // The month row and the grid hang from the top edge, while the bar, the hint and the buttons
    // stand on the bottom edge, so a taller screen widens the gap between the two groups. As
    // built, the grid's panel ends 1050 below the top and the trophy halos reach 769 above the
    // bottom, so they meet when the safe area is 1819 high.
    eng::SceneObject* page = Fill(scene, safe, "Pg_Chllenges");
    form->Pg_Chllenges = page;
    form->Cg_Pg_Challenges = Group(page);
    // The month row.
    auto arrow = [&](const char* name, float x, bool flip, eng::Handle<eng::Image>& image) {
        eng::Image* a = Picture(scene, page, name, Daily, "arrow_white", {0.5f, 1}, {x, -250}, {110, 110});
        // One arrow picture serves both sides, mirrored here by a negative x scale. Code that
        // later scales this arrow has to keep the minus sign, or it turns round.
        if (flip)
            a->GetTransform()->SetLocalScale({-1, 1, 1});
        image = a;
        return MakeButton(a->GetSceneObject());
    };
    form->Btn_LastMonth = arrow("Btn_LastMonth", -410, false, form->lastMonthButtonImage);
    form->Btn_NextMonth = arrow("Btn_NextMonth", 410, true, form->nextMonthButtonImage);
    // Both pictures stay on the form, so either arrow can change between white and grey without a
    // new lookup.
    form->whiteArrow = PipeManager::ResolveSprite({Daily, "arrow_white"});
    form->greyArrow = PipeManager::ResolveSprite({Daily, "arrow_grey"});
    form->Txt_Date = Label(scene, page, "Txt_Date", "", {0.5f, 1}, {0, -250}, {640, 100}, 64);
    // The grid on its panel: the panel follows the grid's height.
    eng::SceneObject* grid = Box(scene, page, "CalendarCtrl", {0.5f, 1}, {0, -330}, {952, 690});
    // The pivot on the top edge keeps the grid's top 330 below the page's top when its height
    // changes; the rows extend downwards, away from the month row.
    RectOf(grid)->SetPivot({0.5f, 1});
    eng::Image* panel = Panel(scene, grid, "Panel", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0.08f, 0.1f, 0.22f, 0.55f});
    eng::RectTransform* pr = RectOf(panel->GetSceneObject());
    // The anchors sit on the grid's corners and the offsets add 30 on each side, so the panel
    // takes its size from the grid: 952 by 690 gives 1012 by 750. The zero size passed above plays
    // no part.
    pr->SetAnchorMin({0, 0});
    pr->SetAnchorMax({1, 1});
    pr->SetOffsetMin({-30, -30});
    pr->SetOffsetMax({30, 30});
    auto* element = panel->GetSceneObject()->AddComponent<eng::LayoutElement>();
    // The panel is a child of the object that carries the layout group. Without this flag the
    // layout would treat it as a day cell and give it the first place in the month.
    element->ignoreLayout = true;
    auto* layout = grid->AddComponent<eng::GridLayoutGroup>();
    layout->constraint = eng::GridConstraint::FixedColumnCount;
    layout->constraintCount = CalendarCtrl::Columns;
    // The grid's width of 952 is exactly seven cells of 112 with six gaps of 28. Cell size,
    // spacing and that width depend on one another.
    layout->cellSize = {112, 112};
    layout->spacing = {28, 20};
    auto* ctrl = grid->AddComponent<CalendarCtrl>();
    ctrl->rect = RectOf(grid);
    ctrl->grid = layout;
    ctrl->form = form;
    form->calendarCtrl = ctrl;
    ProgressBar(scene, page, form);
    // The key starts empty because the hint depends on the days won, which HintKey works out at
    // run time.
    form->hintText = Localized(scene, page, "hintText", "", {0.5f, 0}, {0, 370}, {940, 90}, 38, Gold);
    // Start and Unlock stand in the same place and both start unseen, so the form has to show one
    // at a time. Each covers 145 to 295 above the bottom, just under the hint line, which begins
    // at 325.
    form->Btn_Start = WideButton(scene, page, "Btn_Start", "button_green", "dc_start", "", {0.5f, 0}, {0, 220});
    form->Btn_Unlock = WideButton(scene, page, "Btn_Unlock", "button_orange", "unlock", "icon_video", {0.5f, 0}, {0, 220});
}

void TrophiesPage(eng::Scene& scene, eng::SceneObject* safe, DailyChallengeCalendarUIForm* form) {
    eng::SceneObject* page = Fill(scene, safe, "Pg_Trophies");
    form->Pg_Trophies = page;
    // This page fills the same area as the Challenges page, so its group starts at 0. That agrees
    // with the form's starting value for CurrentPage, which is Challenges.
    form->Cg_Pg_Trophies = Group(page, 0);
    Panel(scene, page, "Panel", {0.5f, 0.5f}, {0, 80}, {980, 760}, {0.08f, 0.1f, 0.22f, 0.55f});
    auto* ctrl = page->AddComponent<TrophiesCtrl>();
    // Builds one metal's halo, trophy, name and total at the same x, and writes the handle of the
    // total into the controller's field passed as `count`. At -310, 0 and 310 the 300 wide halos
    // leave gaps of 10 and stay inside the 980 wide panel.
    auto column = [&](const char* metal, const char* key, float x, eng::Handle<eng::Text>& count) {
        Picture(scene, page, std::string("Halo_") + metal, Daily, "trophy_halo", {0.5f, 0.5f}, {x, 220}, {300, 300});
        Picture(scene, page, std::string("Trophy_") + metal, Daily, std::string("trophy_") + metal, {0.5f, 0.5f}, {x, 220}, {210, 236});
        Localized(scene, page, std::string("Name_") + metal, key, {0.5f, 0.5f}, {x, 30}, {300, 110}, 42);
        count = Label(scene, page, std::string("Txt_") + metal, "0", {0.5f, 0.5f}, {x, -90}, {300, 110}, 84, Gold);
    };
    column("bronze", "dc_trophy_bronze", -310, ctrl->Txt_B);
    column("silver", "dc_trophy_silver", 0, ctrl->Txt_S);
    column("gold", "dc_trophy_gold", 310, ctrl->Txt_G);
    form->trophiesCtrl = ctrl;
}

// The parent is the form's root and not the safe area, so the page covers the screen to its edges.
// Its group starts at 0 and hides the page until a reward plays.
void RewardPage(eng::Scene& scene, eng::SceneObject* root, DailyChallengeCalendarUIForm* form) {
    eng::SceneObject* page = Fill(scene, root, "RewardPage");
    auto* ctrl = page->AddComponent<CalendarRewardCtrl>();
    ctrl->rewardPageCg = Group(page, 0);
    // A transparent picture stretched over the whole page takes the touches, so they don't reach
    // the calendar below, and it doubles as the close button. It is made first, which leaves the
    // gift, the rewards and the crown above it.
    eng::Image* blocker = Picture(scene, page, "closeButton", "", "", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 0, 0});
    Stretch(blocker->GetSceneObject());
    blocker->RaycastTarget = true;
    ctrl->blocker = blocker;
    ctrl->closeButton = blocker->GetSceneObject()->AddComponent<eng::Button>();
    eng::SceneObject* middle = Box(scene, page, "Middle", {0.5f, 0.5f}, {0, 120}, {900, 900});
    eng::SceneObject* halo = Box(scene, middle, "halo", {0.5f, 0.5f}, {0, 0}, {900, 900});
    // Halo and reward have separate groups, so one can fade without the other.
    ctrl->halo = Group(halo, 0);
    ctrl->halo1 = Picture(scene, halo, "halo1", "GameUIFx_SA", "halo", {0.5f, 0.5f}, {0, 0}, {860, 860}, {1, 0.93f, 0.6f, 0.6f});
    ctrl->halo2 = Picture(scene, halo, "halo2", "GameUIFx_SA", "halo", {0.5f, 0.5f}, {0, 0}, {640, 640}, {1, 1, 1, 0.4f});
    eng::SceneObject* reward = Box(scene, middle, "reward", {0.5f, 0.5f}, {0, 0}, {420, 420});
    ctrl->reward = Group(reward);
    // Each reward is a complete item in the same 420 by 420 place and starts inactive, ready for
    // one of them to be switched on. An empty `count` makes no count label. The picture is
    // returned beside the object for rewards whose sprite has to be replaced.
    auto item = [&](const char* name, const std::string& atlas, const char* sprite, const char* count, eng::Vector2 size) {
        eng::SceneObject* o = Box(scene, reward, name, {0.5f, 0.5f}, {0, 0}, {420, 420});
        Picture(scene, o, "Plate", Daily, "reward_plate", {0.5f, 0.5f}, {0, 20}, {360, 360});
        eng::Image* picture = Picture(scene, o, "Picture", atlas, sprite, {0.5f, 0.5f}, {0, 30}, size);
        if (*count)
            Label(scene, o, "Count", count, {0.5f, 0.5f}, {0, -220}, {300, 100}, 72, Gold);
        o->SetActive(false);
        return std::make_pair(o, picture);
    };
    // For the pipe skin and the background the image handle is kept too, so the sprite given here
    // can be exchanged for the one won. The other rewards have a fixed picture and keep just their
    // object.
    auto skin = item("rewardPipeSkin", "Pipe_x3_SA", "nShopCorkPipe_1", "", {120, 300});
    ctrl->rewardPipeSkin = skin.first;
    ctrl->rewardPipeSkinImage = skin.second;
    auto bg = item("rewardBackground", "Bg_Cover_SA", "bg_cover_1", "", {200, 300});
    ctrl->rewardBackground = bg.first;
    ctrl->rewardBackgroundImage = bg.second;
    ctrl->rewardCoin = item("rewardCoin", "Common", "coin", "x500", {220, 220}).first;
    ctrl->rewardAddPipeX2 = item("rewardAddPipeX2", "", "icon_addpipe", "x2", {220, 220}).first;
    ctrl->rewardAddPipeX8 = item("rewardAddPipeX8", "", "icon_addpipe", "x8", {220, 220}).first;
    ctrl->rewardTapX5 = item("rewardTapX5", "", "icon_tap", "x5", {220, 220}).first;
    eng::SceneObject* gift = Box(scene, middle, "gift", {0.5f, 0.5f}, {0, 0}, {216, 260});
    ctrl->gift = RectOf(gift);
    // The gift is drawn in two parts, so the top can move apart from the bottom. The bronze
    // sprites match the form's starting `rewardGiftType`.
    ctrl->giftBottom = Picture(scene, gift, "giftBottom", Daily, "gift_bottom_bronze", {0.5f, 0.5f}, {0, -80}, {216, 140});
    ctrl->giftTop = Picture(scene, gift, "giftTop", Daily, "gift_top_bronze", {0.5f, 0.5f}, {0, 90}, {216, 112});
    // The crown belongs to the page and not to the middle box, so moving, scaling or fading the
    // gift and the rewards leaves it alone.
    ctrl->crown = Picture(scene, page, "crown", Daily, "crown", {0.5f, 0.5f}, {0, 0}, {100, 88});
    form->calendarRewardCtrl = ctrl;
}

// Creates the form component first and passes it to the helpers, which store their handles in it
// as they build. The order of the calls is also the order of the layers: background, dimmer,
// controls, reward page.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    CalendarDay::RegisterTemplate();
    eng::SceneObject* root = ScreenRoot(scene, parent, "DailyChallengeCalendarUIForm");
    auto* form = root->AddComponent<DailyChallengeCalendarUIForm>();
    // The calendar stands over the game screen on the current background, darkened.
    eng::Image* background = Picture(scene, root, "Background", "", "", {0.5f, 0.5f}, {0, 0}, {0, 0}, Ink);
    Stretch(background->GetSceneObject());
    // The background takes touches, so a tap beside the controls does not go through to the game
    // screen behind the calendar.
    background->RaycastTarget = true;
    form->backgroundImage = background;
    Dimmer(scene, root, 0.55f);
    // The background and the dimmer sit outside the safe area and reach the screen's edges; the
    // back button, the tabs and the two pages sit inside it.
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    form->safeAreaRect = RectOf(safe);
    {
        eng::Image* face = Picture(scene, safe, "Btn_Back", "Bg_UISkins_SA", "img_setBtn_0", {0, 1}, {100, -104}, {132, 132});
        Picture(scene, face->GetSceneObject(), "Icon", "", "icon_back", {0.5f, 0.5f}, {0, 4}, {84, 84});
        form->backButtonImage = face;
        form->Btn_Back = MakeButton(face->GetSceneObject());
    }
    Tabs(scene, safe, form);
    ChallengesPage(scene, safe, form);
    TrophiesPage(scene, safe, form);
    RewardPage(scene, root, form);
    return root;
}

} // namespace

// Hands the registry the Build function and builds no screen itself. The check for the name lets
// this be called again without registering the form twice.
void DailyChallengeCalendarUIForm::RegisterTemplate() {
    CalendarDay::RegisterTemplate();
    if (!eng::TemplateRegistry::Instance().Has("UI/DailyChallengeCalendarUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/DailyChallengeCalendarUIForm", Build);
}
