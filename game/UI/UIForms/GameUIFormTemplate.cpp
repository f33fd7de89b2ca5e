// The stored template "UI/GameUIForm": the board in the middle, the top bar (settings, daily,
// special map or back on the left, the level caption in the middle, the coin counter and skip
// on the right) and the prop row at the bottom, both kept inside the safe area.
#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/platform/Screen.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelWidgets.h"
#include "game/Dog/DogControl.h"
#include "game/Dog/DogLevelLabelControl.h"
#include "game/Dog/DogShadowControl.h"
#include "game/Dog/DogSlider.h"
#include "game/Dog/DogViews.h"
#include "game/InGame/PipeFinishEffect.h"
#include "game/Manager/PipeManager.h"
#include "game/RedDot/RedDotItem.h"
#include "game/UI/AddPipeBtn.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/SafeAreaMath.h"
#include "game/UI/ShowAnswerBtn.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "game/UI/UndoBtn.h"

using namespace TemplateKit;

namespace {

constexpr float kPropSize = 176;

// A round themed button of the top bar with its icon; the group is the button's own.
eng::Button* TopButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& icon,
                       eng::Vector2 position, eng::Handle<eng::CanvasGroup>* group = nullptr) {
    eng::Image* face = Picture(scene, parent, name, "Bg_UISkins_SA", "img_setBtn_0", {0, 1}, position, {132, 132});
    Picture(scene, face->GetSceneObject(), "Icon", "", icon, {0.5f, 0.5f}, {0, 4}, {84, 84});
    if (group)
        *group = Group(face->GetSceneObject());
    return MakeButton(face->GetSceneObject());
}

// A prop button of the bottom row: the themed face, its icon and the stock label at the corner.
template <class TBtn>
TBtn* PropButton(eng::Scene& scene, eng::SceneObject* row, const std::string& name, const std::string& icon) {
    eng::Image* face = Picture(scene, row, name, "Bg_UISkins_SA", "img_toolBtn_0", {0.5f, 0.5f}, {0, 0}, {kPropSize, kPropSize});
    auto* element = face->GetSceneObject()->AddComponent<eng::LayoutElement>();
    element->preferredWidth = kPropSize;
    element->preferredHeight = kPropSize;
    Picture(scene, face->GetSceneObject(), "Icon", "", icon, {0.5f, 0.5f}, {0, 6}, {112, 112});
    eng::Button* button = MakeButton(face->GetSceneObject());
    eng::Image* box = Picture(scene, face->GetSceneObject(), "LabelBox", "", "badge_count", {1, 1}, {-14, -14}, {72, 72});
    eng::Text* label = Label(scene, box->GetSceneObject(), "Label", "", {0.5f, 0.5f}, {0, 2}, {72, 72}, 28);
    auto* btn = face->GetSceneObject()->AddComponent<TBtn>();
    btn->btn = button;
    btn->cgBox = Group(box->GetSceneObject());
    btn->txt = label;
    return btn;
}

