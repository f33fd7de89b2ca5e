#pragma once
// Asserts for programmer errors. A failed assert logs its message and throws AssertionError,
// so a test can see it (EXPECT_THROW) and a game build stops at the first broken invariant.
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

class AssertionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void AssertFailed(const char* condition, std::string_view message, const char* file, int line);

} // namespace eng

#define ENG_ASSERT(condition, message)                                              \
    do {                                                                            \
        if (!(condition))                                                           \
            ::eng::AssertFailed(#condition, (message), __FILE__, __LINE__);         \
    } while (false)
