/*
 * Drives the side-level map from opening to the start of a level. Each opening resets the gift,
 * halos and press guards, refreshes the progress lists, and then loads the recycling list and the
 * challenge page from them, so that order matters. A cell press goes through one of the PlayChosen
 * methods to Replay, which enters the level at once or from the reward callback of an ad. Both
 * Enter methods share m_Entered, so one opening leads into one level at most. Tweens are tagged by
 * id or target, which lets a later opening or closing stop them.
 */
#include "game/UI/UIForms/SpecialLevelProgressUIForm.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/SaveHandler.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IADService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace {

// One id for both halo loops, so a single Kill ends the pair.
constexpr const char* HaloId = "giftHaloAnim";
constexpr const char* FadeInId = "SpecialLevelProgressUIFadeIn";
// The top image stays Clear while the panel moves and turns Deep once the upward slide has
// completed.
constexpr eng::Color Clear{0, 0, 0, 0};
constexpr eng::Color Deep{0.2f, 0.0509804f, 0.4117647f, 1};
// A second press within this long of asking for an ad is the same press.
constexpr double AdPressSeconds = 0.5;

// Changes the alpha and keeps the colour's other channels; a null graphic is skipped.
void SetAlpha(eng::Graphic* g, float a) {
    if (g) {
        eng::Color c = g->GetColor();
        g->SetColor({c.r, c.g, c.b, a});
    }
}

} // namespace

std::string SpecialLevelProgressUIForm::GiftPercentText(float fill) {
    // A float product: 0.57f * 100 is 57.0000038, where a double product of the widened float
    // gives 56.99999 and would show 56.
    const float product = fill * 100.0f;
    return " " + std::to_string(static_cast<int>(product)) + "%";
}

// Index i holds level i + 1, so the loop looks at levels 1 to 36 and stops earlier on a shorter
// list. Later levels do not make up for a gap: with level 12 open and levels 37 to 40 finished,
// the count is 35 and the challenge page stays closed.
int SpecialLevelProgressUIForm::FinishedBeforeChallenges(const SpecialLevelProgressData& data) {
    int count = 0;
    for (size_t i = 0; i < data.specialLevelProgresses.size() && i < static_cast<size_t>(ChallengeGate); ++i)
        if (data.specialLevelProgresses[i].isFinished)
            ++count;
    return count;
}

// ---- Creation ----------------------------------------------------------------------------------

void SpecialLevelProgressUIForm::Awake() {
    dataService = FindMainService<IDataService>();
    audioService = FindMainService<IAudioService>();
    localizationService = FindMainService<ILocalizationService>();
    adService = FindMainService<IADService>();
    gameService = FindMainService<IGameService>();
    FadeUIPanel::Awake();
    // The listeners hold a handle instead of `this`, so a click that arrives after the screen is
    // gone finds null and does nothing.
    eng::Handle<SpecialLevelProgressUIForm> self = this;
    auto bind = [self](eng::Handle<eng::Button>& button, void (SpecialLevelProgressUIForm::*action)()) {
        if (eng::Button* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (SpecialLevelProgressUIForm* me = self.Get())
                    (me->*action)();
            });
    };
    bind(closeBtn, &SpecialLevelProgressUIForm::OnCloseBtnClicked);
    bind(giftButton, &SpecialLevelProgressUIForm::OnGiftBtnClicked);
    bind(specialLevelPageBtn, &SpecialLevelProgressUIForm::OpenSpecialLevelPage);
    bind(challengeLevelPageBtn, &SpecialLevelProgressUIForm::OpenChallengePage);
}

void SpecialLevelProgressUIForm::OnDestroy() {
    // The list keeps a plain pointer to its delegate, which would dangle after this screen. It is
    // cleared only if it still points here, so a delegate set by someone else stays.
    if (eng::RecyclingListView* list = specialScroller.Get(); list && list->Delegate() == this)
        list->SetDelegate(nullptr);
    FadeUIPanel::OnDestroy();
}

