#pragma once
// The reward claim over the game screen: ScreenWorld with the shop's item cells, a small shop
// screen built here (its two lists, one cell per item of the catalogue, each list selecting the
// current item), and a recording sound stand-in put on the claim when it opens. Times are read
// off the claim's own reward sequence, so they count from the start of its entry.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/TemplateRegistry.h"
#include "game/ScrollView/BackgroundItem.h"
#include "game/ScrollView/PipeItem.h"
#include "game/ScrollView/ShopItemTemplates.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IAudioService.h"
#include "game/UI/UIForms/ClaimRewardUIForm.h"
#include "game/UI/UIForms/ShopUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "tests/game/screens/ScreenWorld.h"

struct PlayedAt {
    AudioClipEnum Clip;
    float At;
};

class ClaimSounds : public Vortan::VFramework::AbstractService, public IAudioService {
public:
    std::vector<PlayedAt> Played;
    std::function<float()> Now = [] { return 0.0f; };
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    void PlaySE(AudioClipEnum clip, float, float) override { Played.push_back({clip, Now()}); }
    void PlayLoopSE(AudioClipEnum) override {}
    void PlaySEAndFadeIn(AudioClipEnum, float, float) override {}
    void PlaySEAndFadeOut(AudioClipEnum, float, float, float) override {}
    void FadeOutAudio(AudioClipEnum, float) override {}
};

struct ClaimWorld : ScreenWorld {
    static constexpr const char* ShopTemplate = "UI/ShopUIForm";
    ClaimSounds Sounds;
    ClaimRewardUIForm* Claim = nullptr;
    eng::SceneObject* Loose = nullptr;

    explicit ClaimWorld(eng::Vector2 screen = {1080, 1920}) : ScreenWorld(screen) {
        ClaimRewardUIForm::RegisterTemplate();
        ShopItemTemplates::EnsureRegistered();
        eng::TemplateRegistry::Instance().Register(ShopTemplate, [this](eng::Scene& scene, eng::SceneObject* parent) {
            return BuildShop(scene, parent);
        });
        // Cells that belong to no shop, as a claim opened without one sees them.
        Loose = Engine->GetScene().CreateObject<eng::RectTransform>("LooseCells");
        Loose->SetActive(false);
    }
    ~ClaimWorld() { eng::TemplateRegistry::Instance().Unregister(ShopTemplate); }

    ShopData& Shop() { return Data->ShopData(); }

    // A shop showing its lists, each with the catalogue's current item selected.
    ShopUIForm* OpenShop() {
        UI()->ShowUI<ShopUIForm>();
        Engine->RunFor(0.4f);
        ShopUIForm* shop = UI()->GetUI<ShopUIForm>();
        if (shop) {
            shop->PipeSkinsCtrl->ScrollTo(Shop().CurrentPipeSkinID());
            shop->BackgroundsCtrl->ScrollTo(Shop().CurrentBackgroundID());
        }
        return shop;
    }
    static ItemBase* CellOf(ShopSVCtrl* list, int id) {
        for (const auto& h : list->Items)
            if (ItemBase* item = h.Get(); item && item->ItemData && item->ItemData->id == id)
                return item;
        return nullptr;
    }
    // A cell outside any list, of a skin (`skin` true) or a background.
    ShopItem* LooseCell(bool skin, int id) {
        eng::SceneObject* o = Engine->GetScene().Instantiate(skin ? PipeItem::Template : BackgroundItem::Template, Loose);
        auto* item = o->GetComponent<ShopItem>();
        item->SetData(skin ? static_cast<ItemData*>(Shop().GetPipeSkinData(id)) : Shop().GetBackgroundData(id));
        return item;
    }

    // Opens the claim for `cell` and runs until its reward sequence exists.
    ClaimRewardUIForm* OpenClaim(ItemBase* cell) {
        UI()->ShowUI<ClaimRewardUIForm>([this, cell](ClaimRewardUIForm* form) {
            form->Data = cell;
            form->audioService = &Sounds;
        });
        Engine->RunUntil([this] {
            Claim = UI()->GetUI<ClaimRewardUIForm>();
            return Claim && Claim->rewardSq.IsAlive();
        }, 60, 0.01f);
        if (Claim)
            Sounds.Now = [c = Claim] { return c->rewardSq.Elapsed(); };
        return Claim;
    }
    // Runs until the reward sequence has played `seconds`.
    bool At(float seconds) {
        return Engine->RunUntil([this, seconds] { return Claim->rewardSq.Elapsed() >= seconds - 1e-4f; }, 400, 0.01f);
    }
    float RewardY() { return Claim->Reward->LocalPosition().y; }
    float TurnY() { return Claim->Reward->LocalEulerAngles().y; }
    float ClaimScale() { return Claim->ClaimBtn->GetTransform()->LocalScale().x; }
    float HaloAlpha() { return Claim->Halo->GetSceneObject()->GetComponent<eng::CanvasGroup>()->Alpha; }
    bool ItemShown() { return Claim->Item && Claim->Item->GetSceneObject()->ActiveSelf(); }

private:
    eng::SceneObject* BuildShop(eng::Scene& scene, eng::SceneObject* parent) {
        using namespace TemplateKit;
        eng::SceneObject* root = ScreenRoot(scene, parent, "ShopUIForm");
        auto* form = root->AddComponent<ShopUIForm>();
        auto list = [&](const char* name, float y, int count, bool skins) {
            eng::SceneObject* holder = Box(scene, root, name, {0.5f, 0.5f}, {0, y}, {1080, 400});
            auto* ctrl = holder->AddComponent<ShopSVCtrl>();
            for (int i = 0; i < count; ++i) {
                eng::SceneObject* o = scene.Instantiate(skins ? PipeItem::Template : BackgroundItem::Template, holder);
                auto* item = o->GetComponent<ShopItem>();
                RectOf(o)->SetAnchoredPosition({-450.0f + 100.0f * static_cast<float>(i), 0});
                RectOf(o)->SetLocalScale({0.3f, 0.3f, 1});
                item->SetData(skins ? static_cast<ItemData*>(Shop().GetPipeSkinData(i)) : Shop().GetBackgroundData(i));
                ctrl->AddItem(item);
            }
            return ctrl;
        };
        form->PipeSkinsCtrl = list("PipeSkinsCtrl", 300, ShopData::PipeSkinCount + ShopData::SpPipeSkinCount, true);
        form->BackgroundsCtrl = list("BackgroundsCtrl", -300, ShopData::BackgroundCount + ShopData::SpBackgroundCount, false);
        return root;
    }
};
