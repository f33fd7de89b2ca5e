// The stored templates of the special-level map: "UI/SpecialLevelProgressUIForm" (the deep
// backdrop, the sliding panel with the close button, the gift and the two tabs over the framed
// pages: the list of special levels, and the challenge cells or their lock page with its bar),
// "Prefab/SpecialLevelItemRow" (four special cells, or the list's end line) and
// "Prefab/ChallengeLevelItem" (one challenge cell).
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/Manager/PipeManager.h"
#include "game/ScrollView/SpecialLevelItem.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/SpecialLevelProgressUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr const char* Sp = "SpecialScreens_SA";
// With this anchor a position is measured from the centre of the parent, and a positive y goes up:
// 112 puts the level number near the top of its cell.
constexpr eng::Vector2 Mid{0.5f, 0.5f};
// Both kinds of cell use this size. With the 250 step in BuildRow it leaves a gap of 14 between
// columns (250 - 236), the same as the grid's spacing on the challenge page, so change the three
// together.
constexpr eng::Vector2 CellSize{236, 310};
constexpr eng::Color Pale{1, 0.93f, 0.78f, 1};

// The parts of a level cell, on `root`: the number at the top, the marks (open, finished,
// locked) in the middle, and below them either Play (with the ad mark on its corner) or the line
// that says when the level opens.
void BuildCell(eng::Scene& scene, eng::SceneObject* root, LevelItemBase* item) {
    auto* card = root->AddComponent<eng::Image>();
    card->SetSprite(PipeManager::ResolveSprite({Sp, "cell_card"}));
    card->Type = eng::ImageType::Sliced;
    // The card takes no touches itself, so a drag that starts on it can reach the catcher of the
    // scroll view behind.
    card->RaycastTarget = false;
    item->levelText = Label(scene, root, "levelText", "1", Mid, {0, 112}, {200, 70}, 60);
    // The three marks share one centre and would overlap if shown together, so the item has to
    // pick one.
    eng::SceneObject* marks = Box(scene, root, "Marks", Mid, {0, 10}, {110, 110});
    item->unfinishedImage = Picture(scene, marks, "unfinishedImage", Sp, "mark_ring", Mid, {0, 0}, {92, 92});
    item->finishedImage = Picture(scene, marks, "finishedImage", Sp, "mark_star", Mid, {0, 0}, {104, 104});
    item->lockImage = Picture(scene, marks, "lockImage", Sp, "cell_lock", Mid, {0, 6}, {84, 96});
    // Takes the same place as Play below: this line spans y -148 to -44 in the cell and Play -151
    // to -41, so only one of the two may be visible.
    item->hintText = Localized(scene, root, "hintText", "specialLevelUnlockHint", Mid, {0, -96}, {212, 104}, 28, Pale);
    eng::SceneObject* play = Box(scene, root, "Play", Mid, {0, -96}, {230, 110});
    eng::Image* face = Picture(scene, play, "playButton", Sp, "btn_play", Mid, {0, 0}, {204, 86});
    face->Type = eng::ImageType::Sliced;
    // The picture is kept apart from the button so that its sprite can be changed between the two
    // faces resolved at the end of this method. The label and the ad mark are its children and go
    // with it when it is hidden.
    item->buttonImage = face;
    item->playBtnText = Localized(scene, face->GetSceneObject(), "playBtnText", "play", Mid, {-8, 4}, {164, 70}, 38);
    OneLine(item->playBtnText.Get());
    item->playButton = MakeButton(face->GetSceneObject());
    // The ad mark rides on the button's corner, so a locked cell (no button) shows none.
    item->adHintImage = Picture(scene, face->GetSceneObject(), "adHintImage", Sp, "mark_ad", Mid, {102, 44}, {46, 46});
    // Both faces are resolved while the cell is built, so changing from one to the other needs no
    // lookup by name later.
    item->playBtn = PipeManager::ResolveSprite({Sp, "btn_play"});
    item->playAgainBtn = PipeManager::ResolveSprite({Sp, "btn_again"});
}

