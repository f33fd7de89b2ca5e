/*
 * Expands one position into its successors in two passes: the first measures the tubes, the second
 * tests source and target pairs against those figures and pours on a copy.
 */
#include "game/AStar/Zembra/GameHelper.h"

namespace AStar::Zembra {

std::vector<GameState> GameHelper::AvavilablePour(const GameState& curState) {
    std::vector<GameState> next;
    AvavilablePour(curState, next);
    return next;
}

void GameHelper::AvavilablePour(const GameState& curState, std::vector<GameState>& next) {
    const int tubes = curState.PipeNums();
    // Each tube read once: how full it is, its top colour and the length of its top run.
    int filled[GameState::MaxPipes];
    int top[GameState::MaxPipes];
    int run[GameState::MaxPipes];
    for (int t = 0; t < tubes; ++t) {
        const int first = t * GameState::perNum;
        int f = 0;
        while (f < GameState::perNum && curState.Slot(first + f) != 0)
            ++f;
        filled[t] = f;
        top[t] = f > 0 ? curState.Slot(first + f - 1) : 0;
        int n = 0;
        while (n < f && curState.Slot(first + f - 1 - n) == top[t])
            ++n;
        run[t] = n;
    }
    for (int i = 0; i < tubes; ++i) {
        const int n = run[i];
        if (n == 0 || n == GameState::perNum)
            continue;
        for (int j = 0; j < tubes; ++j) {
            // The whole run must fit: a run of 2 is refused by 2,2,2,0 even though the colour
            // matches. An empty target has top 0 and takes any colour.
            if (i == j || GameState::perNum - filled[j] < n || (top[j] != 0 && top[j] != top[i]))
                continue;
            // The copy is poured in place at the back of the vector. curState must not be an
            // element of `next`, because growth would move it.
            next.push_back(curState);
            next.back().DoPour(i, filled[i], j, filled[j], n);
        }
    }
}

} // namespace AStar::Zembra