// The distance of both slides. Without a RectTransform it is 0 and the panel does not travel.
float SpecialLevelProgressUIForm::OwnHeight() const {
    eng::RectTransform* own = eng::RectTransform::Of(GetTransform());
    return own ? own->GetRect().height : 0.0f;
}

// ---- The list's delegate -----------------------------------------------------------------------

int SpecialLevelProgressUIForm::GetNumberOfCells(eng::RecyclingListView&) {
    // The division rounds up so that a part-filled last row still counts: 1400 levels at four to a
    // row give (1400 + 3) / 4 = 350 rows, and the end line makes 351.
    const int perRow = numberOfCellsPerRow > 0 ? numberOfCellsPerRow : 4;
    // Every level's row and one more for the end line.
    return (SpecialLevelProgressData::SpecialLevelNum + perRow - 1) / perRow + 1;
}

float SpecialLevelProgressUIForm::GetCellViewSize(eng::RecyclingListView&, int) { return RowHeight; }

eng::SceneObject* SpecialLevelProgressUIForm::GetCellView(eng::RecyclingListView& view, int dataIndex, int) {
    eng::SceneObject* row = view.GetCellView(RowTemplate);
    SpecialLevelItemRow* cells = row ? row->GetComponent<SpecialLevelItemRow>() : nullptr;
    if (!cells || !dataService)
        return row;
    eng::Handle<SpecialLevelProgressUIForm> self = this;
    // The second argument is the row's first list index: with four to a row, row 2 starts at index
    // 8, which is level 9. The press comes back through a handle because recycled rows keep the
    // callback.
    cells->SetData(dataService->SpecialLevelProgressData().specialLevelProgresses, dataIndex * numberOfCellsPerRow,
                   [self](SpecialLevelItem& item) {
                       if (SpecialLevelProgressUIForm* me = self.Get())
                           me->PlayChosenSpLevel(item);
                   });
    return row;
}

// ---- Opening and closing -----------------------------------------------------------------------

