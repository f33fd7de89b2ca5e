// The stored templates of the shop: "UI/ShopUIForm" (the back button and coin counter at the
// top, three tabs, the tube-skin and background pages each paged into normal and special items
// with two dots below and a hint above, the cap switch, the palette page, and the random-buy
// and free-coin buttons at the bottom), the palette cell "Prefab/Shop/PaletteItem", and
// "UI/PaletteColorUIForm" with its colour cell "Prefab/Shop/PaletteColorItem".
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/Manager/PipeManager.h"
#include "game/RedDot/RedDotUtils.h"
#include "game/ScrollView/ShopItemTemplates.h"
#include "game/SliderCtrl/PipeCorkSliderCtrl.h"
#include "game/UI/AboveBannerArea.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/PaletteSVCtrl.h"
#include "game/UI/ShopScrollView.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/ClaimRewardUIForm.h"
#include "game/UI/UIForms/PaletteColorUIForm.h"
#include "game/UI/UIForms/ShopUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "game/ScrollView/BackgroundItem.h"
#include "game/ScrollView/PipeItem.h"

using namespace TemplateKit;

namespace {

constexpr const char* Reward = "RewardUI_SA";
constexpr eng::Color Deep{0.09f, 0.13f, 0.3f, 1};
constexpr const char* Shop = "ShopUI_SA";

eng::Sprite* SpriteOf(const char* atlas, const char* name) { return PipeManager::ResolveSprite({atlas, name}); }

// The back button and the coin counter along the top of a full screen, themed by the caller.
struct TopBar {
    // Plain pointers for use during the build only; the screens copy what they need into their own
    // handles.
    eng::Button* Back;
    eng::Image* BackImage;
    eng::Image* CoinFrame;
    eng::Text* Coins;
    eng::Transform* CoinTarget;
};

// Used by the shop and by the palette colour screen, so a change here moves the top of both.
TopBar MakeTopBar(eng::Scene& scene, eng::SceneObject* safe) {
    TopBar bar{};
    bar.BackImage = Picture(scene, safe, "BackBtn", "", "button_blue", {0, 1}, {110, -110}, {150, 150});
    Picture(scene, bar.BackImage->GetSceneObject(), "Icon", "", "icon_back", {0.5f, 0.5f}, {0, 4}, {80, 80});
    bar.Back = MakeButton(bar.BackImage->GetSceneObject());
    bar.CoinFrame = Picture(scene, safe, "CoinFrame", "", "coinbar_back", {1, 1}, {-220, -110}, {340, 110});
    eng::Image* coin = Picture(scene, bar.CoinFrame->GetSceneObject(), "Coin", "Common", "coin", {0, 0.5f}, {20, 0}, {96, 96});
    // The coin picture itself is the target: GetCoinReward passes it to GenerateCoins through the
    // form's Coins handle.
    bar.CoinTarget = coin->GetTransform();
    bar.Coins = Label(scene, bar.CoinFrame->GetSceneObject(), "CoinAmount", "0", {0.5f, 0.5f}, {40, 0}, {230, 90}, 52);
    return bar;
}

eng::Button* Tab(eng::Scene& scene, eng::SceneObject* parent, const char* name, float x, eng::Sprite* icon) {
    eng::Image* back = Picture(scene, parent, name, Shop, "tab_back", {0.5f, 1}, {x, -290}, {300, 150});
    // Has to stay the first child of the tab, because PaintTab in ShopUIForm.cpp sets the icon on
    // child 0. PaintTab likewise expects the back on the tab's own object.
    eng::Image* iconImage = Picture(scene, back->GetSceneObject(), "Icon", "", "", {0.5f, 0.5f}, {0, 6}, {110, 110});
    iconImage->SetSprite(icon);
    iconImage->PreserveAspect = true;
    return MakeButton(back->GetSceneObject());
}

// A list page area: the viewport with its two pages, a hint per page above and two dots below.
template <class TList>
TList* ListPage(eng::Scene& scene, eng::SceneObject* area, const char* name, const char* cellTemplate, eng::Vector2 cell,
                const char* hint0, const char* hint1) {
    eng::SceneObject* root = Fill(scene, area, name);
    // ShopUIForm::ApplyPage shows and hides the page through this group. Without it the page would
    // stay visible behind the others.
    Group(root);
    auto* list = root->AddComponent<TList>();
    // List and pager sit on the same object; the form reaches the pager through the list's
    // shopScrollView.
    auto* pager = root->AddComponent<ShopScrollView>();
    list->shopScrollView = pager;
    list->itemTemplate = cellTemplate;
    // The order is that of the pages: entry 0 belongs to the normal items, entry 1 to the special
    // ones.
    for (auto [i, key] : {std::pair<int, const char*>{0, hint0}, {1, hint1}}) {
        LocalizedText* hint = Localized(scene, root, std::string("Hint") + std::to_string(i), key, {0.5f, 1}, {0, -40}, {900, 70}, 40, Gold);
        list->hintText.emplace_back(hint->GetSceneObject()->GetComponent<eng::Text>());
    }
    // The position and size given here are only a start. The anchors and offsets below stretch the
    // viewport over the page, 40 units in from the sides and 90 from top and bottom. Those 90
    // units make room for the hints above and the dots below.
    eng::SceneObject* viewport = Box(scene, root, "Viewport", {0.5f, 0.5f}, {0, -10}, {1000, 100});
    RectOf(viewport)->SetAnchorMin({0, 0});
    RectOf(viewport)->SetAnchorMax({1, 1});
    RectOf(viewport)->SetOffsetMin({40, 90});
    RectOf(viewport)->SetOffsetMax({-40, -90});
    // Clips the cells, so the neighbouring page and rows scrolled out do not show over the hints
    // and dots.
    viewport->AddComponent<eng::RectMask2D>();
    // Drags anywhere on the viewport reach the pager on the list object.
    eng::Image* catcher = Picture(scene, viewport, "Touch", "", "", {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1, 1, 0});
    Stretch(catcher->GetSceneObject());
    // The picture is fully transparent and is there just to be hit by touches between the cells.
    catcher->RaycastTarget = true;
    pager->viewport = RectOf(viewport);
    // The pager and the list receive the same two pages in the same order, so a page number means
    // the same to both. Page 1 is the one the guide in ShopUIForm waits for.
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject* page = scene.CreateObject<eng::RectTransform>(std::string("Page") + std::to_string(i), viewport);
        auto* grid = page->AddComponent<eng::GridLayoutGroup>();
        grid->cellSize = cell;
        grid->spacing = {24, 30};
        grid->constraint = eng::GridConstraint::FixedColumnCount;
        // Three cells of 280 and two gaps of 24 take up 888 units in width.
        grid->constraintCount = 3;
        grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
        grid->SetPadding({0, 0, 20, 40});
        // Lets the height follow the number of rows while the width is left alone. Seven cells 400
        // high make three rows: 3 * 400 + 2 * 30 = 1260, plus the padding.
        page->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::FitMode::PreferredSize;
        pager->contents.emplace_back(RectOf(page));
        list->contents.emplace_back(RectOf(page));
    }
    pager->toggleOnSprite = SpriteOf(Shop, "toggle_on");
    pager->toggleOffSprite = SpriteOf(Shop, "toggle_off");
    eng::SceneObject* dots = Box(scene, root, "Dots", {0.5f, 0}, {0, 45}, {160, 50});
    auto* group = dots->AddComponent<eng::ToggleGroup>();
    // One dot per page, at x = -40 and 40. The group allows a single dot to be on, and the toggles
    // are added in page order.
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject* t = Box(scene, dots, std::string("Toggle") + std::to_string(i), {0.5f, 0.5f}, {-40.0f + 80.0f * i, 0}, {60, 60});
        // An unseen image of 60 units behind a dot of 44, so that the dot is easier to hit than it
        // looks.
        eng::Image* hit = t->AddComponent<eng::Image>();
        hit->SetColor({1, 1, 1, 0});
        Picture(scene, t, "State", Shop, "toggle_off", {0.5f, 0.5f}, {0, 0}, {44, 44});
        auto* toggle = t->AddComponent<eng::Toggle>();
        toggle->SetGroup(group);
        pager->toggles.emplace_back(toggle);
    }
    return list;
}

