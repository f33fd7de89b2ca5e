#pragma once
// The one entry point of toasts: PopMsgSystem::I().Show(text) with a text already localised.
// One view and no queue: a new message replaces the one on screen and restarts the timing.
// Created on first use and kept for the process; the view lives on the screen manager's layer
// canvas "PopMsgLayer" and is made again if it has been destroyed.
#include <string>

#include "engine/core/Handle.h"
#include "game/PopMsg/PopMsg.h"

namespace Zembra::PopMsg {

class PopMsgSystem {
public:
    static constexpr int LayerSortOrder = 1000;

    static PopMsgSystem& I();
    // The live toast view, created on the layer canvas when there is none; null without a UI root.
    PopMsg* GetPopMsg();
    void Show(const std::string& text);

private:
    PopMsgSystem() = default;
    eng::Handle<PopMsg> popMsg;
};

} // namespace Zembra::PopMsg

using Zembra::PopMsg::PopMsgSystem;
