/*
 * Builds one log line such as "Assertion failed: bad size (n > 0) at a.cpp:12", then throws an
 * AssertionError carrying the message alone.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

namespace eng {

void AssertFailed(const char* condition, std::string_view message, const char* file, int line) {
    std::string text = "Assertion failed: ";
    text += message;
    text += " (";
    text += condition;
    text += ") at ";
    text += file;
    text += ":";
    text += std::to_string(line);
    Log::Error(text);
    throw AssertionError(std::string(message));
}

} // namespace eng
