#pragma once
// Pointer, touch and key state for one frame, as the game reads it (static, one per process).
// Backends and tests write through the Feed* calls at any time; the frame driver calls BeginFrame
// at the start of the input phase, which applies what was fed since the last frame, so "down this
// frame" lasts exactly one frame and then reads as held.
//
// Positions are screen pixels with the origin at the bottom-left corner and y growing upwards
// (a backend whose window has y downwards flips it: y = height - 1 - windowY).
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace eng {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int MouseButtonCount = 3;

    // ---- feed side (backend, scripted tests) ----
    // button 0 is the primary (left mouse or first finger), 1 right, 2 middle.
    static void FeedPointerDown(Vector2 pixel, int button = 0);
    static void FeedPointerMove(Vector2 pixel);
    static void FeedPointerUp(Vector2 pixel, int button = 0);
    // Extra fingers beyond the primary pointer (the window synthesises the primary pointer from
    // the first finger, so these only add to touchCount and GetTouch).
    static void FeedTouchDown(int fingerId, Vector2 pixel);
    static void FeedTouchMove(int fingerId, Vector2 pixel);
    static void FeedTouchUp(int fingerId, Vector2 pixel);
    static void FeedKeyDown(KeyCode key);
    static void FeedKeyUp(KeyCode key);
    // UTF-8 text typed this frame (text input events; not key presses).
    static void FeedText(const std::string& utf8);
    static void FeedScroll(Vector2 delta);

    // Frame driver only: ends the last frame's edges and applies the events fed since.
    static void BeginFrame();
    // Forgets everything (a new engine, a new test).
    static void Reset();

    // ---- read side ----
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pointer position in pixels (z = 0).
    static Vector3 MousePosition();
    static Vector2 MousePosition2D();
    // Movement of the pointer since the last frame, in pixels.
    static Vector2 MouseDelta();
    static Vector2 MouseScrollDelta();
    static bool MousePresent() { return true; }

    // Number of contacts on the screen: a held primary pointer is one touch.
    static int TouchCount();
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    // Text typed this frame, UTF-8.
    static const std::string& InputString();
};

} // namespace eng
