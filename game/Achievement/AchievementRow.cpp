#include "game/Achievement/AchievementRow.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Achievement/AchieveCollect.h"
#include "game/Achievement/AchieveSetList_SO.h"
#include "game/Achievement/AchieveSprites.h"
#include "game/Data/ShopData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/AchievementUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr float RowWidth = 960;
constexpr eng::Color Soft{1, 1, 1, 0.75f};

eng::RectTransform* Rect(eng::Component* c) { return dynamic_cast<eng::RectTransform*>(c->GetTransform()); }

// A row: icon at the left, name, condition and bar in the middle, reward and collect at the right.
Achievement* BuildRow(eng::Scene& scene, eng::SceneObject* parent) {
    eng::Image* back = Panel(scene, parent, "Achievement", {0.5f, 1}, {0, 0}, {RowWidth, Achievement::Height - 16},
                             {0.24f, 0.31f, 0.64f, 1});
    eng::SceneObject* r = back->GetSceneObject();
    auto* row = r->AddComponent<Achievement>();
    row->achieveBackground = back;
    eng::Image* glow = Picture(scene, r, "Glow", AchieveSprites::Atlas, "row_glow", {0.5f, 0.5f}, {0, 0}, {RowWidth - 20, Achievement::Height - 36});
    glow->Type = eng::ImageType::Sliced;
    glow->RaycastTarget = false;
    row->glow = glow;
    row->achieveIcon = Picture(scene, r, "Icon", AchieveSprites::Atlas, "icon_levels", {0, 0.5f}, {100, 10}, {128, 128});
    row->achieveIcon->RaycastTarget = false;
    row->achieveDark = Picture(scene, row->achieveIcon->GetSceneObject(), "Dark", AchieveSprites::Atlas, "icon_levels", {0.5f, 0.5f}, {0, 0}, {128, 128}, {0.05f, 0.08f, 0.2f, 0.55f});
    row->achieveDark->RaycastTarget = false;
    eng::Image* badge = Picture(scene, r, "FinishCount", "", "badge_count", {0, 0.5f}, {150, 60}, {60, 60});
    badge->RaycastTarget = false;
    row->achieveFinishCountBackground = badge->GetSceneObject();
    row->achieveFinishCountText = Label(scene, badge->GetSceneObject(), "Text", "0", {0.5f, 0.5f}, {0, 2}, {60, 50}, 30);
    LocalizedText* name = Localized(scene, r, "Name", "", {0, 0.5f}, {420, 60}, {400, 60}, 42, Gold);
    name->GetComponent<eng::Text>()->Alignment = eng::TextAnchor::MiddleLeft;
    row->achieveName = name;
    LocalizedText* request = Localized(scene, r, "Request", "", {0, 0.5f}, {420, 4}, {400, 56}, 32, eng::Color::White());
    request->GetComponent<eng::Text>()->Alignment = eng::TextAnchor::MiddleLeft;
    row->achieveRequest = request;
    eng::Image* bar = Picture(scene, r, "ProgressSliderBottom", "Bg_UISkins_SA", "img_sliderFrame_0", {0, 0.5f}, {420, -56}, {400, 36});
    bar->Type = eng::ImageType::Sliced;
    bar->RaycastTarget = false;
    row->progressSliderBottom = bar->GetSceneObject();
    row->barWidth = 392;
    eng::Image* fill = Picture(scene, bar->GetSceneObject(), "Fill", "Bg_UISkins_SA", "img_progressFill_0", {0, 0.5f}, {4, 0}, {392, 28});
    fill->Type = eng::ImageType::Sliced;
    fill->RaycastTarget = false;
    Rect(fill)->SetPivot({0, 0.5f});
    row->progressFillImage = fill;
    // Over the bar, beside it in the row (the fill under it changes its width); shown with it.
    row->achieveProgress = Label(scene, r, "Progress", "0 / 1", {0, 0.5f}, {420, -56}, {380, 36}, 26);
    row->completeTime = Label(scene, r, "CompleteTime", "", {0, 0.5f}, {420, -56}, {400, 36}, 26, Soft);
    row->completeTime->Alignment = eng::TextAnchor::MiddleLeft;
    Picture(scene, r, "RewardIcon", "Common", "coin", {1, 0.5f}, {-230, 50}, {56, 56})->RaycastTarget = false;
    row->rewardAmount = Label(scene, r, "RewardAmount", "+0", {1, 0.5f}, {-140, 50}, {120, 50}, 38, Gold);
    eng::Image* collect = Picture(scene, r, "Collect", "", "button_green", {1, 0.5f}, {-150, -40}, {230, 90});
    Localized(scene, collect->GetSceneObject(), "Text", "collect", {0.5f, 0.5f}, {0, 4}, {200, 70}, 34);
    row->collectBtn = MakeButton(collect->GetSceneObject());
    return row;
}

