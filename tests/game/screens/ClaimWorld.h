#pragma once
// The reward claim over the game screen: ScreenWorld with the real shop screen, and a recording
// sound stand-in put on the claim when it opens. Times are read off the claim's own reward
// sequence, so they count from the start of its entry.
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
    ClaimSounds Sounds;
    ClaimRewardUIForm* Claim = nullptr;
    eng::SceneObject* Loose = nullptr;

    explicit ClaimWorld(eng::Vector2 screen = {1080, 1920}, float safeTop = 0, float safeBottom = 0)
        : ScreenWorld(screen, 12, nullptr, safeTop, safeBottom) {
        ShopUIForm::RegisterTemplate();
        // Cells that belong to no shop, as a claim opened without one sees them.
        Loose = Engine->GetScene().CreateObject<eng::RectTransform>("LooseCells");
        Loose->SetActive(false);
    }

    ShopData& Shop() { return Data->ShopData(); }

    // A shop showing its lists, each with the catalogue's current item selected.
    ShopUIForm* OpenShop() {
        UI()->ShowUI<ShopUIForm>();
        Engine->RunFor(0.4f);
        return UI()->GetUI<ShopUIForm>();
    }
    static ItemBase* CellOf(ShopSVCtrl* list, int id) {
        return id >= 0 && id < static_cast<int>(list->Items.size()) ? list->Items[static_cast<size_t>(id)].Get() : nullptr;
    }
    // A cell outside any list, of a skin (`skin` true) or a background.
    ShopItem* LooseCell(bool skin, int id) {
        eng::SceneObject* o = Engine->GetScene().Instantiate(skin ? PipeItem::Template : BackgroundItem::Template, Loose);
        auto* item = o->GetComponent<ShopItem>();
        item->ItemData = skin ? static_cast<ItemData*>(Shop().GetPipeSkinData(id)) : Shop().GetBackgroundData(id);
        item->Init();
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
};
