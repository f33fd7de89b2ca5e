#pragma once
// A handler for the errors nobody awaited (a throwing hook, a faulted detached task): it keeps
// their messages and fails the running test unless the test said it expects them. The fixture
// that installs it owns the list and the flag.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace eng::test {

// `expected` is read when an error arrives, so a test may set it after the fixture is built.
inline std::function<void(std::exception_ptr)> CollectUnhandled(std::vector<std::string>& messages,
                                                                const bool& expected, std::string label) {
    return [&messages, &expected, label = std::move(label)](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            messages.push_back(e.what());
        } catch (...) {
            messages.push_back("unknown exception");
        }
        if (!expected)
            ADD_FAILURE() << label << ": " << messages.back();
    };
}

} // namespace eng::test