// Puts the screen together from back to front, since later siblings are drawn over earlier ones:
// backdrop, top bar, tabs, pages, bottom buttons, blocker and guide. Several lookups by child
// index, here and in ShopUIForm.cpp, depend on that order.
eng::SceneObject* BuildShop(eng::Scene& scene, eng::SceneObject* parent) {
    // Done before the lists below are given the names of their cell templates, so that the names
    // can be resolved when cells are made.
    ShopItemTemplates::EnsureRegistered();
    eng::SceneObject* root = ScreenRoot(scene, parent, "ShopUIForm");
    auto* form = root->AddComponent<ShopUIForm>();
    Dimmer(scene, root, 0.0f);
    Picture(scene, root, "Backdrop", "", "", {0.5f, 0.5f}, {0, 0}, {0, 0}, Deep);
    // Child 1 is the Backdrop just made, because the Dimmer before it is child 0. Anything
    // inserted between them would be stretched in its place.
    Stretch(root->GetTransform()->GetChild(1)->GetSceneObject());
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    safe->AddComponent<AboveBannerArea>(); // the bottom buttons stay clear of a banner

    TopBar bar = MakeTopBar(scene, safe);
    form->Back = bar.Back;
    form->backButtonImage = bar.BackImage;
    form->coinFrameImage = bar.CoinFrame;
    form->CoinAmount = bar.Coins;
    form->Coins = bar.CoinTarget;
    // Narrow enough to keep clear of the coin counter on the right; a long word shrinks.
    Localized(scene, safe, "Title", "shop_title", {0.5f, 1}, {0, -110}, {280, 110}, 64);

    // A starting value only; UpdateUISkin replaces it with the back of the current background's
    // theme when that sprite is found.
    form->chosenBtn = SpriteOf("GameUI_SA", "button_orange");
    form->unchosenBtn = SpriteOf(Shop, "tab_back");
    // The chosen and unchosen icons are the same sprite on each tab. The open tab stands out by
    // its back and by its larger scale.
    form->chosenPipeSkin = form->unchosenPipeSkin = SpriteOf("Pipe_x3_SA", "nShopCorkPipe_0");
    form->chosenBackground = form->unchosenBackground = SpriteOf("Bg_Cover_SA", "bg_cover_0");
    form->chosenPalette = form->unchosenPalette = SpriteOf("ShopPaletteSpriteAtlas", "palette_0");
    // The tabs are 300 wide and 330 apart, which leaves gaps of 30 between them.
    form->Btn_PipeSkins = Tab(scene, safe, "Btn_PipeSkins", -330, form->chosenPipeSkin);
    form->Btn_Backgrounds = Tab(scene, safe, "Btn_Backgrounds", 0, form->chosenBackground);
    form->paletteBtn = Tab(scene, safe, "paletteBtn", 330, form->chosenPalette);

    // The pages between the tabs and the bottom buttons.
    eng::SceneObject* area = Fill(scene, safe, "Pages");
    // The bottom buttons reach up to 300, so 330 leaves 30 units free. The tabs end at -365, or at
    // -380 when enlarged to 1.2, which leaves 20 above the pages.
    RectOf(area)->SetOffsetMin({0, 330});
    RectOf(area)->SetOffsetMax({0, -400});
    Panel(scene, area, "Card", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0.16f, 0.22f, 0.46f, 1});
    // The card is the first child of the area, so child 0 finds it. Being first also keeps it
    // behind the lists, even when the guide brings one of them to the front.
    Stretch(area->GetTransform()->GetChild(0)->GetSceneObject());

    auto* skins = ListPage<PipeSkinsSVCtrl>(scene, area, "PipeSkinsCtrl", PipeItem::Template, {280, 400},
                                            "shop_pipe_hint_normal", "shop_pipe_hint_special");
    form->PipeSkinsCtrl = skins;
    // The cap switch at the top right of the skin page.
    eng::SceneObject* corkRow = Box(scene, skins->GetSceneObject(), "Cork", {1, 0}, {-210, 45}, {300, 70});
    Localized(scene, corkRow, "Label", "shop_cork", {0, 0.5f}, {80, 0}, {170, 60}, 36);
    eng::Image* frame = Picture(scene, corkRow, "Frame", "Common", "panel", {1, 0.5f}, {-10, 0}, {110, 56}, {0.1f, 0.12f, 0.25f, 1});
    frame->Type = eng::ImageType::Sliced;
    // Four units smaller than the frame each way, so a rim of 2 units stays visible all round.
    eng::Image* fill = Picture(scene, frame->GetSceneObject(), "Fill", "Common", "panel", {0.5f, 0.5f}, {0, 0}, {106, 52}, {0.35f, 0.85f, 0.4f, 1});
    fill->Type = eng::ImageType::Sliced;
    eng::Image* knob = Picture(scene, frame->GetSceneObject(), "Knob", Shop, "knob", {0.5f, 0.5f}, {25, 0}, {50, 50});
    // The button sits on the frame, so the frame must accept touches for the switch to work.
    frame->RaycastTarget = true;
    MakeButton(frame->GetSceneObject());
    auto* cork = frame->GetSceneObject()->AddComponent<PipeCorkSliderCtrl>();
    cork->Green = fill;
    cork->Switch = knob->GetTransform();
    skins->pipeCorkSliderCtrl = cork;
    skins->corkSliderFrame = frame;
    skins->corkSliderFill = fill;

    // Same structure as the skin page but with cells 380 high; the page's own hints and cell
    // template are passed in.
    form->BackgroundsCtrl = ListPage<BackgroundsSVCtrl>(scene, area, "BackgroundsCtrl", BackgroundItem::Template, {280, 380},
                                                        "shop_bg_hint_normal", "shop_bg_hint_special");

    eng::SceneObject* palettes = Fill(scene, area, "paletteSvCtrl");
    // Like the other pages, this one needs a group for ApplyPage to show it. It has no pager, and
    // ApplyPage hides the bottom buttons for it.
    Group(palettes);
    auto* paletteList = palettes->AddComponent<PaletteSVCtrl>();
    eng::SceneObject* paletteContent = Box(scene, palettes, "Content", {0.5f, 1}, {0, -60}, {940, 900});
    RectOf(paletteContent)->SetPivot({0.5f, 1});
    auto* paletteGrid = paletteContent->AddComponent<eng::GridLayoutGroup>();
    // Matches the size of the root that BuildPaletteItem makes; the two must be changed together.
    paletteGrid->cellSize = {900, 300};
    paletteGrid->spacing = {0, 40};
    paletteGrid->constraint = eng::GridConstraint::FixedColumnCount;
    paletteGrid->constraintCount = 1;
    paletteGrid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    paletteList->content = RectOf(paletteContent);
    form->paletteSvCtrl = paletteList;

    // The bottom buttons.
    eng::SceneObject* bottom = Box(scene, safe, "BottomBtns", {0.5f, 0}, {0, 200}, {1000, 200});
    form->bottomBtnsCg = Group(bottom);
    // Covers x from -470 to 0, and the coin button from 65 to 465, so both fit in the row of 1000
    // with a gap of 65.
    eng::Image* buy = Picture(scene, bottom, "RandomBuy", "", "button_green", {0.5f, 0.5f}, {-235, 0}, {470, 180});
    // Must be created before the button's other children: ApplyPage writes the price to child 0.
    Label(scene, buy->GetSceneObject(), "Price", "0", {0.5f, 0.5f}, {40, -30}, {300, 70}, 50);
    Localized(scene, buy->GetSceneObject(), "Text", "random_buy", {0.5f, 0.5f}, {0, 34}, {420, 70}, 40);
    Picture(scene, buy->GetSceneObject(), "Coin", "Common", "coin", {0.5f, 0.5f}, {-90, -30}, {64, 64});
    // The buy button has a group of its own because CoinChange and ApplyPage show it separately
    // from the row, which is switched by bottomBtnsCg.
    Group(buy->GetSceneObject());
    form->RandomBuy = MakeButton(buy->GetSceneObject());
    eng::Image* get = Picture(scene, bottom, "getCoinBtn", "", "button_orange", {0.5f, 0.5f}, {265, 0}, {400, 180});
    Picture(scene, get->GetSceneObject(), "Video", "", "icon_video", {0.5f, 0.5f}, {-120, 0}, {90, 90});
    eng::Text* getText = Label(scene, get->GetSceneObject(), "getCoinText", "", {0.5f, 0.5f}, {40, 0}, {260, 90}, 56);
    eng::Image* mask = Picture(scene, get->GetSceneObject(), "getCoinMask", Shop, "cd_mask", {0.5f, 0.5f}, {0, 0}, {400, 180});
    // Moves the text above the mask, which was created after it; otherwise the countdown would be
    // covered during the wait.
    getText->GetTransform()->SetAsLastSibling();
    form->getCoinBtn = MakeButton(get->GetSceneObject());
    form->getCoinMask = mask;
    form->getCoinText = getText;
    // Wait and reward come from the constants of RedDotUtils. GetCoinReward reports the same
    // constant to the achievements, so the sum paid out and the sum reported agree.
    form->getCoinCD = static_cast<int>(V::RedDot::RedDotUtils::GetCoinSeconds);
    form->getCoinNum = V::RedDot::RedDotUtils::GetCoinNum;
    // Rises from 0 to 1 at half time and falls back to 0. Used as the ease of the pulse, it brings
    // the button back to its own size at the end of each round.
    form->getCoinAnimCurve = eng::AnimationCurve({{0.0f, 0.0f, 0, 0}, {0.5f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}});

    // The special-item guide: a blocker, then (brought to the front while it runs) the list,
    // then the guide with its finger, arrow, texts and button.
    eng::Image* block = Picture(scene, safe, "block", "", "", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0.02f, 0.03f, 0.1f, 0.7f});
    Stretch(block->GetSceneObject());
    block->RaycastTarget = true;
    // Starts switched off, or it would swallow the touches meant for the shop. StartSpGuide turns
    // it on and OnSpGuideEnd turns it off.
    block->GetSceneObject()->SetActive(false);
    form->block = block->GetSceneObject();
    eng::SceneObject* guide = Fill(scene, safe, "guidePage");
    guide->SetActive(false);
    form->guidePage = guide;
    // Both panels lie on the same spot, as only the one for the guide's kind of item is shown.
    // They are made before the texts and so stay behind them.
    auto textBlock = [&](const char* name) {
        eng::Image* panel = Panel(scene, guide, name, {0.5f, 0.5f}, {0, -640}, {940, 230}, {0.16f, 0.22f, 0.46f, 0.95f});
        panel->GetSceneObject()->SetActive(false);
        return panel->GetSceneObject();
    };
    form->backgroundTextBlock = textBlock("backgroundTextBlock");
    form->pipeTextBlock = textBlock("pipeTextBlock");
    eng::SceneObject* step1 = Box(scene, guide, "spGuide1", {0.5f, 0.5f}, {0, 0}, {1000, 500});
    form->spGuide1 = step1;
    // Size and transparency equal the values the finger loop resets at the start of each round, so
    // the first round begins without a jump. The finger is made after the arrow and is drawn over
    // it.
    eng::Image* arrowImage = Picture(scene, step1, "spGuide1Arrow", Shop, "guide_arrow", {0.5f, 0.5f}, {0, 0}, {250, 182}, {1, 1, 1, 0});
    form->spGuide1Arrow = arrowImage;
    form->spGuide1Finger = Picture(scene, step1, "spGuide1Finger", "", "finger", {0.5f, 0.5f}, {200, 0}, {170, 200});
    // Returns the object and not the text component, because the form switches the texts by
    // turning objects on and off.
    auto text = [&](eng::SceneObject* under, const char* name, const char* key) {
        LocalizedText* t = Localized(scene, under, name, key, {0.5f, 0.5f}, {0, -640}, {880, 200}, 46);
        return t->GetSceneObject();
    };
    form->spBgGuide1Text = text(guide, "spBgGuide1Text", "shop_guide_bg_1");
    form->spPipeGuide1Text = text(guide, "spPipeGuide1Text", "shop_guide_pipe_1");
    eng::SceneObject* step2 = Fill(scene, guide, "spGuide2");
    step2->SetActive(false);
    form->spGuide2 = step2;
    form->spBgGuide2Text = text(step2, "spBgGuide2Text", "shop_guide_bg_2");
    form->spPipeGuide2Text = text(step2, "spPipeGuide2Text", "shop_guide_pipe_2");
    // Lies inside step 2, so the guide can be ended only after the swipe to the special page.
    eng::Image* ok = Picture(scene, step2, "spGuideBtn", "", "button_green", {0.5f, 0.5f}, {0, -840}, {420, 140});
    Localized(scene, ok->GetSceneObject(), "Text", "shop_guide_ok", {0.5f, 0.5f}, {0, 6}, {360, 100}, 52);
    form->spGuideBtn = MakeButton(ok->GetSceneObject());
    return root;
}

