// The item cells of the shop lists: a deep blue card with the item's picture (a skin's glass
// with a little liquid in it), the gold frame of
// the equipped item and a lock while the player does not own it. The whole card takes touches.
#include "game/ScrollView/ShopItemTemplates.h"

#include <type_traits>

#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/ImageMesh.h"
#include "game/ScrollView/BackgroundItem.h"
#include "game/ScrollView/PipeItem.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr const char* Art = "RewardUI_SA";

template <class TItem>
eng::SceneObject* Cell(eng::Scene& scene, eng::SceneObject* parent, const char* name, eng::Vector2 iconSize) {
    eng::SceneObject* root = Box(scene, parent, name, {0.5f, 0.5f}, {0, 0}, {300, 360});
    auto* item = root->AddComponent<TItem>();
    eng::Image* card = Picture(scene, root, "Card", Art, "item_card", {0.5f, 0.5f}, {0, 0}, {300, 360});
    if constexpr (std::is_same_v<TItem, PipeItem>) {
        // Two bands of liquid behind the glass: the lower one over the upper one's foot.
        auto band = [&](const char* bandName, eng::Color colour, float fill) {
            eng::Image* liquid = Picture(scene, root, bandName, "", "", {0.5f, 0.5f}, {0, 0}, iconSize, colour);
            liquid->PreserveAspect = true;
            liquid->Type = eng::ImageType::Filled;
            liquid->Method = eng::FillMethod::Vertical;
            liquid->FillOrigin = static_cast<int>(eng::OriginVertical::Bottom);
            liquid->SetFillAmount(fill);
            return liquid;
        };
        item->liquidHigh = band("LiquidHigh", {0.31f, 0.83f, 1.0f, 1}, 0.62f);
        item->liquidLow = band("LiquidLow", {1.0f, 0.42f, 0.62f, 1}, 0.34f);
    }
    eng::Image* icon = Picture(scene, root, "Icon", "", "", {0.5f, 0.5f}, {0, 0}, iconSize);
    icon->PreserveAspect = true;
    item->Image = icon;
    eng::Image* chosen = Picture(scene, root, "Chosen", Art, "item_chosen", {0.5f, 0.5f}, {0, 0}, {320, 380});
    chosen->GetSceneObject()->SetActive(false);
    item->Selected = chosen->GetSceneObject();
    eng::Image* lock = Picture(scene, root, "Lock", Art, "lock", {0.5f, 0.5f}, {0, -40}, {110, 129});
    lock->GetSceneObject()->SetActive(false);
    item->Locked = lock->GetSceneObject();
    item->Button = MakeButton(card->GetSceneObject());
    return root;
}

} // namespace

void ShopItemTemplates::EnsureRegistered() {
    auto& registry = eng::TemplateRegistry::Instance();
    if (!registry.Has(PipeItem::Template))
        registry.Register(PipeItem::Template, [](eng::Scene& scene, eng::SceneObject* parent) {
            return Cell<PipeItem>(scene, parent, "PipeItem", {112, 300});
        });
    if (!registry.Has(BackgroundItem::Template))
        registry.Register(BackgroundItem::Template, [](eng::Scene& scene, eng::SceneObject* parent) {
            return Cell<BackgroundItem>(scene, parent, "BackgroundItem", {250, 310});
        });
}
