/*
 * Stores the tubes in a fixed byte array and finds fill levels by scanning for the highest filled
 * slot. The scans, the pours and the word-wise hash and comparison rest on two conditions: filled
 * slots have no gap below them, and slots beyond the last tube remain 0. Colour matching is left
 * to the caller of the pour.
 */
#include "game/AStar/Zembra/GameState.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "engine/core/Assert.h"

namespace AStar::Zembra {

namespace {

// Bytes of slots a position of that many tubes covers, rounded up to whole words.
size_t Words(int pipes) { return (static_cast<size_t>(pipes) * GameState::perNum + 7) / 8; }

} // namespace

GameState::GameState(int pipeNums) : pipes(pipeNums) {
    ENG_ASSERT(pipeNums >= 0 && pipeNums <= MaxPipes, "GameState() holds at most MaxPipes tubes");
}

std::vector<int> GameState::State() const {
    return std::vector<int>(state.begin(), state.begin() + pipes * perNum);
}

// Overwrites all four slots and ignores further entries. Gaps are not closed, so the caller must
// pass the filled entries first.
void GameState::SetWater(int index, const std::vector<int>& waterState) {
    ENG_ASSERT(index >= 0 && index < pipes, "SetWater() on a tube the state does not have");
    for (int k = 0; k < perNum; ++k) {
        const int v = k < static_cast<int>(waterState.size()) ? waterState[static_cast<size_t>(k)] : 0;
        ENG_ASSERT(v >= 0 && v <= MaxColour, "SetWater() takes colour ids 0 to 255");
        At(index, k) = static_cast<uint8_t>(v);
    }
}

int GameState::TopIndex(int t) const {
    for (int k = perNum - 1; k >= 0; --k)
        if (At(t, k) != 0)
            return k;
    return -1;
}

// The -1 of an empty tube makes this work without a special case: 4 - 1 - (-1) = 4, and a tube
// with two units gives 4 - 1 - 1 = 2.
int GameState::EmptyNum(int t) const {
    return perNum - 1 - TopIndex(t);
}

int GameState::TopNum(int t) const {
    int top = TopIndex(t);
    if (top < 0)
        return 0;
    const uint8_t colour = At(t, top);
    int n = 0;
    for (int k = top; k >= 0 && At(t, k) == colour; --k)
        ++n;
    return n;
}

bool GameState::IsTopSame(int i, int j) const {
    int ti = TopIndex(i);
    int tj = TopIndex(j);
    if (ti < 0 || tj < 0)
        return true;
    return At(i, ti) == At(j, tj);
}

int GameState::WaterColor(int t, int k) const {
    t = std::min(t, PipeNums() - 1);
    k = std::min(k, perNum - 1);
    return At(t, k);
}

void GameState::DoPour(int from, int to, int num) {
    DoPour(from, TopIndex(from) + 1, to, TopIndex(to) + 1, num);
}

// Swapping with slots that are empty both fills the target and clears the source. Moving 2 from
// 1,2,2,0 (filled 3) onto 2,0,0,0 (filled 1) leaves 1,0,0,0 and 2,2,2,0. Wrong fill counts would
// exchange colours instead.
void GameState::DoPour(int from, int fromFilled, int to, int toFilled, int num) {
    ENG_ASSERT(num <= fromFilled && toFilled + num <= perNum, "DoPour() moves more units than the tubes allow");
    for (int k = 0; k < num; ++k)
        std::swap(At(from, fromFilled - 1 - k), At(to, toFilled + k));
}

// Comparing with the bottom slot lets 0,0,0,0 pass and fails 1,1,0,0. A colour spread over two
// full tubes also counts as finished.
bool GameState::IsFinished() const {
    for (int t = 0; t < pipes; ++t) {
        const uint8_t first = At(t, 0);
        for (int k = 1; k < perNum; ++k)
            if (At(t, k) != first)
                return false;
    }
    return true;
}

void GameState::SwapPipe(int i, int j) {
    for (int k = 0; k < perNum; ++k)
        std::swap(At(i, k), At(j, k));
}

std::string GameState::ToString() const {
    std::string text;
    for (int t = 0; t < pipes; ++t) {
        for (int k = 0; k < perNum; ++k) {
            if (k > 0)
                text += ',';
            text += std::to_string(At(t, k));
        }
        text += ';';
    }
    return text;
}

std::string GameState::LogText() const {
    std::string text = "{";
    const int slots = pipes * perNum;
    for (int i = 0; i < slots; ++i) {
        if (i % perNum == 0)
            text += "{";
        text += std::to_string(state[static_cast<size_t>(i)]) + ",";
        if (i % perNum == perNum - 1)
            text += "}, ";
    }
    return text + "}";
}

void GameState::LogState() const {
    std::cout << LogText() << std::endl;
}

size_t GameState::Hash() const {
    // A word at a time: multiply, fold the high half down, so every slot moves every bit.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(pipes);
    // Three tubes take 12 bytes, so (12 + 7) / 8 = 2 words are read, the last 4 bytes being unused
    // zeros. The full array is 16 words, so rounding up never reads past it.
    const size_t words = Words(pipes);
    for (size_t w = 0; w < words; ++w) {
        uint64_t v;
        std::memcpy(&v, state.data() + w * 8, sizeof v);
        h = (h ^ v) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return static_cast<size_t>(h);
}

// The tube count is compared first because an extra empty tube adds nothing but zeros; the hash
// mixes the count in for the same reason.
bool GameState::operator==(const GameState& other) const {
    return pipes == other.pipes && std::memcmp(state.data(), other.state.data(), Words(pipes) * 8) == 0;
}

} // namespace AStar::Zembra
