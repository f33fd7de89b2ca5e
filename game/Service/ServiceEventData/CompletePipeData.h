#pragma once
// Sent when a tube completes (and by the board for tubes already complete at set-up); every
// enabled tube and the board listen.
namespace ServiceEventData {

struct CompletePipeData {
    int pipeID = 0;
    int colorID = 0;
    // The covers this completion removes disappear with their animation (false at set-up).
    bool clothAnim = false;
};

} // namespace ServiceEventData
