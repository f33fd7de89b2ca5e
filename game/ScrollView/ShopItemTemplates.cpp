// The item cells of the shop lists: a deep blue card with the item's picture at the sprite's
// own size (a skin's tube on a lighter frame, a background's cover), the gold frame of the
// item in use and a lock while the player does not own it. The whole card takes touches.
#include "game/ScrollView/ShopItemTemplates.h"

#include <type_traits>

#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/ScrollView/BackgroundItem.h"
#include "game/ScrollView/PipeItem.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr const char* Art = "RewardUI_SA";

template <class TItem>
eng::SceneObject* Cell(eng::Scene& scene, eng::SceneObject* parent, const char* name, eng::Vector2 size) {
    eng::SceneObject* root = Box(scene, parent, name, {0.5f, 0.5f}, {0, 0}, size);
    auto* item = root->AddComponent<TItem>();
    eng::Image* card = Picture(scene, root, "Card", Art, "item_card", {0.5f, 0.5f}, {0, 0}, size);
    if constexpr (std::is_same_v<TItem, PipeItem>) {
        eng::Image* frame = Picture(scene, root, "Background", Art, "pt_frame_light", {0.5f, 0.5f}, {0, 0},
                                    {size.x - 60, size.y - 50}, {1, 1, 1, 0.2f});
        item->Background = frame->GetSceneObject();
    }
    eng::Image* icon = Picture(scene, root, "Icon", "", "", {0.5f, 0.5f}, {0, 0}, {size.x - 40, size.y - 40});
    icon->PreserveAspect = true;
    item->Image = icon;
    eng::Image* chosen = Picture(scene, root, "Chosen", Art, "item_chosen", {0.5f, 0.5f}, {0, 0}, {size.x + 20, size.y + 20});
    chosen->GetSceneObject()->SetActive(false);
    item->Selected = chosen->GetSceneObject();
    eng::Image* lock = Picture(scene, root, "Lock", Art, "lock", {0.5f, 0.5f}, {0, -30}, {100, 117});
    lock->GetSceneObject()->SetActive(false);
    item->Locked = lock->GetSceneObject();
    card->RaycastTarget = true;
    item->Button = MakeButton(card->GetSceneObject());
    return root;
}

} // namespace

void ShopItemTemplates::EnsureRegistered() {
    auto& registry = eng::TemplateRegistry::Instance();
    if (!registry.Has(PipeItem::Template))
        registry.Register(PipeItem::Template, [](eng::Scene& scene, eng::SceneObject* parent) {
            return Cell<PipeItem>(scene, parent, "PipeItem", {280, 400});
        });
    if (!registry.Has(BackgroundItem::Template))
        registry.Register(BackgroundItem::Template, [](eng::Scene& scene, eng::SceneObject* parent) {
            return Cell<BackgroundItem>(scene, parent, "BackgroundItem", {280, 380});
        });
}
