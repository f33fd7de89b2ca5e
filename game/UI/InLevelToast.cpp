#include "game/UI/InLevelToast.h"

#include "engine/core/Log.h"

InLevelToast::Sink& InLevelToast::Current() {
    static Sink sink;
    return sink;
}

void InLevelToast::Show(const std::string& text) {
    eng::Log::Info("Toast: " + text);
    if (Sink& sink = Current())
        sink(text);
}