eng::Task<void> SpecialLevelProgressUIForm::OnAnimationIn(eng::CancellationToken token) {
    // Both press guards start afresh, or a screen that once led into a level would ignore its
    // cells from then on. -1 means no ad has been asked for in this opening.
    m_Entered = false;
    m_AdAskedAt = -1;
    const float h = OwnHeight();
    // 1. The frame.
    if (eng::Image* top = topImage.Get())
        top->SetColor(Clear);
    // The loops have no end of their own, so those of an earlier opening must stop before new ones
    // start on the same halos.
    eng::Tweens::Kill(HaloId);
    float spin = 360.0f;
    for (eng::Image* halo : {giftHalo1.Get(), giftHalo2.Get()}) {
        if (halo) {
            halo->GetSceneObject()->SetActive(true);
            halo->GetTransform()->SetLocalEulerAngles({0, 0, 0});
            // FastBeyond360 makes the full 360 degrees a real turn; the shortest way to that angle
            // would be no movement. Linear easing hides the seam between loops. The sign of `spin`
            // flips after each halo, so the two turn against each other.
            eng::TransformTweens::LocalRotateZ(halo->GetTransform(), spin, 21.0f, eng::RotateMode::FastBeyond360)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1)
                .SetId(HaloId);
        }
        spin = -spin;
    }
    // The gift keeps no look from a press at an earlier opening.
    if (eng::RectTransform* g = gift.Get()) {
        // The resting place is read once, at the first opening, before a press can have moved the
        // gift. Reading it again later could take the middle of the screen for the rest.
        if (!m_GiftRestNoted) {
            m_GiftRestPosition = g->LocalPosition();
            m_GiftRestNoted = true;
        }
        // The press animation is targeted at the gift, so this stops it. It has to come before the
        // position and scale are put back, or a running move would carry the gift off again.
        eng::Tweens::Kill(eng::Handle<eng::Object>(g));
        g->SetLocalPosition(m_GiftRestPosition);
        g->SetLocalScale({1, 1, 1});
    }
    if (eng::Button* b = giftButton.Get())
        b->SetInteractable(true);
    // A press fades the halos up to 1; here any such fade ends and both return to 0.55.
    for (eng::Image* halo : {giftHalo1.Get(), giftHalo2.Get()})
        eng::Tweens::Kill(eng::Handle<eng::Object>(halo)), SetAlpha(halo, 0.55f);
    // The panel is stretched over its parent with its top edge lowered by the screen's height.
    // With h = 1920 the top offset starts at -1920, and the slide brings it to 0.
    if (eng::RectTransform* panel = mainPanelRect.Get()) {
        panel->SetAnchorMin({0, 0});
        panel->SetAnchorMax({1, 1});
        panel->SetOffsetMin({0, 0});
        panel->SetOffsetMax({0, -h});
    }
    // The body has a fixed height of its own, so it is not squeezed while the panel's height grows
    // during the slide.
    if (eng::RectTransform* body = panelBody.Get())
        body->SetSizeDelta({0, h});

    // 2. The content.
    if (dataService) {
        // The challenge list is updated from the special one, so the special list goes first. Both
        // must be current before the list reloads and the challenge page counts finished levels.
        SpecialLevelProgressData& special = dataService->SpecialLevelProgressData();
        special.UpdateSpecialLevelProgresses(dataService->UserData().Level);
        dataService->ChallengeLevelProgressData().UpdateChallengeLevelProgressList(special);
    }
    if (eng::RecyclingListView* list = specialScroller.Get()) {
        list->SetDelegate(this);
        list->ReloadData(0.0f);
    }
    PrepareChallengePage();

    // 3. The skin.
    if (BackgroundData* bg = dataService ? dataService->ShopData().GetCurrentBackgroundData() : nullptr) {
        // A sprite that does not resolve leaves the present one in place. This runs before the
        // special tab is opened, because SelectTab puts checkedBtnSprite on the chosen tab.
        if (eng::Sprite* chosen = PipeManager::ResolveSprite(bg->shopChosenBtn))
            checkedBtnSprite = chosen;
        if (eng::Image* close = closeBtnImage.Get())
            if (eng::Sprite* set = PipeManager::ResolveSprite(bg->setBtn))
                close->SetSprite(set);
    }

    // 4. The special tab.
    OpenSpecialLevelPage();

    // 5. The slide up, beside the screen's own fade.
    eng::Tweens::Kill(FadeInId);
    if (eng::RectTransform* panel = mainPanelRect.Get()) {
        eng::Sequence s = eng::Sequence::Create().SetId(FadeInId).SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
        s.Append(eng::UITweens::OffsetMax(panel, {0, 0}, SlideSeconds));
        eng::Handle<eng::Image> top = topImage;
        s.OnComplete([top] {
            if (eng::Image* t = top.Get())
                t->SetColor(Deep);
        });
    }
    // Only the base animation is awaited; the slide started above runs on by itself.
    co_await FadeUIPanel::OnAnimationIn(token);
}

eng::Task<void> SpecialLevelProgressUIForm::OnAnimationOut(eng::CancellationToken token) {
    // The entry slide is stopped first, or it would pull the same offset upwards during the exit
    // and could still paint the top image when it completed.
    eng::Tweens::Kill(HaloId);
    eng::Tweens::Kill(FadeInId);
    if (eng::Image* top = topImage.Get())
        top->SetColor(Clear);
    if (eng::RectTransform* panel = mainPanelRect.Get()) {
        eng::Tween slide = eng::UITweens::OffsetMax(panel, {0, -OwnHeight()}, SlideSeconds)
                               .SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
        // The wait also ends when the tween is no longer alive. A killed slide never completes,
        // and waiting for completion alone would hold the closing forever. The base exit follows
        // after the slide.
        co_await eng::Scheduler::WaitWhile([slide] { return slide.IsAlive() && !slide.IsComplete(); });
    }
    co_await FadeUIPanel::OnAnimationOut(token);
}

