/*
 * Checks what a signal does when its listeners change during a send, and that a scoped connection
 * drops its listener at the end of its scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Signal.h"

using namespace eng;

TEST(Signal, ListenerAddedDuringSendMissesThatSend) {
    Signal<int> s;
    std::vector<int> calls;
    s.AddListener([&](int v) {
        calls.push_back(v);
        s.AddListener([&](int w) { calls.push_back(100 + w); });
    });
    s.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    s.Invoke(2);
    // The first listener runs and adds another; the one added in the first send now runs too.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 102}));
}

TEST(Signal, ListenerRemovedDuringSendIsSkipped) {
    Signal<> s;
    int second = 0;
    SignalConnectionId secondId = 0;
    // The id is captured by reference because it is known only once the second listener has been
    // added, on the next line.
    s.AddListener([&] { s.RemoveListener(secondId); });
    secondId = s.AddListener([&] { ++second; });
    s.Invoke();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(s.ListenerCount(), 1u);
}

TEST(Signal, ScopedConnectionRemovesItsListener) {
    Signal<> s;
    int n = 0;
    {
        ScopedConnection<> c(s, s.AddListener([&] { ++n; }));
        s.Invoke();
    }
    s.Invoke();
    EXPECT_EQ(n, 1);
    // Removing an id that matches no listener reports false.
    EXPECT_FALSE(s.RemoveListener(12345));
}
