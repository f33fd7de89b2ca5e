/*
 * Keeps the screen's size, insets, display size and density in one process-wide State that the
 * setters correct to usable values. SafeArea is worked out from the insets at each call, so it
 * follows a change of resolution. Settings from a file or a string pass through ApplySettingsJson,
 * which replaces the State in one step or not at all.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
struct State {
    int Width = 540, Height = 960;
    float InsetLeft = 0, InsetRight = 0, InsetTop = 0, InsetBottom = 0;
    int DisplayWidth = 540, DisplayHeight = 960;
    float Dpi = 160;
};
State& S() {
    static State s;
    return s;
}
} // namespace

int Screen::Width() { return S().Width; }
int Screen::Height() { return S().Height; }
int Screen::DisplayWidth() { return S().DisplayWidth; }
int Screen::DisplayHeight() { return S().DisplayHeight; }
float Screen::Dpi() { return S().Dpi; }

Rect Screen::SafeArea() {
    const State& s = S();
    // Insets are limited here, not when set, since the size may change later. Left goes first and
    // right gets what remains: on a width of 540, insets of 400 and 300 become 400 and 140, so the
    // width ends at 0 and never below. It also keeps the next clamp's upper bound from being
    // negative.
    float left = std::clamp(s.InsetLeft, 0.0f, static_cast<float>(s.Width));
    float right = std::clamp(s.InsetRight, 0.0f, s.Width - left);
    float bottom = std::clamp(s.InsetBottom, 0.0f, static_cast<float>(s.Height));
    float top = std::clamp(s.InsetTop, 0.0f, s.Height - bottom);
    // The origin is at the bottom, so the bottom inset is the rect's y and the top one only
    // shortens it: 540 x 960 with a top inset of 60 gives (0, 0, 540, 900).
    return Rect(left, bottom, s.Width - left - right, s.Height - bottom - top);
}

void Screen::SetResolution(int width, int height) {
    S().Width = std::max(1, width);
    S().Height = std::max(1, height);
}

void Screen::SetSafeAreaInsets(float left, float right, float top, float bottom) {
    State& s = S();
    s.InsetLeft = std::max(0.0f, left);
    s.InsetRight = std::max(0.0f, right);
    s.InsetTop = std::max(0.0f, top);
    s.InsetBottom = std::max(0.0f, bottom);
}

void Screen::SetDisplaySize(int width, int height) {
    S().DisplayWidth = std::max(1, width);
    S().DisplayHeight = std::max(1, height);
}

// Zero, a negative number or NaN keeps the previous density.
void Screen::SetDpi(float dpi) { S().Dpi = dpi > 0 ? dpi : S().Dpi; }

void Screen::Reset() { S() = State{}; }

bool Screen::ApplySettingsJson(std::string_view json) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Screen settings are not a JSON object");
        return false;
    }
    try {
        // All changes go to this copy, so a failure further down leaves the live screen untouched.
        State s = S();
        s.Width = JsonNumber::Value(doc, "width", s.Width);
        s.Height = JsonNumber::Value(doc, "height", s.Height);
        if (s.Width <= 0 || s.Height <= 0) {
            Log::Error("Screen settings give a size that is not positive");
            return false;
        }
        if (doc.contains("safeArea")) {
            const auto& a = doc.at("safeArea");
            if (!a.is_object()) {
                Log::Error("Screen settings: \"safeArea\" is not an object");
                return false;
            }
            // A given safeArea replaces all four insets: {"top": 60} sets the others to 0. Without
            // the object they stay as they were.
            s.InsetLeft = std::max(0.0f, JsonNumber::Value(a, "left", 0.0f));
            s.InsetRight = std::max(0.0f, JsonNumber::Value(a, "right", 0.0f));
            s.InsetTop = std::max(0.0f, JsonNumber::Value(a, "top", 0.0f));
            s.InsetBottom = std::max(0.0f, JsonNumber::Value(a, "bottom", 0.0f));
        }
        // The fallback is the width just read, so {"width": 1080} alone also makes the display
        // 1080 wide.
        s.DisplayWidth = std::max(1, JsonNumber::Value(doc, "displayWidth", s.Width));
        s.DisplayHeight = std::max(1, JsonNumber::Value(doc, "displayHeight", s.Height));
        s.Dpi = JsonNumber::Value(doc, "dpi", s.Dpi);
        // The same rule as SetDpi: a screen has some positive density.
        if (!(s.Dpi > 0)) {
            Log::Error("Screen settings give a dpi that is not positive");
            return false;
        }
        S() = s;
    } catch (const JsonRangeError& e) {
        Log::Error(std::string("Screen settings: ") + e.what());
        return false;
    }
    return true;
}

bool Screen::LoadSettingsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Screen settings file not found: " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ApplySettingsJson(text.str());
}

} // namespace eng