eng::SceneObject* BuildRow(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = Box(scene, parent, "SpecialLevelItemRow", Mid, {0, 0}, {1000, SpecialLevelProgressUIForm::RowHeight});
    auto* row = root->AddComponent<SpecialLevelItemRow>();
    eng::SceneObject* cells = Fill(scene, root, "Cells");
    for (int j = 0; j < 4; ++j) {
        // The centres fall at -375, -125, 125 and 375. The outer cells end at 493 (375 + 118),
        // just inside the row's half width of 500.
        eng::SceneObject* cell = Box(scene, cells, "item" + std::to_string(j), Mid, {-375.0f + 250.0f * j, 0}, CellSize);
        auto* item = cell->AddComponent<SpecialLevelItem>();
        BuildCell(scene, cell, item);
        // Stored from left to right, so an index into itemRow is also the column.
        row->itemRow.emplace_back(item);
    }
    row->hintText = Localized(scene, root, "hintText", "special_list_end", Mid, {0, 20}, {900, 200}, 44, Pale);
    return root;
}

eng::SceneObject* BuildChallengeCell(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = Box(scene, parent, "ChallengeLevelItem", Mid, {0, 0}, CellSize);
    auto* item = root->AddComponent<ChallengeLevelItem>();
    BuildCell(scene, root, item);
    // Has to come after BuildCell, which creates hintText and gives it the special levels' key.
    item->hintText->Key = "challengeLevelUnlockHint";
    return root;
}

// A vertical scroll view over the whole of `parent`, clipped, with a content that hangs from
// its top.
eng::ScrollRect* ScrollView(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::RectTransform*& content) {
    eng::SceneObject* view = Fill(scene, parent, name);
    // An image with zero alpha draws nothing but still catches touches, so a drag that starts in a
    // gap between cells scrolls too.
    auto* catcher = view->AddComponent<eng::Image>();
    catcher->SetColor({1, 1, 1, 0});
    view->AddComponent<eng::RectMask2D>();
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    // Handed back through the reference parameter because the caller needs it too: the challenge
    // page sizes it and puts its grid there.
    content = RectOf(scene.CreateObject<eng::RectTransform>("Content", view));
    // Stretched across the view and pinned to its top, so a size of 0 by 0 means full width and no
    // height yet. With the pivot on the top edge, height added later extends downwards and the
    // first row stays in place.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;
    scroll->viewport = RectOf(view);
    return scroll;
}

// Returns the picture, so that the caller can keep it and put the button on it; the word's text
// goes out through `text`. Measured from the top centre, the two tabs reach from -418 to -18 and
// from 18 to 418, and down to 306 (250 + 56).
eng::Image* Tab(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, float x, const std::string& key,
                eng::Handle<eng::Text>& text) {
    eng::Image* face = Picture(scene, parent, name, Sp, "tab_off", {0.5f, 1}, {x, -250}, {400, 112});
    face->Type = eng::ImageType::Sliced;
    LocalizedText* word = Localized(scene, face->GetSceneObject(), "Text", key, Mid, {0, 6}, {360, 90}, 44);
    text = OneLine(word);
    return face;
}

