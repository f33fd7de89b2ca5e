#pragma once
// The game's helpers over the screen manager: the full-screen background layer behind every
// screen and its skin change, a delayed action that can hold the touch block until it runs, a
// touch lock held while a named tween plays, and the "TopLayer" canvas. Static; the background
// image belongs to the scene, reached by handle.
#include <functional>
#include <string>

#include "engine/core/Vector2.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

class BackgroundData;
namespace eng {
class Image;
class RectTransform;
class Transform;
} // namespace eng

class UIManagerExtension {
public:
    // Builds the background layer: the custom canvas "Bg" (order 0) moved to the "BG" sorting
    // layer, with one image laid out by FullScreenBackground. Called once, after start-up has
    // registered every service.
    static void InitBgLayer(Vortan::UI::IUIManager* ui);
    // Shows a background skin: the picture, the game screen's re-skin (skipped, and logged, while
    // the game screen is not loaded) and the skin's vertical offset.
    static void ChangeBackground(Vortan::UI::IUIManager* ui, const BackgroundData& data);
    // The "TopLayer" canvas (order 800) above the screens, made on first use.
    static eng::Transform* TopLayer(Vortan::UI::IUIManager* ui);
    // Runs `callback` after `time` seconds of game time. With `blockRaycast`, one count of the
    // static manager's lock is held from now until just after the callback, and given back
    // also when the delay is killed or the callback throws.
    static void DelayToDo(Vortan::UI::IUIManager* ui, float time, std::function<void()> callback, bool blockRaycast);
    // Holds one count of `ui`'s lock from now until a frame (the next at the earliest) finds no
    // tween with `id`, paused or not. Runs on its own.
    static void LockWhileAnim(Vortan::UI::IUIManager* ui, std::string id);
    // The same on the static manager (the board's calls).
    static void LockWhileAnim(std::string id);

    // The background rect's size when it was laid out, in canvas units.
    static eng::Vector2 ScreenSize();
    static void SetScreenSize(eng::Vector2 size);
    static eng::Image* Background();
    // True when the wide-screen layout is in use, so a skin may move the picture up or down.
    static bool CanOffset();

    // Fits a 9:16 picture to `rect`'s current size: as wide as the screen with a tenth of it
    // below the bottom edge when the screen is wider than 9:16, else as high as the screen and
    // centred. A rect of zero width or height is left as it is.
    static void FullScreenBackground(eng::RectTransform* rect);

    // The static manager's input-lock count, 0 without one (tests of the callers).
    static int LockCount();
    // Forgets the background layer (tests).
    static void ResetForTests();

private:
    static void UpdateBgOffset(float customOffset);
};