// A press while the screen is not shown is ignored, so it cannot send another screen back.
void SpecialLevelProgressUIForm::OnCloseBtnClicked() {
    if (Vortan::UI::IUIManager* ui = UI(); ui && IsShow())
        ui->Back(false);
}

// ---- The challenge page and the tabs -----------------------------------------------------------

void SpecialLevelProgressUIForm::PrepareChallengePage() {
    if (!dataService)
        return;
    // Below the gate the method fills the hint and returns without making any challenge cells.
    const int count = FinishedBeforeChallenges(dataService->SpecialLevelProgressData());
    if (count < ChallengeGate) {
        if (eng::CanvasGroup* page = challengeLevelHintPage.Get())
            page->Alpha = 1;
        // The fill takes the finished share of the bar's width and keeps its own height: 9 of 36
        // on a bar 720 wide gives 180. The float cast keeps the division from being a whole-number
        // one.
        if (eng::RectTransform* fill = hintSliderFill.Get())
            if (eng::RectTransform* bottom = hintSliderBottom.Get())
                fill->SetSizeDelta({bottom->GetRect().width * static_cast<float>(count) / ChallengeGate, fill->SizeDelta().y});
        if (eng::Text* t = hintText.Get())
            t->SetText(std::to_string(count) + "/" + std::to_string(ChallengeGate));
        if (eng::SceneObject* text = challengeLevelContentText.Get())
            text->SetActive(false);
        if (eng::RectTransform* content = challengeLevelContent.Get())
            content->GetSceneObject()->SetActive(false);
        return;
    }
    if (eng::CanvasGroup* page = challengeLevelHintPage.Get())
        page->Alpha = 0;
    if (eng::SceneObject* text = challengeLevelContentText.Get())
        text->SetActive(true);
    eng::RectTransform* content = challengeLevelContent.Get();
    if (!content)
        return;
    content->GetSceneObject()->SetActive(true);
    const auto& list = dataService->ChallengeLevelProgressData().challengeLevelProgressList;
    // Taking the smaller of the two counts keeps list[k - 1] in range when the progress list is
    // shorter than the constant.
    const int levels = std::min<int>(Data::ChallengeLevelProgressData::ChallengeLevelNum, static_cast<int>(list.size()));
    eng::Handle<SpecialLevelProgressUIForm> self = this;
    // Cells are made the first time the page is open and reused at later openings, when only their
    // pictures are refreshed.
    for (int k = 1; k <= levels; ++k) {
        ChallengeLevelItem* item = static_cast<size_t>(k - 1) < challengeLevelItems.size()
                                       ? challengeLevelItems[static_cast<size_t>(k - 1)].Get()
                                       : nullptr;
        if (!item) {
            eng::SceneObject* cell = GetSceneObject()->GetScene().Instantiate(ChallengeCellTemplate, content->GetSceneObject());
            item = cell ? cell->GetComponent<ChallengeLevelItem>() : nullptr;
            if (!item) {
                eng::Log::Warning("SpecialLevelProgressUIForm: no challenge cell template");
                return;
            }
            // The number and the listener are set once, at creation, so reused cells do not gather
            // listeners. `k` is captured by value and stays this cell's level.
            item->levelId = k;
            if (eng::Button* b = item->playButton.Get())
                b->onClick.AddListener([self, k] {
                    if (SpecialLevelProgressUIForm* me = self.Get())
                        me->PlayChosenChallengeLevel(k);
                });
            challengeLevelItems.emplace_back(item);
        }
        item->SetItemImage(list[static_cast<size_t>(k - 1)]);
    }
}

