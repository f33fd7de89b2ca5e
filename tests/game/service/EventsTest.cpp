/*
 * Sends records through an event bus and compares what the handlers noted with the expected calls,
 * in order. A handler is identified by its owner and either a method or a name, so an equal one
 * built later can remove it. The tests cover duplicates, changes made to the list in the middle of
 * a send, a throwing handler and two record types with the same short name.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Service/Events.h"
#include "game/Service/ServiceEventData/CompletePipeData.h"
#include "game/Service/ServiceEventData/FocusSaveEvent.h"

using namespace Vortan::VFramework;
using ServiceEventData::CompletePipeData;

namespace {

struct Listener {
    std::vector<int> Seen;
    void OnComplete(const CompletePipeData& e) { Seen.push_back(e.pipeID); }
};

namespace other {
// Shares its short name with the included event but is a distinct type, as the last test needs.
struct FocusSaveEvent {};
} // namespace other

TEST(Events, SendingWithoutHandlersDoesNothing) {
    Events bus;
    bus.Send(CompletePipeData{1, 2, true});
    Listener l;
    bus.Register(&l, &Listener::OnComplete);
    bus.UnRegister(&l, &Listener::OnComplete);
    bus.Send(CompletePipeData{1, 2, true});
    EXPECT_TRUE(l.Seen.empty());
}

TEST(Events, FreshlyBuiltEqualHandlerRemovesOneRegistration) {
    Events bus;
    Listener l;
    bus.Register(&l, &Listener::OnComplete);
    bus.Register(&l, &Listener::OnComplete);
    bus.Send(CompletePipeData{7, 0, false});
    EXPECT_EQ(l.Seen, (std::vector<int>{7, 7}));

    // This handler is a new object that matches by owner and method. It removes one of the two
    // registrations, so 8 arrives once where 7 arrived twice.
    bus.UnRegister(EventHandler<CompletePipeData>(&l, &Listener::OnComplete));
    bus.Send(CompletePipeData{8, 0, false});
    EXPECT_EQ(l.Seen, (std::vector<int>{7, 7, 8}));

    Listener other;
    bus.UnRegister(&other, &Listener::OnComplete); // not registered: nothing happens
    bus.UnRegister(&l, &Listener::OnComplete);
    bus.Send(CompletePipeData{9, 0, false});
    EXPECT_EQ(l.Seen, (std::vector<int>{7, 7, 8}));
}

TEST(Events, ReentrancyAddedMissTheSendRemovedAreSkipped) {
    Events bus;
    std::vector<std::string> calls;
    EventHandler<CompletePipeData> late(&calls, "late", [&](const CompletePipeData&) { calls.push_back("late"); });
    EventHandler<CompletePipeData> victim(&calls, "victim", [&](const CompletePipeData&) { calls.push_back("victim"); });
    EventHandler<CompletePipeData> self(&calls, "self", [&](const CompletePipeData&) {
        calls.push_back("self");
        // Owner and name are enough for the match, so the callable can be null.
        bus.UnRegister(EventHandler<CompletePipeData>(&calls, "self", nullptr));
    });
    bus.Register(EventHandler<CompletePipeData>(&calls, "first", [&](const CompletePipeData&) {
        calls.push_back("first");
        bus.Register(late);
        bus.UnRegister(victim);
    }));
    bus.Register(self);
    bus.Register(victim);

    bus.Send(CompletePipeData{});
    // Added during the send: missed; removed before its turn: skipped; removed itself: was called.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));

    calls.clear();
    // "first" registers late again during this send, but that new entry misses it too, so late is
    // called once, through the entry from the first send.
    bus.Send(CompletePipeData{});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Events, HandlerErrorStopsTheSendAndReachesTheSender) {
    Events bus;
    int after = 0;
    bus.Register(EventHandler<FocusSaveEvent>(&after, "throw", [](const FocusSaveEvent&) { throw std::runtime_error("x"); }));
    bus.Register(EventHandler<FocusSaveEvent>(&after, "after", [&](const FocusSaveEvent&) { ++after; }));
    // The exception passes through Send to the caller, and the handler registered after the
    // throwing one is not reached.
    EXPECT_THROW(bus.Send(FocusSaveEvent{}), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(Events, TwoRecordTypesOfOneShortNameCannotShareABus) {
    Events bus;
    bus.Register(EventHandler<FocusSaveEvent>(&bus, "a", [](const FocusSaveEvent&) {}));
    // The clash is reported on sending, even though no handler was registered for this second
    // type.
    EXPECT_THROW(bus.Send(other::FocusSaveEvent{}), std::logic_error);
}

} // namespace