// One palette as a card with twelve swatches. The card carries the button, so the whole row can be
// tapped.
eng::SceneObject* BuildPaletteItem(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = Box(scene, parent, "PaletteItem", {0.5f, 0.5f}, {0, 0}, {900, 300});
    auto* item = root->AddComponent<PaletteItem>();
    eng::Image* card = Panel(scene, root, "Card", {0.5f, 0.5f}, {0, 0}, {900, 300}, {0.24f, 0.32f, 0.62f, 1});
    card->RaycastTarget = true;
    for (int i = 0; i < 12; ++i) {
        // Six to a row, 144 apart, from -360 to 360. Swatch 7 is column 1 of the lower row, at x =
        // -216 and y = -70. The index in itemWaterList is the same as i.
        float x = -360.0f + 144.0f * static_cast<float>(i % 6);
        float y = i < 6 ? 60.0f : -70.0f;
        eng::Image* swatch = Picture(scene, root, "Swatch" + std::to_string(i), Shop, "swatch", {0.5f, 0.5f}, {x, y}, {110, 110});
        item->itemWaterList.emplace_back(swatch);
    }
    item->itemButton = MakeButton(card->GetSceneObject());
    return root;
}

eng::SceneObject* BuildColorItem(eng::Scene& scene, eng::SceneObject* parent) {
    // The palette screen's grid uses this size for its cells as well, so the two belong together.
    const eng::Vector2 size{170, 250};
    eng::SceneObject* root = Box(scene, parent, "PaletteColorItem", {0.5f, 0.5f}, {0, 0}, size);
    auto* item = root->AddComponent<PaletteColorItem>();
    eng::Image* card = Picture(scene, root, "Card", Reward, "item_card", {0.5f, 0.5f}, {0, 0}, size);
    card->RaycastTarget = true;
    item->itemButton = MakeButton(card->GetSceneObject());
    // The tube is layered by order of creation: the liquid first, the glass over it, then the cap
    // on top.
    item->pipeWaterImage = Picture(scene, root, "Water", Reward, "pt_liquid", {0.5f, 0.5f}, {0, 14}, {64, 130});
    Picture(scene, root, "Glass", Reward, "pt_glass", {0.5f, 0.5f}, {0, 20}, {80, 170});
    item->pipeCorkImage = Picture(scene, root, "Cork", Reward, "pt_cap", {0.5f, 0.5f}, {0, 106}, {76, 38});
    // 14 units larger than the cell each way, so 7 units stick out on every side as a border.
    item->itemSelectFrame = Picture(scene, root, "Chosen", Reward, "item_chosen", {0.5f, 0.5f}, {0, 0}, {size.x + 14, size.y + 14});
    eng::Image* ad = Picture(scene, root, "AdBtn", "", "button_green", {0.5f, 0}, {0, 40}, {150, 62});
    Picture(scene, ad->GetSceneObject(), "Video", "", "icon_video", {0.5f, 0.5f}, {-44, 2}, {40, 40});
    item->adUnlockText = Label(scene, ad->GetSceneObject(), "Count", "0/0", {0.5f, 0.5f}, {20, 2}, {90, 50}, 30);
    item->adUnlockButton = MakeButton(ad->GetSceneObject());
    // Takes the same place as the ad button and is drawn over it, so with both active this panel
    // would cover the button.
    eng::Image* panel = Picture(scene, root, "Challenge", "", "pill_dark", {0.5f, 0}, {0, 40}, {160, 62});
    Localized(scene, panel->GetSceneObject(), "Text", "palette_challenge", {0.5f, 0.5f}, {0, 0}, {150, 54}, 24);
    item->challengeUnlockPage = panel->GetSceneObject();
    item->lockImage = Picture(scene, root, "Lock", Reward, "lock", {0.5f, 0.5f}, {0, 20}, {60, 70});
    return root;
}

