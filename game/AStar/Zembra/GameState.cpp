#include "game/AStar/Zembra/GameState.h"

#include <algorithm>
#include <iostream>

#include "engine/core/Assert.h"
#include "game/AStar/Main/SlotHash.h"

namespace AStar::Zembra {

void GameState::SetWater(int index, const std::vector<int>& waterState) {
    for (int k = 0; k < perNum; ++k)
        state[static_cast<size_t>(index * perNum + k)] = k < static_cast<int>(waterState.size()) ? waterState[static_cast<size_t>(k)] : 0;
}

int GameState::TopIndex(int t) const {
    for (int k = perNum - 1; k >= 0; --k)
        if (state[static_cast<size_t>(t * perNum + k)] != 0)
            return k;
    return -1;
}

int GameState::EmptyNum(int t) const {
    return perNum - 1 - TopIndex(t);
}

int GameState::TopNum(int t) const {
    int top = TopIndex(t);
    if (top < 0)
        return 0;
    int colour = state[static_cast<size_t>(t * perNum + top)];
    int n = 0;
    for (int k = top; k >= 0 && state[static_cast<size_t>(t * perNum + k)] == colour; --k)
        ++n;
    return n;
}

bool GameState::IsTopSame(int i, int j) const {
    int ti = TopIndex(i);
    int tj = TopIndex(j);
    if (ti < 0 || tj < 0)
        return true;
    return state[static_cast<size_t>(i * perNum + ti)] == state[static_cast<size_t>(j * perNum + tj)];
}

int GameState::WaterColor(int t, int k) const {
    t = std::min(t, PipeNums() - 1);
    k = std::min(k, perNum - 1);
    return state[static_cast<size_t>(t * perNum + k)];
}

void GameState::DoPour(int from, int to, int num) {
    int f = TopIndex(from);
    int d = TopIndex(to) + 1;
    ENG_ASSERT(num <= f + 1 && d + num <= perNum, "DoPour() moves more units than the tubes allow");
    for (int k = 0; k < num; ++k)
        std::swap(state[static_cast<size_t>(from * perNum + f - k)], state[static_cast<size_t>(to * perNum + d + k)]);
}

bool GameState::IsFinished() const {
    for (int t = 0; t < PipeNums(); ++t) {
        int first = state[static_cast<size_t>(t * perNum)];
        for (int k = 1; k < perNum; ++k)
            if (state[static_cast<size_t>(t * perNum + k)] != first)
                return false;
    }
    return true;
}

void GameState::SwapPipe(int i, int j) {
    for (int k = 0; k < perNum; ++k)
        std::swap(state[static_cast<size_t>(i * perNum + k)], state[static_cast<size_t>(j * perNum + k)]);
}

std::string GameState::ToString() const {
    std::string text;
    for (int t = 0; t < PipeNums(); ++t) {
        for (int k = 0; k < perNum; ++k) {
            if (k > 0)
                text += ',';
            text += std::to_string(state[static_cast<size_t>(t * perNum + k)]);
        }
        text += ';';
    }
    return text;
}

std::string GameState::LogText() const {
    std::string text = "{";
    for (size_t i = 0; i < state.size(); ++i) {
        if (i % perNum == 0)
            text += "{";
        text += std::to_string(state[i]) + ",";
        if (i % perNum == perNum - 1)
            text += "}, ";
    }
    return text + "}";
}

void GameState::LogState() const {
    std::cout << LogText() << std::endl;
}

size_t GameState::Hash() const { return Main::SlotHash(state); }

} // namespace AStar::Zembra
