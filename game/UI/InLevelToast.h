#pragma once
// The toast line the in-level screens show ("hint_noad", "nocoins" ...): one text at a time, a
// new one replacing the shown one. The game screen installs the sink that draws it; until then
// (and in tests that listen themselves) the text is logged. Static.
#include <functional>
#include <string>

class InLevelToast {
public:
    using Sink = std::function<void(const std::string&)>;
    static void Show(const std::string& text);
    // The drawing sink; an empty one logs only.
    static Sink& Current();
};
