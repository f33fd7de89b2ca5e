#pragma once
// One run of one colour in a tube (colour ids from 1; count 0 marks an empty slot of a
// slot-per-run level).
struct WaterData {
    int type = 0;
    int count = 0;
};