AchieveSetTitle* BuildTitle(eng::Scene& scene, eng::SceneObject* parent) {
    eng::Image* back = Panel(scene, parent, "AchieveSetTitle", {0.5f, 1}, {0, 0}, {RowWidth, AchieveSetTitle::Height - 16},
                             {0.33f, 0.42f, 0.85f, 1});
    eng::SceneObject* t = back->GetSceneObject();
    auto* title = t->AddComponent<AchieveSetTitle>();
    title->achieveSetIcon = Picture(scene, t, "Icon", AchieveSprites::Atlas, "set_levels", {0, 0.5f}, {80, 0}, {96, 96});
    title->achieveSetIcon->RaycastTarget = false;
    LocalizedText* text = Localized(scene, t, "Title", "", {0, 0.5f}, {400, 0}, {520, 80}, 46);
    text->GetComponent<eng::Text>()->Alignment = eng::TextAnchor::MiddleLeft;
    title->achieveSetTitle = text;
    eng::Image* dot = Picture(scene, t, "RedDot", "", "badge_count", {1, 0.5f}, {-170, 0}, {64, 64});
    dot->RaycastTarget = false;
    title->redDot = dot->GetSceneObject();
    title->achieveFinishCount = Label(scene, dot->GetSceneObject(), "Count", "0", {0.5f, 0.5f}, {0, 2}, {64, 50}, 32);
    eng::Image* arrow = Picture(scene, t, "Arrow", "", "icon_back", {1, 0.5f}, {-70, 0}, {60, 60});
    arrow->RaycastTarget = false;
    arrow->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    title->arrow = arrow->GetTransform();
    title->button = MakeButton(t);
    return title;
}

// Rows and titles are made from stored templates, so they wake once built.
constexpr const char* RowTemplate = "Prefab/AchievementRow";
constexpr const char* TitleTemplate = "Prefab/AchieveSetTitle";

void RegisterTemplates() {
    auto& registry = eng::TemplateRegistry::Instance();
    if (!registry.Has(RowTemplate))
        registry.Register(RowTemplate, [](eng::Scene& scene, eng::SceneObject* parent) {
            return BuildRow(scene, parent)->GetSceneObject();
        });
    if (!registry.Has(TitleTemplate))
        registry.Register(TitleTemplate, [](eng::Scene& scene, eng::SceneObject* parent) {
            return BuildTitle(scene, parent)->GetSceneObject();
        });
}

} // namespace

// ---- row ----------------------------------------------------------------------------------------

void Achievement::Awake() {
    eng::Handle<Achievement> self(this);
    if (eng::Button* b = collectBtn.Get()) {
        b->onClick.AddListener([self] {
            if (Achievement* row = self.Get())
                row->CollectReward();
        });
        b->GetSceneObject()->SetActive(false);
    }
}

