#pragma once
// The states of a tube on the board.
enum class PipeStatusEnum : int {
    Normal = 0,    // at rest
    Selected = 1,  // lifted, waiting for a target
    Preparing = 2, // flying and tilting towards a target before liquid flows
    Receiving = 3, // one or more tubes are pouring into it
    Pouring = 4,   // liquid is leaving it
    Returning = 5, // transfer done, flying back
    Completed = 6, // one colour to the brim
};
