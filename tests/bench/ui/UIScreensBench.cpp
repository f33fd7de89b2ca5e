// One frame of the game with three stacked screens of 300 elements each over the game screen,
// on the game as its binary starts it: the frame's update (screens, board, tasks, tweens) and the
// UI draw list built from the scene.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"
#include "tests/support/RealGame.h"

namespace {

template <int N>
class BusyUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    void OnESCClick() override {}
};

// 300 elements: a grid of 240 pictures (panels, coins, round buttons) and 60 number labels.
template <int N>
void RegisterBusy() {
    eng::TemplateRegistry::Instance().Register(
        "UI/BusyUIForm<" + std::to_string(N) + ">", [](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("BusyUIForm", parent);
            root->AddComponent<eng::Canvas>();
            root->AddComponent<eng::CanvasGroup>();
            const char* sprites[] = {"panel", "coin", "button_round"};
            for (int i = 0; i < 300; ++i) {
                eng::SceneObject* o = scene.CreateObject<eng::RectTransform>("E", root);
                auto* r = static_cast<eng::RectTransform*>(o->GetTransform());
                r->SetAnchorMin({0, 0});
                r->SetAnchorMax({0, 0});
                r->SetSizeDelta({60, 60});
                r->SetAnchoredPosition({40.0f + (i % 15) * 68.0f + N * 6.0f, 80.0f + (i / 15) * 88.0f});
                if (i % 5 == 4) {
                    auto* t = o->AddComponent<eng::Text>();
                    t->SetText(std::to_string(i * 25));
                    t->FontSize = 28;
                } else {
                    auto* image = o->AddComponent<eng::Image>();
                    image->SetSprite(PipeManager::ResolveSprite({"Common", sprites[i % 3]}));
                }
            }
            root->AddComponent<BusyUIForm<N>>();
            return root;
        });
}

void BM_FrameWithThreeScreensOverTheBoard(benchmark::State& state) {
    realgame::RealGame game({1080, 1920}, {{"Level", 12}});
    if (!game.StartAndAgree()) {
        state.SkipWithError("the game did not start");
        return;
    }
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    RegisterBusy<1>();
    RegisterBusy<2>();
    RegisterBusy<3>();
    Vortan::UI::IUIManager* ui = game.UI();
    ui->ShowUI<BusyUIForm<1>>();
    ui->ShowUI<BusyUIForm<2>>();
    ui->ShowUI<BusyUIForm<3>>();
    game.Engine->RunFrames(30);
    eng::UIRenderer renderer;
    eng::DrawList list;
    for (auto _ : state) {
        game.Engine->Step(1.0f / 60.0f);
        list.Clear(); // as the app's draw hook does, keeping the buffers
        renderer.Build(game.Engine->GetScene(), list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["screens"] = static_cast<double>(dynamic_cast<Vortan::UI::UIManager*>(ui)->Stack().size());
}
BENCHMARK(BM_FrameWithThreeScreensOverTheBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
