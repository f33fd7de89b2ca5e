// At 1080 x 1920: the shop and the palette screen from the open call to their first built frame
// (one engine step and the UI draw list), a frame with the shop open while a list glides (the
// shipped skin list, and the same list grown to 100 cells), and a frame of the bonus
// announcement's entry. Closing and re-arming happen outside the timing.
#include <benchmark/benchmark.h>

#include "engine/input/PointerEventData.h"
#include "game/ScrollView/PipeSkinsSVCtrl.h"
#include "game/ScrollView/ShopItem.h"
#include "game/UI/ShopScrollView.h"
#include "game/UI/UIForms/BonusLevelHintUIForm.h"
#include "game/UI/UIForms/PaletteColorUIForm.h"
#include "game/UI/UIForms/ShopUIForm.h"
#include "tests/bench/support/DrawnFrame.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

using benchsupport::DrawnFrame;

void Close(ScreenWorld& world) {
    world.UI()->Back(false);
    world.Engine->RunFor(0.4f);
}

void ShopOpenToFirstFrame(benchmark::State& state) {
    ScreenWorld world{{1080, 1920}};
    DrawnFrame draw;
    world.Form->OnMoreCoinClick();  // the first opening builds the template
    world.Engine->RunFor(0.4f);
    Close(world);
    for (auto _ : state) {
        world.Form->OnMoreCoinClick();
        draw.Draw(*world.Engine);
        state.PauseTiming();
        world.Engine->RunFor(0.4f);
        Close(world);
        state.ResumeTiming();
    }
}
BENCHMARK(ShopOpenToFirstFrame)->Unit(benchmark::kMicrosecond);

void PaletteOpenToFirstFrame(benchmark::State& state) {
    ScreenWorld world{{1080, 1920}};
    DrawnFrame draw;
    auto open = [&] { world.UI()->ShowUI<PaletteColorUIForm>([](PaletteColorUIForm* f) { f->paletteId = 1; }); };
    open();
    world.Engine->RunFor(0.4f);
    Close(world);
    for (auto _ : state) {
        open();
        draw.Draw(*world.Engine);
        state.PauseTiming();
        world.Engine->RunFor(0.4f);
        Close(world);
        state.ResumeTiming();
    }
}
BENCHMARK(PaletteOpenToFirstFrame)->Unit(benchmark::kMicrosecond);

// The skin list grown to `cells` cells: copies of the catalogue's skins on its first page.
void GrowTo(ScreenWorld& world, PipeSkinsSVCtrl& list, size_t cells) {
    eng::Scene& scene = list.GetSceneObject()->GetScene();
    eng::RectTransform* page = list.contents[0].Get();
    for (size_t i = list.Items.size(); i < cells && page; ++i) {
        eng::SceneObject* object = scene.Instantiate(list.itemTemplate, page->GetSceneObject());
        auto* cell = object ? object->GetComponent<ShopItem>() : nullptr;
        if (!cell)
            return;
        cell->ItemData = world.Data->ShopData().GetPipeSkinData(static_cast<int>(i % ShopData::PipeSkinCount));
        cell->Init();
        list.AddItem(cell);
    }
}

// Argument: the list's cells, 0 for the shipped list as it is.
void ShopFrameWhileAListGlides(benchmark::State& state) {
    ScreenWorld world{{1080, 1920}};
    DrawnFrame draw;
    world.Form->OnMoreCoinClick();
    world.Engine->RunFor(0.4f);
    PipeSkinsSVCtrl* list = world.UI()->GetUI<ShopUIForm>()->PipeSkinsCtrl.Get();
    if (state.range(0) > 0)
        GrowTo(world, *list, static_cast<size_t>(state.range(0)));
    state.counters["cells"] = static_cast<double>(list->Items.size());
    ShopScrollView* pager = list->shopScrollView.Get();
    eng::PointerEventData e;
    for (auto _ : state) {
        if (!pager->IsGliding()) {
            state.PauseTiming();
            e.delta = {0, 120};
            pager->OnBeginDrag(e);
            pager->OnDrag(e);
            pager->OnEndDrag(e);
            state.ResumeTiming();
        }
        draw.Draw(*world.Engine);
    }
}
BENCHMARK(ShopFrameWhileAListGlides)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void BonusAnnouncementEntryFrame(benchmark::State& state) {
    ScreenWorld world{{1080, 1920}};
    BonusLevelHintUIForm::RegisterTemplate();
    DrawnFrame draw;
    float shown = 0;
    world.UI()->ShowUI<BonusLevelHintUIForm>();
    for (auto _ : state) {
        if (shown > 2.0f) {
            state.PauseTiming();
            Close(world);
            world.UI()->ShowUI<BonusLevelHintUIForm>();
            shown = 0;
            state.ResumeTiming();
        }
        draw.Draw(*world.Engine);
        shown += 1.0f / 60.0f;
    }
}
BENCHMARK(BonusAnnouncementEntryFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
