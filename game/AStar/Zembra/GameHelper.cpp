#include "game/AStar/Zembra/GameHelper.h"

#include <algorithm>

namespace AStar::Zembra {

std::vector<GameState> GameHelper::AvavilablePour(const GameState& curState) {
    std::vector<GameState> next;
    const int tubes = curState.PipeNums();
    for (int i = 0; i < tubes; ++i) {
        if (curState.EmptyNum(i) == GameState::perNum)
            continue;
        const int n = curState.TopNum(i);
        if (n == GameState::perNum)
            continue;
        for (int j = 0; j < tubes; ++j) {
            if (i == j || !curState.IsTopSame(i, j) || curState.EmptyNum(j) < n)
                continue;
            GameState s = curState.Copy();
            s.DoPour(i, j, n);
            // Two single-run pours into different empty tubes can give one position.
            if (std::find(next.begin(), next.end(), s) == next.end())
                next.push_back(std::move(s));
        }
    }
    return next;
}

} // namespace AStar::Zembra
