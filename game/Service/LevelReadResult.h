#pragma once
// The outcome of a level read: a failure names the level kind, the line and the reason, and
// leaves the current level as it was.
#include <string>

struct [[nodiscard]] LevelReadResult {
    bool Ok = false;
    std::string Message;

    static LevelReadResult Success() { return {true, {}}; }
    static LevelReadResult Failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return Ok; }
};
