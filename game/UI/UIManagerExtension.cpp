/*
 * Keeps one background image and its layout figures in a single static state, and adds input locks
 * that end by themselves. InitBgLayer stores the image and has FullScreenBackground measure it;
 * that measurement decides whether a later ChangeBackground may shift the picture vertically. The
 * two lock helpers work differently: DelayToDo counts on the static manager and releases through a
 * shared flag, while LockWhileAnim runs a coroutine whose scope object holds the lock.
 */
#include "game/UI/UIManagerExtension.h"

#include <exception>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Data/BackgroundData.h"
#include "game/Manager/PipeManager.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

using Vortan::UI::IUIManager;
using Vortan::UI::UIManager;

namespace {

// screenSize and canOffset are written together by FullScreenBackground, and UpdateBgOffset relies
// on both describing the same layout.
struct BgState {
    eng::Handle<eng::Image> background;
    eng::Vector2 screenSize{0, 0};
    bool canOffset = false;
};

BgState& State() {
    static BgState state;
    return state;
}

// The id is taken by value because the coroutine outlives the call that started it. The manager is
// a plain pointer and must live until the tween is gone.
eng::Task<void> HoldWhileTweening(IUIManager* ui, std::string id) {
    Vortan::UI::InputLockScope lock(ui);
    // Waiting a frame before the first check lets the caller start the tween after asking for the
    // lock.
    co_await eng::Scheduler::NextFrame();
    while (eng::Tweens::IsTweening(id))
        co_await eng::Scheduler::NextFrame();
}

} // namespace

void UIManagerExtension::InitBgLayer(IUIManager* ui) {
    if (!ui)
        return;
    eng::Canvas* canvas = ui->GetCustomLayerCanvas("Bg", 0, "UI");
    if (!canvas)
        return;
    canvas->SortingLayerName = "BG";
    auto* image = canvas->GetSceneObject()->AddComponent<eng::Image>();
    State().background = image;
    FullScreenBackground(image->GetRectTransform());
}

void UIManagerExtension::FullScreenBackground(eng::RectTransform* rect) {
    if (!rect)
        return;
    // The size has to be read before the anchors and offsets change, since those alter the rect
    // itself.
    const eng::Rect r = rect->GetRect();
    const float w = r.width, h = r.height;
    if (w <= 0 || h <= 0) {
        eng::Log::Warning("UIManagerExtension: the background rect has no size yet; its layout is left as it is");
        return;
    }
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    State().screenSize = {w, h};
    // 0.5625 is 9 / 16. At 1440 x 1920 the ratio is 0.75, so H = 2560: the top offset is 2560 -
    // 1920 - 256 = 384 and the bottom one -256, giving a height of 1920 + 384 + 256 = 2560.
    if (w / h > 0.5625f) {
        const float H = w / 9 * 16;
        rect->SetOffsetMax({1, H - h - 0.1f * H});
        rect->SetOffsetMin({1, -0.1f * H});
        State().canOffset = true;
    } else {
        // At 1080 x 2400, e = (1350 - 1080) / 2 = 135, so the picture reaches 135 past the left
        // edge and 136 past the right. At exactly 9:16 e is 0.
        const float e = (h / 16 * 9 - w) / 2;
        rect->SetOffsetMin({-e, 0});
        rect->SetOffsetMax({e + 1, 1});
        State().canOffset = false;
    }
}

// The wide layout's formula with c in place of 0.1. The height stays H while the picture moves
// down by H * c: c = 0 puts its bottom on the screen's bottom edge, and 0.1 gives the initial
// layout again.
void UIManagerExtension::UpdateBgOffset(float c) {
    if (!State().canOffset)
        return;
    eng::Image* image = State().background.Get();
    if (!image)
        return;
    eng::RectTransform* rect = image->GetRectTransform();
    const float H = State().screenSize.x / 9 * 16;
    const float h = State().screenSize.y;
    rect->SetOffsetMax({1, H - h - H * c});
    rect->SetOffsetMin({1, -H * c});
}

void UIManagerExtension::ChangeBackground(IUIManager* ui, const BackgroundData& data) {
    if (eng::Image* image = State().background.Get())
        image->SetSprite(PipeManager::ResolveSprite(data.sprite));
    GameUIForm* game = ui ? ui->GetUI<GameUIForm>() : nullptr;
    if (game)
        game->SetUISkins(data);
    else
        eng::Log::Warning("UIManagerExtension: ChangeBackground before the game screen is loaded; its buttons keep their skin");
    UpdateBgOffset(data.CustomOffsetY);
}

eng::Transform* UIManagerExtension::TopLayer(IUIManager* ui) {
    eng::Canvas* canvas = ui ? ui->GetCustomLayerCanvas("TopLayer", 800, "UI") : nullptr;
    return canvas ? canvas->GetTransform() : nullptr;
}

void UIManagerExtension::DelayToDo(IUIManager*, float time, std::function<void()> callback, bool blockRaycast) {
    // One release however the sequence ends: completed, killed, or with a callback that threw.
    auto held = std::make_shared<bool>(blockRaycast);
    if (blockRaycast)
        UIManager::LockInput(true);
    // The copies of this lambda share one flag, so whichever of completion, kill or a throwing
    // callback comes first gives the lock back, and the later ones find it cleared.
    auto release = [held] {
        if (*held) {
            *held = false;
            UIManager::LockInput(false);
        }
    };
    eng::Sequence::Create()
        .InsertCallback(time,
                        [callback = std::move(callback), release] {
                            // The exception is reported to the scheduler instead of passing
                            // through the sequence that runs the callback.
                            try {
                                if (callback)
                                    callback();
                            } catch (...) {
                                release();
                                if (eng::Scheduler* scheduler = eng::Scheduler::CurrentOrNull())
                                    scheduler->ReportUnhandledException(std::current_exception(), "DelayToDo");
                            }
                        })
        .OnComplete(release)
        .OnKill(release);
}

void UIManagerExtension::LockWhileAnim(IUIManager* ui, std::string id) {
    if (!ui)
        return;
    eng::Scheduler::Current().Start(HoldWhileTweening(ui, std::move(id)));
}

void UIManagerExtension::LockWhileAnim(std::string id) { LockWhileAnim(UIManager::I(), std::move(id)); }

eng::Vector2 UIManagerExtension::ScreenSize() { return State().screenSize; }
void UIManagerExtension::SetScreenSize(eng::Vector2 size) { State().screenSize = size; }
eng::Image* UIManagerExtension::Background() { return State().background.Get(); }
bool UIManagerExtension::CanOffset() { return State().canOffset; }

// Reports 0 also when the static instance is not a UIManager, as the cast then gives null.
int UIManagerExtension::LockCount() {
    auto* manager = dynamic_cast<UIManager*>(UIManager::Instance());
    return manager ? manager->LockCount() : 0;
}

// Drops the handle and the measurements; the image stays in its scene.
void UIManagerExtension::ResetForTests() { State() = BgState{}; }
