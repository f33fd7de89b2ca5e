#pragma once
// The base of every catalogue item: its global id and whether the player owns it.
#include <nlohmann/json.hpp>

class ItemData {
public:
    virtual ~ItemData() = default;
    int id = 0;
    bool unlocked = false;
};
