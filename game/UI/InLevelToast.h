#pragma once
// The toast the in-level screens show ("hint_noad", "nocoins" ...): the toast system's, unless
// a test listens in its place. Static.
#include <functional>
#include <string>

class InLevelToast {
public:
    using Sink = std::function<void(const std::string&)>;
    static void Show(const std::string& text);
    // A listener in place of the toast system; empty by default.
    static Sink& Current();
};