eng::CanvasGroup* TextGroup(eng::Component* text) { return Group(text->GetSceneObject()); }

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "GameUIForm");
    auto* form = root->AddComponent<GameUIForm>();

    // The completion flash under the board, then the board.
    eng::SceneObject* flash = Fill(scene, root, "PipeFinishEffect");
    auto* effect = flash->AddComponent<PipeFinishEffect>();
    auto* light = flash->AddComponent<eng::Image>();
    light->RaycastTarget = false;
    light->SetColor({0, 0, 0, 0});
    effect->newFullScreenLight = light;
    effect->fullScreenLight = light;
    form->pipeFinishEffect = effect;

    eng::SceneObject* area = Fill(scene, root, "PlayArea");
    form->cg_pipes = Group(area);
    eng::SceneObject* board = Box(scene, area, "Board", {0.5f, 0.5f}, {0, -40}, {1080, 1300});
    board->AddComponent<PipeManager>();
    form->boardRect = RectOf(board);

    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    form->safeArea = RectOf(safe);

    // ---- Top left: settings, daily, special map; back and special back in their place.
    form->Setting = TopButton(scene, safe, "Setting", "icon_settings", {100, -104}, &form->cg_Setting);
    form->Back = TopButton(scene, safe, "Back", "icon_back", {100, -104}, &form->cg_Back);
    form->spBack = TopButton(scene, safe, "spBack", "icon_back", {100, -104});
    {
        eng::Image* face = Picture(scene, safe, "DailyChallenge", "Bg_UISkins_SA", "img_dcBtn_0", {0, 1}, {250, -104}, {132, 132});
        form->cg_DailyChallenge = Group(face->GetSceneObject());
        form->DCDate = Label(scene, face->GetSceneObject(), "DCDate", "", {0.5f, 0.5f}, {0, -10}, {110, 70}, 44, Ink);
        form->DailyChallenge = MakeButton(face->GetSceneObject());
    }
    form->specialLevel = TopButton(scene, safe, "specialLevel", "icon_map", {400, -104});

    // ---- Top right: the coin counter (the way to the shop) and the skip button under it.
    {
        eng::Image* frame = Picture(scene, safe, "MoreCoin", "Bg_UISkins_SA", "img_coin_0", {1, 1}, {-206, -104}, {330, 108});
        form->MoreCoin = frame->GetSceneObject();
        form->coinFrame = frame;
        MakeButton(frame->GetSceneObject());
        Picture(scene, frame->GetSceneObject(), "Coin", "Common", "coin", {0, 0.5f}, {8, 0}, {112, 112});
        form->CoinNumText = Label(scene, frame->GetSceneObject(), "CoinNumText", "0", {0.5f, 0.5f}, {6, 0}, {170, 90}, 50);
        eng::Image* plus = Picture(scene, frame->GetSceneObject(), "coinAddIcon", "", "icon_plus", {1, 0.5f}, {-34, 0}, {76, 76});
        form->coinAddIcon = plus;
        form->MoreCoin_Back = MakeButton(plus->GetSceneObject());
        form->coinRedDot1 = Picture(scene, plus->GetSceneObject(), "coinRedDot1", "", "badge_dot", {1, 1}, {-6, -6}, {30, 30});
        form->coinRedDot2 = Picture(scene, frame->GetSceneObject(), "coinRedDot2", "", "badge_dot", {0, 1}, {20, -8}, {30, 30});
        form->coinRedDot1->GetSceneObject()->SetActive(false);
        form->coinRedDot2->GetSceneObject()->SetActive(false);
        // The plus sign's badge: free coins wait in the shop; the counter's: an item is affordable.
        auto badge = [](eng::SceneObject* button, eng::Image* dot, std::vector<RedDotType> types) {
            auto* item = button->AddComponent<V::RedDot::RedDotItem>();
            item->goRedDot = dot->GetSceneObject();
            item->scaleObj = dot->GetTransform();
            item->redDotTypes = std::move(types);
        };
        badge(plus->GetSceneObject(), form->coinRedDot1.Get(), {RedDotType::ShopGetCoin});
        badge(frame->GetSceneObject(), form->coinRedDot2.Get(), {RedDotType::ShopPipe, RedDotType::ShopBackground});
    }
    {
        eng::Image* skip = Picture(scene, safe, "SkipLevel", "Bg_UISkins_SA", "img_coin_0", {1, 1}, {-196, -236}, {290, 96});
        Picture(scene, skip->GetSceneObject(), "Video", "", "icon_video", {0, 0.5f}, {52, 0}, {70, 70});
        OneLine(Localized(scene, skip->GetSceneObject(), "Text", "skip", {0.5f, 0.5f}, {62, 0}, {150, 80}, 40));
        form->SkipLevel = MakeButton(skip->GetSceneObject());
        skip->GetSceneObject()->SetActive(false);
    }

    // ---- The captions in the middle of the top bar.
    auto caption = [&](const char* name, const char* key, float y, int size) {
        LocalizedText* text = Localized(scene, safe, name, key, {0.5f, 1}, {0, y}, {760, 110}, size);
        return text;
    };
    LocalizedText* level = caption("LevelText", "level", -262, 76);
    level->args = {"1"};
    form->LevelText = level;
    form->cg_LevelText = TextGroup(level);
    form->DCTitle = Label(scene, safe, "DCTitle", "", {0.5f, 1}, {0, -262}, {760, 110}, 64);
    form->cg_DCTitle = TextGroup(form->DCTitle.Get());
    form->SPTitle = Label(scene, safe, "SPTitle", "", {0.5f, 1}, {0, -262}, {760, 110}, 64);
    form->cg_SPTitle = TextGroup(form->SPTitle.Get());
    form->MoveText = Label(scene, safe, "MoveText", "", {0.5f, 1}, {0, -350}, {700, 80}, 50);
    form->cg_MoveText = TextGroup(form->MoveText.Get());
    form->TimeText = Label(scene, safe, "TimeText", "", {0.5f, 1}, {0, -262}, {700, 100}, 64);
    form->cg_TimeText = TextGroup(form->TimeText.Get());
    form->testLevelText = Label(scene, safe, "testLevelText", "", {0.5f, 1}, {0, -262}, {700, 100}, 64);
    form->testLevelText->GetSceneObject()->SetActive(false);

    // ---- The bottom row.
    {
        eng::SceneObject* row = Box(scene, safe, "BottomButtons", {0.5f, 0}, {0, 170}, {1080, 200});
        form->bottomButtonsCg = Group(row);
        auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
        layout->childControlWidth = false;
        layout->childControlHeight = false;
        layout->childForceExpandWidth = false;
        layout->childForceExpandHeight = false;
        layout->SetChildAlignment(eng::TextAnchor::MiddleCenter);
        layout->SetSpacing(90);
        form->bottomBtns = layout;
        form->ShowAnswerBtn = PropButton<ShowAnswerBtn>(scene, row, "ShowAnswerBtn", "icon_answer");
        form->UndoBtn = PropButton<UndoBtn>(scene, row, "UndoBtn", "icon_undo");
        form->TapBtn = PropButton<TapBtn>(scene, row, "TapBtn", "icon_tap");
        form->AddPipeBtn = PropButton<AddPipeBtn>(scene, row, "AddPipeBtn", "icon_addpipe");
        eng::Image* restart = Picture(scene, row, "RestartBtn", "Bg_UISkins_SA", "img_toolBtn_0", {0.5f, 0.5f}, {0, 0}, {kPropSize, kPropSize});
        auto* element = restart->GetSceneObject()->AddComponent<eng::LayoutElement>();
        element->preferredWidth = kPropSize;
        element->preferredHeight = kPropSize;
        Picture(scene, restart->GetSceneObject(), "Icon", "", "icon_restart", {0.5f, 0.5f}, {0, 6}, {112, 112});
        form->RestartBtn = MakeButton(restart->GetSceneObject());
        form->cg_Restart = Group(restart->GetSceneObject());
    }

    // ---- The answer overlay: it keeps touches off the board while the solution plays.
    {
        eng::SceneObject* overlay = Fill(scene, safe, "AnswerHint");
        auto* catcher = overlay->AddComponent<eng::Image>();
        catcher->SetColor({0, 0, 0, 0});
        form->answerHintCg = Group(overlay, 0);
        form->answerHintCg->BlocksRaycasts = false;
        form->answerHintCg->Interactable = false;
        eng::Image* close = Picture(scene, overlay, "closeAnswer", "Common", "button_round", {0.5f, 0}, {0, 170}, {150, 150});
        Picture(scene, close->GetSceneObject(), "Icon", "", "icon_close", {0.5f, 0.5f}, {0, 4}, {80, 80}, Ink);
        form->closeAnswer = MakeButton(close->GetSceneObject());
        LocalizedText* solution = Localized(scene, safe, "SolutionText", "presenting_solution", {0.5f, 0}, {0, 320}, {900, 90}, 52);
        form->SolutionText = solution;
        form->cg_SolutionText = Group(solution->GetSceneObject(), 0);
    }

    // ---- Bonus widgets: the combo count and the play hint.
    {
        eng::SceneObject* bonus = Fill(scene, safe, "bonusLevelUI");
        form->bonusLevelUI = bonus;
        eng::SceneObject* count = Box(scene, bonus, "bonusCountRect", {0, 0.5f}, {190, 520}, {300, 160});
        form->bonusCountRect = RectOf(count);
        form->bonusCountText = Label(scene, count, "bonusCountText", "", {0.5f, 0.5f}, {0, 0}, {300, 120}, 80, {1, 1, 1, 0});
        form->bonusCombo = Label(scene, count, "bonusCombo", "\u2726", {0.5f, 1}, {0, 10}, {120, 60}, 48, {1, 1, 1, 0});
        eng::Image* hint = Picture(scene, bonus, "bonusPlayHintText", "", "hint_dark", {0.5f, 0.5f}, {0, 0}, {860, 260});
        Localized(scene, hint->GetSceneObject(), "Text", "bonus_desc", {0.5f, 0.5f}, {0, 0}, {780, 220}, 46);
        form->bonusPlayHintText = RectOf(hint->GetSceneObject());
        bonus->SetActive(false);
    }

    // ---- The first level's tutorial: a finger and a line over the board.
    {
        eng::Image* finger = Picture(scene, area, "ClickAnim", "", "finger", {0.5f, 0.5f}, {0, 0}, {150, 150});
        form->ClickAnim = finger->GetSceneObject();
        finger->GetSceneObject()->SetActive(false);
        // Keyed by the tutorial ("guide_1", "guide_2"); until then it shows nothing.
        LocalizedText* guide = Localized(scene, safe, "GuideText", "", {0.5f, 0}, {0, 420}, {940, 130}, 46);
        form->GuideText = guide->GetSceneObject()->GetComponent<eng::Text>();
    }

    // ---- The guide page for a new skin or background, pointing at the coin counter.
    {
        eng::SceneObject* page = Fill(scene, root, "GuidePage");
        page->AddComponent<eng::Image>()->SetColor({0.02f, 0.03f, 0.1f, 0.72f});
        form->cg_guidePage = Group(page, 0);
        form->pipeGuideText = Localized(scene, page, "pipeGuideText", "guide_pipe_skin", {0.5f, 0.5f}, {0, 100}, {900, 200}, 56)->GetSceneObject();
        form->bgGuideText = Localized(scene, page, "bgGuideText", "guide_background", {0.5f, 0.5f}, {0, 100}, {900, 200}, 56)->GetSceneObject();
        form->guideFinger = Picture(scene, page, "guideFinger", "", "finger", {1, 1}, {-200, -260}, {150, 150});
        page->SetActive(false);
    }

    // ---- The challenge area and the pet's place.
    // The level clock sits in the top bar's middle, the scene bar under it, above the board.
    form->challengeUIArea = Box(scene, safe, "challengeUIArea", {0.5f, 1}, {0, -185}, {1000, 290});
    {
        const ChallengeLevel::Widgets widgets = ChallengeLevel::BuildWidgets(scene, form->challengeUIArea.Get());
        form->challengeLevelCountDownCtrl = widgets.LevelClock;
        form->challengeLevelProgressCtrl = widgets.Progress;
    }
    form->challengeUIArea->SetActive(false);
    // The pet sits under the top bar's left buttons, clear of the board's tubes.
    form->dogPos = RectOf(Box(scene, safe, "dogPos", {0, 1}, {145, -372}, {210, 210}));
    // In pet levels, beside the pet: the day's bones on the background's pet plate, in the top
    // bar's middle (the pet's views under dogPos are replaced at every rebuild, these stay).
    {
        eng::SceneObject* ui = Box(scene, safe, "dogLevelUI", {0.5f, 1}, {0, -262}, {380, 80});
        form->dogLevelUI = ui;
        auto* label = ui->AddComponent<DogLevelLabelControl>();
        eng::Image* plateShadow = Picture(scene, ui, "label2", "", "", {0.5f, 0.5f}, {0, -6}, {380, 80}, {0.05f, 0.08f, 0.25f, 0.35f});
        plateShadow->Type = eng::ImageType::Sliced;
        eng::Image* plate = Picture(scene, ui, "label1", "", "", {0.5f, 0.5f}, {0, 0}, {380, 80});
        plate->Type = eng::ImageType::Sliced;
        label->label1 = eng::Handle<eng::Image>(plate);
        label->label2 = eng::Handle<eng::Image>(plateShadow);
        auto* slider = ui->AddComponent<DogSlider>();
        slider->sliderFill1 = {DogViews::Atlas, "dog_slider_fill_1"};
        slider->sliderFill2 = {DogViews::Atlas, "dog_slider_fill_2"};
        slider->boneFill1 = {DogViews::Atlas, "dog_bone_fill_1"};
        slider->boneFill2 = {DogViews::Atlas, "dog_bone_fill_2"};
        slider->sliderBottom1 = {DogViews::Atlas, "dog_slider_bottom_1"};
        slider->sliderBottom2 = {DogViews::Atlas, "dog_slider_bottom_2"};
        // The bone, a faint whole one under the part that fills; then the bar, whose thirds are
        // the day's three pet levels, with the count on its end (it never reaches 3/3).
        Picture(scene, ui, "boneBack", DogViews::Atlas, "dog_bone_fill_1", {0, 0.5f}, {48, 0}, {80, 34}, {1, 1, 1, 0.3f});
        eng::Image* bone = Picture(scene, ui, "boneFill", DogViews::Atlas, "dog_bone_fill_1", {0, 0.5f}, {48, 0}, {80, 34});
        eng::Image* well = Picture(scene, ui, "sliderBottom", DogViews::Atlas, "dog_slider_bottom_1", {0, 0.5f}, {230, 0}, {284, 40});
        well->Type = eng::ImageType::Sliced;
        eng::Image* fill = Picture(scene, well->GetSceneObject(), "sliderFill", DogViews::Atlas, "dog_slider_fill_1", {0, 0.5f}, {7, 0}, {0, 26});
        RectOf(fill->GetSceneObject())->SetPivot({0, 0.5f});
        fill->Type = eng::ImageType::Sliced;
        eng::Text* count = Label(scene, well->GetSceneObject(), "levelText", "0/3", {1, 0.5f}, {-44, 1}, {76, 40}, 34);
        slider->boneFillImage = eng::Handle<eng::Image>(bone);
        slider->sliderBottom = eng::Handle<eng::Image>(well);
        slider->sliderFillImage = eng::Handle<eng::Image>(fill);
        slider->levelText = eng::Handle<eng::Text>(count);
        form->dogSlider = eng::Handle<DogSlider>(slider);
        form->dogLevelLabel = eng::Handle<DogLevelLabelControl>(label);
        ui->SetActive(false);
    }
    return root;
}

} // namespace

void GameUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has(TemplatePath))
        eng::TemplateRegistry::Instance().Register(TemplatePath, Build);
}

void GameUIForm::FitSafeAreaAboveBanner() {
    if (eng::RectTransform* root = rectTransform.Get())
        if (eng::RectTransform* safe = safeArea.Get())
            SafeAreaMath::KeepAboveBanner(*root, *safe);
}

void GameUIForm::FitBoard() {
    eng::RectTransform* board = boardRect.Get();
    eng::RectTransform* root = rectTransform.Get();
    eng::RectTransform* safe = safeArea.Get();
    if (!board || !root || !safe)
        return;
    FitSafeAreaAboveBanner();
    eng::Vector2 size{root->GetRect().width, root->GetRect().height};
    eng::Vector2 key{size.x * 1000.0f + safe->AnchorMin().y, size.y * 1000.0f + safe->AnchorMax().y};
    eng::RectTransform* pet = dogPos.Get();
    const bool petOnBoard = pet && (pet->GetSceneObject()->GetComponentInChildren<DogControl>() ||
                                    pet->GetSceneObject()->GetComponentInChildren<DogShadowControl>());
    if (key.x == m_FittedFor.x && key.y == m_FittedFor.y && petOnBoard == m_FittedForPet)
        return;
    m_FittedFor = key;
    m_FittedForPet = petOnBoard;
    // Between the captions under the top bar and the prop row, inside the safe area.
    constexpr float topReserve = 330.0f, bottomReserve = 290.0f;
    float top = size.y * safe->AnchorMax().y - topReserve;
    // A pet (or its shadow) stands at the left under the top bar: the tubes begin below it, so
    // none is hidden behind it and no tap on a tube lands on the pet.
    if (petOnBoard)
        top = std::min(top, size.y * safe->AnchorMax().y + pet->AnchoredPosition().y -
                                pet->SizeDelta().y * pet->Pivot().y - 10.0f);
    float bottom = size.y * safe->AnchorMin().y + bottomReserve;
    float height = std::max(top - bottom, 400.0f);
    board->SetSizeDelta({std::min(size.x, 1080.0f), height});
    board->SetAnchoredPosition({0, (top + bottom) * 0.5f - size.y * 0.5f - 30.0f});
    if (PipeManager* pipes = board->GetSceneObject()->GetComponent<PipeManager>(); pipes && pipes->PipeCount() > 0)
        pipes->RangePipes();
}
