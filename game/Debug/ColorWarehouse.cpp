/*
 * Shuffles the whole bag once in the constructor; drawing afterwards only moves an index along the
 * finished order.
 */
#include "game/Debug/ColorWarehouse.h"

#include "engine/core/Assert.h"

ColorWarehouse::ColorWarehouse(const std::vector<int>& inputColorList, eng::Random& random) {
    // One entry per unit: {2, 1} gives 0, 0, 1, so plentiful colours are drawn more often.
    std::vector<int> pool;
    for (size_t k = 0; k < inputColorList.size(); ++k)
        for (int n = 0; n < inputColorList[k]; ++n)
            pool.push_back(static_cast<int>(k));
    // Matches no colour index, so the first draw is never repeated.
    int previous = -1;
    while (!pool.empty()) {
        int size = static_cast<int>(pool.size());
        int at = random.Range(0, size);
        // Ten more tries at most; the tenth stands whatever it is.
        for (int tries = 0; tries < 10 && pool[static_cast<size_t>(at)] == previous; ++tries)
            at = random.Range(0, size);
        previous = pool[static_cast<size_t>(at)];
        colorList.push_back(previous);
        pool.erase(pool.begin() + at);
    }
}

int ColorWarehouse::GetRandomColor() {
    ENG_ASSERT(!isEmpty(), "GetRandomColor() on an empty colour bag");
    return colorList[m_Next++] + 1;
}