// Sets both tabs to their full opposite states, so it needs no memory of the tab open before. Each
// tab shows its own gift percentage; without the data service the text reads " 0%".
void SpecialLevelProgressUIForm::SelectTab(bool special) {
    float percent = 0;
    if (dataService)
        percent = special ? dataService->UserData().specialGiftPercentage : dataService->UserData().challengeGiftPercentage;
    if (eng::Text* t = giftProgressText.Get())
        t->SetText(GiftPercentText(percent));
    if (eng::SceneObject* page = specialLevelPage.Get())
        page->SetActive(special);
    if (eng::SceneObject* page = challengeLevelPage.Get())
        page->SetActive(!special);
    if (eng::Image* on = (special ? specialPageBtnImage : challengePageBtnImage).Get())
        on->SetSprite(checkedBtnSprite.Get());
    if (eng::Image* off = (special ? challengePageBtnImage : specialPageBtnImage).Get())
        off->SetSprite(uncheckedBtnSprite.Get());
    eng::Button* chosen = (special ? specialLevelPageBtn : challengeLevelPageBtn).Get();
    eng::Button* other = (special ? challengeLevelPageBtn : specialLevelPageBtn).Get();
    eng::Text* chosenText = (special ? specialPageBtnText : challengePageBtnText).Get();
    eng::Text* otherText = (special ? challengePageBtnText : specialPageBtnText).Get();
    // The chosen tab grows to 1.1 with its text at full alpha, the other goes back to 1.0 and 0.6,
    // all in 0.2 s.
    if (chosen)
        eng::TransformTweens::Scale(chosen->GetTransform(), 1.1f, 0.2f);
    if (other)
        eng::TransformTweens::Scale(other->GetTransform(), 1.0f, 0.2f);
    if (chosenText)
        eng::UITweens::Fade(chosenText, 1.0f, 0.2f);
    if (otherText)
        eng::UITweens::Fade(otherText, 0.6f, 0.2f);
}

void SpecialLevelProgressUIForm::OpenSpecialLevelPage() { SelectTab(true); }

void SpecialLevelProgressUIForm::OpenChallengePage() { SelectTab(false); }

// ---- Choosing a level --------------------------------------------------------------------------

void SpecialLevelProgressUIForm::Replay(bool finished, int level, bool challenge) {
    // Checked before anything else, so no ad is asked for once a level has been entered.
    if (m_Entered)
        return;
    if (!finished) {
        challenge ? EnterChosenChallengeLevel(level) : EnterChosenSpLevel(level);
        return;
    }
    // Unscaled time keeps the guard working while the game's time scale is 0. After a request at
    // 10.0 s, a press at 10.3 s is dropped and one at 10.6 s may ask again.
    const double now = eng::Time::UnscaledTime();
    if (m_AdAskedAt >= 0 && now - m_AdAskedAt < AdPressSeconds)
        return;
    if (adService && adService->IsRewardLoaded()) {
        m_AdAskedAt = now;
        eng::Handle<SpecialLevelProgressUIForm> self = this;
        // The level is entered from the reward callback, not on the press. The callback can come
        // when the screen is gone, hence the handle, and the Enter methods check m_Entered once
        // more.
        adService->ShowRewardAd(
            [self, level, challenge] {
                if (SpecialLevelProgressUIForm* me = self.Get())
                    challenge ? me->EnterChosenChallengeLevel(level) : me->EnterChosenSpLevel(level);
            },
            challenge ? RewardADType::PlayChallengeLevelAgain : RewardADType::PlaySpecialLevelAgain);
        return;
    }
    // No ad is ready: the toast shows the localized text, or the key itself without the service.
    // In the editor the level starts anyway; elsewhere the player stays on the map.
    InLevelToast::Show(localizationService ? localizationService->GetText("hint_noad") : "hint_noad");
    if (eng::Application::IsEditor())
        challenge ? EnterChosenChallengeLevel(level) : EnterChosenSpLevel(level);
}