void Achievement::UpdateAchievement() {
    AchievementData* a = achievementData;
    if (!a)
        return;
    const bool waits = a->WaitsToBeCollected();
    if (eng::Image* g = glow.Get())
        g->GetSceneObject()->SetActive(waits);
    eng::Sprite* iconSprite = AchieveSprites::Get(a->achieveIcon);
    if (eng::Image* icon = achieveIcon.Get(); icon && iconSprite)
        icon->SetSprite(iconSprite);
    // The dark cover takes the icon's own shape, so a round icon darkens round.
    if (eng::Image* dark = achieveDark.Get()) {
        if (iconSprite)
            dark->SetSprite(iconSprite);
        dark->GetSceneObject()->SetActive(a->finishCount <= 0 && !a->isFinished);
    }
    const bool counted = a->achieveRefreshType == AchieveRefreshType::Daily ||
                         a->achieveRefreshType == AchieveRefreshType::Repeatable;
    if (eng::SceneObject* badge = achieveFinishCountBackground.Get())
        badge->SetActive(counted && a->finishCount > 0);
    if (eng::Text* t = achieveFinishCountText.Get())
        t->SetText(std::to_string(a->finishCount));
    if (LocalizedText* n = achieveName.Get()) {
        n->SetKey(a->achieveName);
        eng::Vector3 p = n->GetTransform()->LocalPosition();
        n->GetTransform()->SetLocalPosition({p.x, a->isCollected ? 30.0f : 60.0f, p.z});
    }
    if (eng::Text* t = rewardAmount.Get())
        t->SetText("+" + std::to_string(a->achieveReward.rewardAmount));
    if (LocalizedText* r = achieveRequest.Get()) {
        r->SetKey(a->achieveRequest.requestDescription, {std::to_string(a->achieveRequest.requestAmount)});
        eng::Vector3 p = r->GetTransform()->LocalPosition();
        r->GetTransform()->SetLocalPosition({p.x, a->isCollected ? -46.0f : 4.0f, p.z});
    }
    if (eng::Text* t = achieveProgress.Get())
        t->SetText(std::to_string(a->achieveRequest.finishAmount) + " / " + std::to_string(a->achieveRequest.requestAmount));
    IDataService* data = FindMainService<IDataService>();
    if (eng::Image* fill = progressFillImage.Get()) {
        if (BackgroundData* bg = data ? data->ShopData().GetCurrentBackgroundData() : nullptr)
            if (eng::Sprite* s = PipeManager::ResolveSprite(bg->progressFill))
                fill->SetSprite(s);
        const int target = std::max(1, a->achieveRequest.requestAmount);
        const float part = std::min(1.0f, static_cast<float>(a->achieveRequest.finishAmount) / static_cast<float>(target));
        fill->GetSceneObject()->SetActive(part > 0);
        Rect(fill)->SetSizeDelta({std::max(28.0f, barWidth * part), Rect(fill)->SizeDelta().y});
    }
    const bool bar = !(a->isCollected && a->achieveRefreshType != AchieveRefreshType::Repeatable);
    if (eng::SceneObject* b = progressSliderBottom.Get())
        b->SetActive(bar);
    if (eng::Text* t = achieveProgress.Get())
        t->GetSceneObject()->SetActive(bar);
    if (eng::Button* c = collectBtn.Get())
        c->GetSceneObject()->SetActive(waits);
    if (eng::Text* t = completeTime.Get()) {
        t->SetText(a->finishDate);
        t->GetSceneObject()->SetActive(!bar && !a->finishDate.empty());
    }
}

void Achievement::CollectReward() {
    AchievementData* a = achievementData;
    if (!a || !a->WaitsToBeCollected())
        return;
    IAchievementService* service = FindMainService<IAchievementService>();
    const int coins = AchieveCollect::Collect(*a);
    if (coins > 0 && form) {
        form->StartCoinCollectSq(coins, collectBtn.Get() ? collectBtn->GetTransform() : GetTransform());
        form->StartMedalCollectSq(a->achieveRarity, achieveIcon.Get() ? achieveIcon->GetTransform() : GetTransform());
        if (service)
            service->UpdateAchieveProgress(AchieveRequestType::CoinsAcquire, coins);
    }
    V::RedDot::RedDotSystem::I().NotifyAll(RedDotType::Achievement);
    if (form)
        form->UpdateAllAchieveUI();
    if (service)
        service->UpdateAllAchieveSaveData();
}

// ---- title --------------------------------------------------------------------------------------

int AchieveSetTitle::GetFinishAchieveNum() const {
    int n = 0;
    for (const auto& h : rows)
        if (Achievement* r = h.Get(); r && r->achievementData && r->achievementData->WaitsToBeCollected())
            ++n;
    return n;
}

void AchieveSetTitle::UpdateRedDot() {
    const int n = GetFinishAchieveNum();
    if (eng::SceneObject* dot = redDot.Get())
        dot->SetActive(n > 0);
    if (eng::Text* t = achieveFinishCount.Get())
        t->SetText(std::to_string(n));
}