// Builds the screen from the outside in and fills the form's handles along the way. Order among
// siblings matters: what is made first lies behind, so the backdrop comes before the safe area and
// the halos before the gift.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "SpecialLevelProgressUIForm");
    auto* form = root->AddComponent<SpecialLevelProgressUIForm>();
    eng::SceneObject* top = Fill(scene, root, "topImage");
    form->topImage = top->AddComponent<eng::Image>();
    // Fully transparent at first: it covers the screen but shows nothing until its colour is
    // changed.
    form->topImage->SetColor({0, 0, 0, 0});

    eng::SceneObject* panel = Fill(scene, root, "mainPanel");
    form->mainPanelRect = RectOf(panel);
    // The body is as high as the screen and hangs from the panel's top edge, so it slides up
    // whole as that edge rises.
    eng::SceneObject* body = scene.CreateObject<eng::RectTransform>("Body", panel);
    {
        eng::RectTransform* r = RectOf(body);
        // Both anchors sit on the top edge, so the height is 1920 whatever the panel's height is.
        // Anchors at top and bottom would make the body shrink along with the sliding panel.
        r->SetAnchorMin({0, 1});
        r->SetAnchorMax({1, 1});
        r->SetPivot({0.5f, 1});
        r->SetSizeDelta({0, 1920});
        r->SetAnchoredPosition({0, 0});
    }
    form->panelBody = RectOf(body);
    {
        // The zero size is only a placeholder: Stretch fits the picture to the body.
        eng::Image* back = Picture(scene, body, "Backdrop", Sp, "map_back", Mid, {0, 0}, {0, 0});
        Stretch(back->GetSceneObject());
        back->RaycastTarget = true; // touches stop here, not on the board below
    }
    // Only the controls and the pages go under the safe area. The backdrop is its sibling and
    // therefore still fills the body out to the edges.
    eng::SceneObject* safe = Fill(scene, body, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();

    {
        eng::Image* close = Picture(scene, safe, "closeBtn", "Common", "button_round", {0, 1}, {96, -96}, {124, 124});
        form->closeBtnImage = close;
        Picture(scene, close->GetSceneObject(), "Icon", "", "icon_back", Mid, {0, 4}, {70, 70});
        form->closeBtn = MakeButton(close->GetSceneObject());
    }
    {
        // Anchored to the top right corner, so negative offsets lead inwards.
        eng::SceneObject* g = Box(scene, safe, "gift", {1, 1}, {-110, -100}, {160, 160});
        form->gift = RectOf(g);
        form->giftHalo1 = Picture(scene, g, "giftHalo1", Sp, "halo_rays", Mid, {0, 0}, {300, 300}, {1, 0.9f, 0.55f, 0.55f});
        form->giftHalo2 = Picture(scene, g, "giftHalo2", Sp, "halo_rays", Mid, {0, 0}, {230, 230}, {1, 1, 1, 0.55f});
        eng::Image* box = Picture(scene, g, "giftImage", Sp, "gift_closed", Mid, {0, 8}, {150, 150});
        form->giftButton = MakeButton(box->GetSceneObject());
    }
    {
        // Beside the gift, clear of its halos.
        eng::SceneObject* percent = Box(scene, safe, "giftPercent", {1, 1}, {-280, -110}, {170, 66});
        Picture(scene, percent, "percentBed", "", "pill_dark", Mid, {0, 0}, {170, 66});
        form->giftProgressText = Label(scene, percent, "giftProgressText", " 0%", Mid, {0, 0}, {160, 60}, 40, Gold);
    }
    {
        // Tab writes the word's handle straight into the form. The returned picture is kept there
        // as well and also carries the button.
        eng::Image* special = Tab(scene, safe, "specialLevelPageBtn", -218, "special_levels_title", form->specialPageBtnText);
        form->specialPageBtnImage = special;
        form->specialLevelPageBtn = MakeButton(special->GetSceneObject());
        eng::Image* challenge = Tab(scene, safe, "challengeLevelPageBtn", 218, "challenge_levels_title", form->challengePageBtnText);
        form->challengePageBtnImage = challenge;
        form->challengeLevelPageBtn = MakeButton(challenge->GetSceneObject());
        form->uncheckedBtnSprite = PipeManager::ResolveSprite({Sp, "tab_off"});
        form->checkedBtnSprite = PipeManager::ResolveSprite({Sp, "tab_off"});
    }

    eng::SceneObject* frame = scene.CreateObject<eng::RectTransform>("Frame", safe);
    {
        eng::RectTransform* r = RectOf(frame);
        // Stretched with margins of 24 at the sides and bottom and 330 at the top. The tabs end
        // 306 below the top edge, which leaves 24 between them and the frame.
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        r->SetOffsetMin({24, 24});
        r->SetOffsetMax({-24, -330});
        auto* look = frame->AddComponent<eng::Image>();
        look->SetSprite(PipeManager::ResolveSprite({Sp, "map_frame"}));
        look->Type = eng::ImageType::Sliced;
        look->RaycastTarget = false;
    }

    // The two pages fill the same frame and lie over each other, so the form keeps both objects to
    // show one at a time.
    eng::SceneObject* specialPage = Fill(scene, frame, "specialLevelPage");
    form->specialLevelPage = specialPage;
    {
        eng::SceneObject* inset = Fill(scene, specialPage, "Inset");
        RectOf(inset)->SetOffsetMin({6, 14});
        RectOf(inset)->SetOffsetMax({-6, -14});
        eng::RectTransform* content = nullptr;
        eng::ScrollRect* scroll = ScrollView(scene, inset, "specialScroller", content);
        auto* list = scroll->GetSceneObject()->AddComponent<eng::RecyclingListView>();
        // The same constant sets the row's height in BuildRow, so the list and its rows stay in
        // step when it is changed.
        list->margin = SpecialLevelProgressUIForm::RowHeight;
        list->paddingTop = 14;
        list->paddingBottom = 14;
        form->specialScroller = list;
    }

    eng::SceneObject* challengePage = Fill(scene, frame, "challengeLevelPage");
    form->challengeLevelPage = challengePage;
    {
        LocalizedText* heading = Localized(scene, challengePage, "challengeLevelContentText", "challenge_levels_title",
                                           {0.5f, 1}, {0, -64}, {900, 90}, 48, Pale);
        form->challengeLevelContentText = heading->GetSceneObject();
        eng::SceneObject* inset = Fill(scene, challengePage, "Inset");
        RectOf(inset)->SetOffsetMin({6, 14});
        // More room at the top than on the other page: the heading reaches 109 down (64 + 45), and
        // the cells start below it.
        RectOf(inset)->SetOffsetMax({-6, -120});
        eng::RectTransform* content = nullptr;
        ScrollView(scene, inset, "challengeScroller", content);
        // Room for four rows plus the grid's padding of 10 above and 10 below, which is 16 cells
        // at four to a row. More cells need a larger height.
        content->SetSizeDelta({0, 4 * SpecialLevelProgressUIForm::RowHeight + 20});
        auto* grid = content->GetSceneObject()->AddComponent<eng::GridLayoutGroup>();
        grid->cellSize = CellSize;
        // The vertical spacing is what remains of a row's height after the cell, so the step from
        // one line of cells to the next is exactly RowHeight. Four columns are 986 wide (4 * 236 +
        // 3 * 14).
        grid->spacing = {14, SpecialLevelProgressUIForm::RowHeight - CellSize.y};
        grid->constraint = eng::GridConstraint::FixedColumnCount;
        grid->constraintCount = 4;
        grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
        grid->SetPadding({0, 0, 10, 10});
        form->challengeLevelContent = content;

        // Fills the whole page, heading included, and has a group of its own so that it can be
        // faded as one.
        eng::SceneObject* lockPage = Fill(scene, challengePage, "challengeLevelHintPage");
        form->challengeLevelHintPage = Group(lockPage);
        eng::SceneObject* art = Box(scene, lockPage, "LockArt", Mid, {0, 230}, {520, 520});
        Picture(scene, art, "Halo", Sp, "halo_rays", Mid, {0, 0}, {520, 520}, {1, 0.85f, 0.5f, 0.35f});
        Picture(scene, art, "Lock", Sp, "cell_lock", Mid, {0, 0}, {210, 240});
        Localized(scene, lockPage, "Line", "challenge_lock_hint", Mid, {0, -20}, {860, 170}, 46, Pale);
        eng::Image* bottom = Picture(scene, lockPage, "hintSliderBottom", Sp, "bar_bottom", Mid, {0, -170}, {660, 56});
        bottom->Type = eng::ImageType::Sliced;
        form->hintSliderBottom = RectOf(bottom->GetSceneObject());
        // Starts with no width and grows to the right, because its anchor and its pivot (set
        // below) are both at the left: a half-full bar is 330 of the bed's 660. The form gets the
        // bed's rect too, so the full width can be read from it.
        eng::Image* fill = Picture(scene, bottom->GetSceneObject(), "hintSliderFill", Sp, "bar_fill", {0, 0.5f}, {0, 0}, {0, 56});
        fill->Type = eng::ImageType::Sliced;
        RectOf(fill->GetSceneObject())->SetPivot({0, 0.5f});
        form->hintSliderFill = RectOf(fill->GetSceneObject());
        form->hintText = Label(scene, lockPage, "hintText", "0/36", Mid, {0, -260}, {400, 90}, 54, Gold);
    }
    return root;
}

} // namespace

// Only the build functions are handed over here; nothing is built yet. The check on each name lets
// this be called more than once, and a name that is already taken keeps its builder.
void SpecialLevelProgressUIForm::RegisterTemplate() {
    auto& registry = eng::TemplateRegistry::Instance();
    if (!registry.Has("UI/SpecialLevelProgressUIForm"))
        registry.Register("UI/SpecialLevelProgressUIForm", Build);
    if (!registry.Has(RowTemplate))
        registry.Register(RowTemplate, BuildRow);
    if (!registry.Has(ChallengeCellTemplate))
        registry.Register(ChallengeCellTemplate, BuildChallengeCell);
}
