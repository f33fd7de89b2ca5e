#pragma once
// Small helpers over records.
#include <vector>

class DataUtils {
public:
    // A copy that shares no object with the list it was made from (the step counter copies
    // tube lists with it). The records are plain values, so a copy of the list is deep.
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return std::vector<T>(list);
    }
};