void AchieveSetTitle::SetContentStatus(bool status) {
    open = status;
    for (const auto& h : rows)
        if (Achievement* r = h.Get())
            r->GetSceneObject()->SetActive(status);
    if (eng::Transform* a = arrow.Get())
        a->SetLocalEulerAngles({0, 0, status ? 270.0f : 90.0f});
}

// ---- view ---------------------------------------------------------------------------------------

void AchieveSetViewControl::InitAchieveSet(std::vector<AchieveSet>& sets) {
    eng::RectTransform* content = rectTransform.Get();
    if (!content)
        return;
    eng::Scene& scene = GetSceneObject()->GetScene();
    RegisterTemplates();
    IAudioService* audio = FindMainService<IAudioService>();
    for (size_t i = 0; i < sets.size(); ++i) {
        AchieveSet& set = sets[i];
        eng::SceneObject* titleObject = scene.Instantiate(TitleTemplate, content->GetSceneObject());
        AchieveSetTitle* title = titleObject ? titleObject->GetComponent<AchieveSetTitle>() : nullptr;
        if (!title)
            continue;
        title->setID = static_cast<int>(i);
        if (LocalizedText* t = title->achieveSetTitle.Get())
            t->SetKey(set.setTitle);
        if (eng::Image* icon = title->achieveSetIcon.Get())
            if (eng::Sprite* s = AchieveSprites::Get(set.setIcon))
                icon->SetSprite(s);
        for (AchievementData& a : set.achieveDataList) {
            eng::SceneObject* rowObject = scene.Instantiate(RowTemplate, content->GetSceneObject());
            Achievement* row = rowObject ? rowObject->GetComponent<Achievement>() : nullptr;
            if (!row)
                continue;
            row->achievementData = &a;
            row->form = form;
            row->UpdateAchievement();
            title->rows.emplace_back(row);
        }
        title->SetContentStatus(false);
        eng::Handle<AchieveSetTitle> t(title);
        eng::Handle<AchieveSetViewControl> self(this);
        if (eng::Button* b = title->button.Get())
            b->onClick.AddListener([t, self, audio] {
                AchieveSetTitle* tt = t.Get();
                AchieveSetViewControl* view = self.Get();
                if (!tt || !view)
                    return;
                tt->SetContentStatus(!tt->open);
                view->Layout();
                if (audio)
                    audio->PlaySE(AudioClipEnum::sfx_button_click_4);
            });
        achieveSetTitles.emplace_back(title);
    }
    Layout();
}

void AchieveSetViewControl::Layout() {
    eng::RectTransform* content = rectTransform.Get();
    if (!content)
        return;
    float y = 0;
    for (const auto& h : achieveSetTitles) {
        AchieveSetTitle* title = h.Get();
        if (!title)
            continue;
        Rect(title)->SetAnchoredPosition({0, -y - AchieveSetTitle::Height / 2});
        y += AchieveSetTitle::Height;
        if (!title->open)
            continue;
        for (const auto& r : title->rows)
            if (Achievement* row = r.Get()) {
                Rect(row)->SetAnchoredPosition({0, -y - Achievement::Height / 2});
                y += Achievement::Height;
            }
    }
    content->SetSizeDelta({content->SizeDelta().x, y + 40});
}

void AchieveSetViewControl::UpdateAllContents() {
    AchieveSetTitle* first = nullptr;
    for (const auto& h : achieveSetTitles) {
        AchieveSetTitle* title = h.Get();
        if (!title)
            continue;
        for (const auto& r : title->rows)
            if (Achievement* row = r.Get())
                row->UpdateAchievement();
        title->UpdateRedDot();
        if (title->GetFinishAchieveNum() > 0) {
            title->SetContentStatus(true);
            if (!first)
                first = title;
        }
        // Rows waiting to be collected come first, in list order.
        std::stable_partition(title->rows.begin(), title->rows.end(), [](const eng::Handle<Achievement>& r) {
            Achievement* row = r.Get();
            return row && row->achievementData && row->achievementData->WaitsToBeCollected();
        });
    }
    Layout();
    if (first && rectTransform.Get()) {
        achieveViewAnim.Kill(false);
        const float y = -Rect(first)->AnchoredPosition().y - AchieveSetTitle::Height / 2;
        eng::RectTransform* content = rectTransform.Get();
        achieveViewAnim = eng::UITweens::AnchorPosY(content, y, animDuration).SetEase(eng::Ease::OutExpo);
    }
}
