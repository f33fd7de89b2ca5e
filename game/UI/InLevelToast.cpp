/*
 * Sends each text to the sink if one is set, otherwise to the toast system.
 */
#include "game/UI/InLevelToast.h"

#include "game/PopMsg/PopMsgSystem.h"

InLevelToast::Sink& InLevelToast::Current() {
    static Sink sink;
    return sink;
}

void InLevelToast::Show(const std::string& text) {
    if (Sink& sink = Current())
        sink(text);
    else
        PopMsgSystem::I().Show(text);
}