// A card over the dimmed shop, holding a preview tube, a grid of colours and a button to equip
// them all. The top bar is the shop's, but its coin target is not used here.
eng::SceneObject* BuildPaletteScreen(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "PaletteColorUIForm");
    auto* form = root->AddComponent<PaletteColorUIForm>();
    eng::Image* cover = Dimmer(scene, root, 0.8f);
    // Turns the dimmed surround into a button of its own, given to the form as blockerBtn.
    form->blockerBtn = cover->GetSceneObject()->AddComponent<eng::Button>();
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    safe->AddComponent<AboveBannerArea>(); // the bottom buttons stay clear of a banner
    TopBar bar = MakeTopBar(scene, safe);
    form->backBtn = bar.Back;
    form->backBtnImage = bar.BackImage;
    form->coinFrameImage = bar.CoinFrame;
    form->coinNumText = bar.Coins;

    // The card fits a 3:4 screen under the top bar.
    eng::Image* card = Panel(scene, safe, "Card", {0.5f, 0.5f}, {0, -70}, {940, 1280}, {0.16f, 0.22f, 0.46f, 1});
    // Stops touches on the card from falling through to the blocker button behind it.
    card->RaycastTarget = true;
    eng::SceneObject* c = card->GetSceneObject();
    Localized(scene, c, "Title", "shop_palettes", {0.5f, 1}, {0, -55}, {600, 90}, 54);
    eng::Image* close = Picture(scene, c, "closeBtn", "", "icon_close", {1, 1}, {-60, -55}, {80, 80});
    form->closeBtn = MakeButton(close->GetSceneObject());

    // The preview tube: twelve units stacked from the foot.
    eng::SceneObject* preview = Box(scene, c, "Preview", {0.5f, 1}, {0, -220}, {110, 220});
    auto* example = preview->AddComponent<PaletteExampleItem>();
    for (int i = 0; i < 12; ++i) {
        // Each unit is 14 high and 14 above the last, so they join without gaps. Unit 0 is centred
        // at 26 and unit 11 at 180, which fits inside the glass of 220 drawn over them.
        eng::Image* unit = Picture(scene, preview, "Unit" + std::to_string(i), "", "", {0.5f, 0}, {0, 26.0f + 14.0f * i}, {66, 14});
        example->waterList.emplace_back(unit);
    }
    Picture(scene, preview, "Glass", Reward, "pt_glass", {0.5f, 0.5f}, {0, 0}, {110, 220});
    form->paletteExampleItem = example;

    eng::SceneObject* content = Box(scene, c, "Content", {0.5f, 1}, {0, -350}, {800, 790});
    RectOf(content)->SetPivot({0.5f, 1});
    // Set again once the pivot is at the top, so that -350 means the upper edge of the grid and
    // not its centre.
    RectOf(content)->SetAnchoredPosition({0, -350});
    auto* grid = content->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {170, 250};
    grid->spacing = {24, 20};
    grid->constraint = eng::GridConstraint::FixedColumnCount;
    // Four cells with three gaps take 4 * 170 + 3 * 24 = 752 of the 800 in width. Three rows take
    // 3 * 250 + 2 * 20 = 790, exactly the height, so twelve colours fill it.
    grid->constraintCount = 4;
    grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    form->content = RectOf(content);

    eng::Image* equip = Picture(scene, c, "equipAllBtn", "", "button_green", {0.5f, 0}, {0, 85}, {420, 130});
    Localized(scene, equip->GetSceneObject(), "Text", "palette_equip_all", {0.5f, 0.5f}, {0, 6}, {360, 90}, 44);
    form->equipAllBtnCg = Group(equip->GetSceneObject());
    form->equipAllBtn = MakeButton(equip->GetSceneObject());
    return root;
}

} // namespace

// Also registers the screens reached from the shop: the claim screen, which OnRandomBuyClick opens
// after a purchase, and the palette colours. Each name this file registers is checked first, so a
// repeated call changes nothing.
void ShopUIForm::RegisterTemplate() {
    auto& registry = eng::TemplateRegistry::Instance();
    ClaimRewardUIForm::RegisterTemplate();
    if (!registry.Has("UI/ShopUIForm"))
        registry.Register("UI/ShopUIForm", BuildShop);
    if (!registry.Has(PaletteItem::Template))
        registry.Register(PaletteItem::Template, BuildPaletteItem);
    PaletteColorUIForm::RegisterTemplate();
}

// Can be called without the shop; it stores both the cell and the screen, since the screen's grid
// is empty until cells are made for it.
void PaletteColorUIForm::RegisterTemplate() {
    auto& registry = eng::TemplateRegistry::Instance();
    if (!registry.Has(PaletteColorItem::Template))
        registry.Register(PaletteColorItem::Template, BuildColorItem);
    if (!registry.Has("UI/PaletteColorUIForm"))
        registry.Register("UI/PaletteColorUIForm", BuildPaletteScreen);
}
