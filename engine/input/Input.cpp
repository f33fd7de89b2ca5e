/*
 * Queues raw pointer, touch, key, text and scroll events and turns them once per frame into state
 * the game can poll. The Feed calls only append to a pending list; BeginFrame clears the last
 * frame's edges and replays that list in arrival order, and the getters read what it left. They
 * share one static state object with no lock, so they must not run on several threads at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace eng {

namespace {

enum class EventKind { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Text, Scroll };

// Scroll events carry their delta in position, not a place on the screen; key and text events
// leave it at its default.
struct FedEvent {
    EventKind kind;
    Vector2 position;
    int code = 0; // button, finger id or key
    std::string text;
};

struct FingerState {
    int fingerId = 0;
    Vector2 position;
    Vector2 lastPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    std::vector<FedEvent> pending;

    // held is a level that lasts from press to release, while down and up are edges that
    // BeginFrame clears. A tap whose press and release arrive in one batch leaves down and up both
    // true with held false.
    bool held[Input::MouseButtonCount] = {};
    bool down[Input::MouseButtonCount] = {};
    bool up[Input::MouseButtonCount] = {};
    Vector2 position;
    Vector2 lastFramePosition;
    Vector2 scroll;
    // Ended also stands for no press at all, so an idle pointer does not age into Stationary.
    TouchPhase primaryPhase = TouchPhase::Ended;

    std::vector<FingerState> fingers; // extra fingers, including those that ended this frame

    std::set<int> keysHeld, keysDown, keysUp;
    std::string text;
};

InputState& State() {
    static InputState state;
    return state;
}

bool ValidButton(int button) { return button >= 0 && button < Input::MouseButtonCount; }

// The result points into the vector, so it is good only until a finger is added or erased. A
// finger that ended this frame is still found.
FingerState* FindFinger(int id) {
    for (auto& f : State().fingers)
        if (f.fingerId == id)
            return &f;
    return nullptr;
}

} // namespace

void Input::FeedPointerDown(Vector2 pixel, int button) { State().pending.push_back({EventKind::PointerDown, pixel, button, {}}); }
void Input::FeedPointerMove(Vector2 pixel) { State().pending.push_back({EventKind::PointerMove, pixel, 0, {}}); }
void Input::FeedPointerUp(Vector2 pixel, int button) { State().pending.push_back({EventKind::PointerUp, pixel, button, {}}); }
void Input::FeedTouchDown(int fingerId, Vector2 pixel) { State().pending.push_back({EventKind::TouchDown, pixel, fingerId, {}}); }
void Input::FeedTouchMove(int fingerId, Vector2 pixel) { State().pending.push_back({EventKind::TouchMove, pixel, fingerId, {}}); }
void Input::FeedTouchUp(int fingerId, Vector2 pixel) { State().pending.push_back({EventKind::TouchUp, pixel, fingerId, {}}); }
void Input::FeedKeyDown(KeyCode key) { State().pending.push_back({EventKind::KeyDown, {}, static_cast<int>(key), {}}); }
void Input::FeedKeyUp(KeyCode key) { State().pending.push_back({EventKind::KeyUp, {}, static_cast<int>(key), {}}); }
void Input::FeedText(const std::string& utf8) { State().pending.push_back({EventKind::Text, {}, 0, utf8}); }
void Input::FeedScroll(Vector2 delta) { State().pending.push_back({EventKind::Scroll, delta, 0, {}}); }

// The order matters: clear the old edges, age the touch phases, then apply the queue. Ageing after
// the queue would turn a fresh Began into Stationary before the game saw it.
void Input::BeginFrame() {
    InputState& s = State();
    for (int b = 0; b < MouseButtonCount; ++b)
        s.down[b] = s.up[b] = false;
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    s.scroll = {};
    // Saved before the queue runs, so MouseDelta spans all moves of the frame: from (10,10)
    // through (14,10) to (20,10) it gives (10,0).
    s.lastFramePosition = s.position;
    // Fingers that lifted last frame are gone now; the rest are stationary until they move.
    std::erase_if(s.fingers, [](const FingerState& f) { return f.phase == TouchPhase::Ended; });
    for (auto& f : s.fingers) {
        f.phase = TouchPhase::Stationary;
        f.lastPosition = f.position;
    }
    if (s.primaryPhase != TouchPhase::Ended)
        s.primaryPhase = TouchPhase::Stationary;

    // Take the queue first: a handler may feed more while we apply (those wait a frame).
    std::vector<FedEvent> events;
    events.swap(s.pending);
    for (const FedEvent& e : events) {
        switch (e.kind) {
        case EventKind::PointerDown:
            s.position = e.position;
            // A repeated down for a held button still moves the pointer but makes no second edge.
            if (ValidButton(e.code) && !s.held[e.code]) {
                s.held[e.code] = true;
                s.down[e.code] = true;
                if (e.code == 0)
                    s.primaryPhase = TouchPhase::Began;
            }
            break;
        case EventKind::PointerMove:
            // Compared before the position is overwritten below. Only Stationary becomes Moved, so
            // a press that is dragged within its first frame still reads Began.
            if (s.held[0] && s.primaryPhase == TouchPhase::Stationary && !(e.position == s.position))
                s.primaryPhase = TouchPhase::Moved;
            s.position = e.position;
            break;
        case EventKind::PointerUp:
            s.position = e.position;
            if (ValidButton(e.code) && s.held[e.code]) {
                s.held[e.code] = false;
                s.up[e.code] = true;
                if (e.code == 0)
                    s.primaryPhase = TouchPhase::Ended;
            }
            break;
        case EventKind::TouchDown:
            if (!FindFinger(e.code))
                s.fingers.push_back({e.code, e.position, e.position, TouchPhase::Began});
            break;
        case EventKind::TouchMove:
            if (FingerState* f = FindFinger(e.code)) {
                f->position = e.position;
                if (f->phase == TouchPhase::Stationary)
                    f->phase = TouchPhase::Moved;
            }
            break;
        case EventKind::TouchUp:
            if (FingerState* f = FindFinger(e.code)) {
                f->position = e.position;
                f->phase = TouchPhase::Ended;
            }
            break;
        case EventKind::KeyDown:
            // insert reports whether the key was new, so a repeated down for a held key does not
            // raise GetKeyDown again.
            if (s.keysHeld.insert(e.code).second)
                s.keysDown.insert(e.code);
            break;
        case EventKind::KeyUp:
            if (s.keysHeld.erase(e.code))
                s.keysUp.insert(e.code);
            break;
        case EventKind::Text:
            s.text += e.text;
            break;
        case EventKind::Scroll:
            s.scroll += e.position;
            break;
        }
    }
}

void Input::Reset() { State() = InputState{}; }

bool Input::GetMouseButton(int button) { return ValidButton(button) && State().held[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().down[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().up[button]; }
Vector3 Input::MousePosition() { return {State().position.x, State().position.y, 0.0f}; }
Vector2 Input::MousePosition2D() { return State().position; }
Vector2 Input::MouseDelta() { return State().position - State().lastFramePosition; }
Vector2 Input::MouseScrollDelta() { return State().scroll; }

int Input::TouchCount() {
    const InputState& s = State();
    int count = s.held[0] ? 1 : 0;
    for (const auto& f : s.fingers)
        if (f.phase != TouchPhase::Ended)
            ++count;
    return count;
}

// The held primary pointer takes index 0 and shifts the extra fingers up by one. With fingers 7
// and 9 down, GetTouch(1) is finger 9, or finger 7 while the primary is held. Ended fingers are
// skipped just as TouchCount skips them, so valid indexes run from 0 to TouchCount() - 1.
Touch Input::GetTouch(int index) {
    const InputState& s = State();
    int i = 0;
    if (s.held[0]) {
        if (index == 0)
            return {0, s.position, s.position - s.lastFramePosition, s.primaryPhase};
        ++i;
    }
    for (const auto& f : s.fingers) {
        if (f.phase == TouchPhase::Ended)
            continue;
        if (i == index)
            return {f.fingerId, f.position, f.position - f.lastPosition, f.phase};
        ++i;
    }
    // Out of range gives a default Touch whose phase reads Began, so check the index against
    // TouchCount first.
    return {};
}

bool Input::GetKey(KeyCode key) { return State().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return State().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return State().keysUp.count(static_cast<int>(key)) > 0; }
bool Input::AnyKey() { return !State().keysHeld.empty() || State().held[0] || State().held[1] || State().held[2]; }
bool Input::AnyKeyDown() { return !State().keysDown.empty() || State().down[0] || State().down[1] || State().down[2]; }
// A reference to live state: the next BeginFrame clears it, so copy the text to keep it longer.
const std::string& Input::InputString() { return State().text; }

} // namespace eng