// Takes just the number from the cell and reads the finished flag from the progress list. A number
// outside 1 to 1400, or past the end of the list, is ignored; level 1 sits at index 0.
void SpecialLevelProgressUIForm::PlayChosenSpLevel(SpecialLevelItem& item) {
    const int level = item.levelId;
    if (!dataService || level < 1 || level > SpecialLevelProgressData::SpecialLevelNum)
        return;
    const auto& list = dataService->SpecialLevelProgressData().specialLevelProgresses;
    if (static_cast<size_t>(level) > list.size())
        return;
    Replay(list[static_cast<size_t>(level - 1)].isFinished, level, false);
}

// The list's own size is the upper bound here.
void SpecialLevelProgressUIForm::PlayChosenChallengeLevel(int level) {
    if (!dataService || level < 1)
        return;
    const auto& list = dataService->ChallengeLevelProgressData().challengeLevelProgressList;
    if (static_cast<size_t>(level) > list.size())
        return;
    Replay(list[static_cast<size_t>(level - 1)].isFinished, level, true);
}

void SpecialLevelProgressUIForm::EnterChosenSpLevel(int level) {
    if (m_Entered || !dataService || !gameService)
        return;
    // Set before the work below, so a second press or a second reward callback stops at the check
    // above.
    m_Entered = true;
    // The save comes before the level number and mode change, so it is made from the state being
    // left. StartLevel is handed only the mode, so the chosen number is already in the user data
    // when it runs.
    gameService->SaveHandler().Save();
    dataService->UserData().specialLevel = level;
    gameService->StartLevel(GameMode::SpecialLevel);
    gameService->SpLevelStatus() = SpecialLevelStatus::Choose;
    if (audioService) {
        audioService->FadeOutAudio(AudioClipEnum::sfx_special_bgm2, 0.04f);
        audioService->FadeOutAudio(AudioClipEnum::sfx_special_bgm1, 0.04f);
    }
    // Closes the screens above the game screen, this one among them.
    if (Vortan::UI::IUIManager* ui = UI())
        ui->CloseUntil(Vortan::UI::PanelType::Of<GameUIForm>(), false);
}

// Same order as for a special level, but it leaves the special level status and the two music
// clips alone.
void SpecialLevelProgressUIForm::EnterChosenChallengeLevel(int level) {
    if (m_Entered || !dataService || !gameService)
        return;
    m_Entered = true;
    gameService->SaveHandler().Save();
    dataService->UserData().challengeLevel = level;
    gameService->StartLevel(GameMode::ChallengeLevel);
    if (Vortan::UI::IUIManager* ui = UI())
        ui->CloseUntil(Vortan::UI::PanelType::Of<GameUIForm>(), false);
}

// ---- The gift ----------------------------------------------------------------------------------

void SpecialLevelProgressUIForm::OnGiftBtnClicked() {
    eng::RectTransform* g = gift.Get();
    if (!g)
        return;
    // Stays off until the next opening turns it on again, so the animation plays once per opening.
    if (eng::Button* b = giftButton.Get())
        b->SetInteractable(false);
    // The last sibling is drawn on top, so the growing gift covers its neighbours.
    g->SetAsLastSibling();
    // The gift as target is what lets OnAnimationIn find and stop this sequence.
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(g));
    s.Append(eng::TransformTweens::LocalMove(g, {0, 0, 0}, 1.0f));
    s.Join(eng::TransformTweens::Scale(g, 1.3f, 1.0f));
    // The first halo present is appended and the next joined to it, so both fade together from 1.0
    // to 1.5 s, after the move. With one halo missing, the other is still appended and does not
    // start along with the move.
    bool first = true;
    for (eng::Image* halo : {giftHalo1.Get(), giftHalo2.Get()})
        if (halo) {
            first ? s.Append(eng::UITweens::Fade(halo, 1.0f, 0.5f)) : s.Join(eng::UITweens::Fade(halo, 1.0f, 0.5f));
            first = false;
        }
}
