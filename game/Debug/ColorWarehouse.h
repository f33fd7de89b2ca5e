#pragma once
// A bag of colours for special and bonus levels: every unit of every colour, drawn in a random
// order that avoids the same colour twice running where ten redraws can. Made and used up by one
// special-level draw.
#include <cstddef>
#include <vector>

#include "engine/core/Random.h"

class ColorWarehouse {
public:
    // inputColorList[k] is the number of units of colour id k + 1.
    ColorWarehouse(const std::vector<int>& inputColorList, eng::Random& random);

    // The next colour id (index + 1); call only while the bag is not empty.
    int GetRandomColor();
    bool isEmpty() const { return m_Next >= colorList.size(); }

    // Colour indexes (id - 1) in drawn order.
    std::vector<int> colorList;

private:
    size_t m_Next = 0;
};
