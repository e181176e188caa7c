/*
 * Pins down the rules of the event bus: callbacks run in the order they were registered, and a
 * post works on the list as it stood when the post began. Listeners append to one shared list of
 * calls, so a test compares both who ran and in which order. Removal depends on callback equality,
 * which the first test covers: a bound method is equal by object and method, a wrapped function
 * just to its own copies.
 */
#include "core/event_bus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace convoy {
namespace {

using ::testing::ElementsAre;

using Calls = std::vector<std::string>;

// A subscriber with handler methods, the way views subscribe.
struct Listener {
    Calls* calls;
    std::string name;
    void OnEvent(const EventPayload& payload) {
        // The number is added just for an int payload: listener "a" writes "a7" for 7 and plain
        // "a" for an empty payload.
        calls->push_back(
            name + (std::holds_alternative<int>(payload) ? std::to_string(std::get<int>(payload)) : ""));
    }
    // A handler may take no payload; Bind accepts both forms, and the "!" tells them apart in the
    // list.
    void OnBare() { calls->push_back(name + "!"); }
};

TEST(EventCallback, SameMethodOnSameObjectMatchesHoweverOftenItIsMade) {
    Calls calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    // Two separately wrapped functions are unequal even when their bodies match, so whoever wants
    // to remove one later has to keep a copy.
    const auto lambda = EventCallback::Of([](const EventPayload&) {});
    const auto copy = lambda;
    const struct {
        const char* why;
        EventCallback left, right;
        bool equal;
    } cases[] = {
        {"rebound method", EventCallback::Bind<&Listener::OnEvent>(&a),
         EventCallback::Bind<&Listener::OnEvent>(&a), true},
        {"other object", EventCallback::Bind<&Listener::OnEvent>(&a),
         EventCallback::Bind<&Listener::OnEvent>(&b), false},
        {"other method", EventCallback::Bind<&Listener::OnEvent>(&a),
         EventCallback::Bind<&Listener::OnBare>(&a), false},
        {"copy of a function callback", lambda, copy, true},
        {"a second function callback", lambda, EventCallback::Of([](const EventPayload&) {}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.left == c.right, c.equal);
    }
}

class EventBusTest : public ::testing::Test {
  protected:
    // Makes a new callback on each call, so the Remove calls below work through equality and not
    // by passing the same object.
    EventCallback handler(Listener& listener) { return EventCallback::Bind<&Listener::OnEvent>(&listener); }

    EventBus bus;
    Calls calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
};

TEST_F(EventBusTest, PostRunsCallbacksInRegistrationOrderWithThePayload) {
    bus.Register("coins", handler(a));
    bus.Register("coins", EventCallback::Bind<&Listener::OnBare>(&b));
    // Registering an equal callback again is not merged with the first; the handler runs twice for
    // each post.
    bus.Register("coins", handler(a));
    bus.Post("coins", 7);
    EXPECT_THAT(calls, ElementsAre("a7", "b!", "a7"));
}

TEST_F(EventBusTest, PostingANeverRegisteredKeyChangesNothing) {
    bus.Post("nobody", {});
    EXPECT_FALSE(bus.HasKey("nobody"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, EmptiedKeyStaysUntilThePostThatRemovesIt) {
    bus.Register("coins", handler(a));
    bus.Remove("coins", handler(a));
    EXPECT_TRUE(bus.HasKey("coins"));
    EXPECT_EQ(bus.CallbackCount("coins"), 0u);
    // Removing the last callback leaves the key with an empty list. The next post finds nothing to
    // run and deletes the key, after which registering starts afresh.
    bus.Post("coins", {});
    EXPECT_FALSE(bus.HasKey("coins"));
    bus.Register("coins", handler(a));
    bus.Post("coins", 1);
    EXPECT_THAT(calls, ElementsAre("a1"));
}

TEST_F(EventBusTest, RemoveTakesTheMostRecentMatchingRegistrationOnly) {
    bus.Register("k", handler(a));
    bus.Register("k", handler(b));
    bus.Register("k", handler(a));
    // The list is a, b, a. Taking the last leaves a, b and so "a0", "b0"; taking the first would
    // have given "b0", "a0".
    bus.Remove("k", handler(a));
    bus.Remove("absent", handler(a));
    bus.Post("k", 0);
    EXPECT_THAT(calls, ElementsAre("a0", "b0"));
}

TEST_F(EventBusTest, ChangesMadeDuringAPostCountFromTheNextPost) {
    EventCallback self = EventCallback::Of([](const EventPayload&) {});
    // The function captures self by reference because it needs its own callback for Remove. The
    // variable therefore gets a placeholder first, and holds the final callback by the time a post
    // runs it.
    self = EventCallback::Of([this, &self](const EventPayload&) {
        calls.push_back("self");
        bus.Remove("k", self);
        bus.Register("k", handler(b));
    });
    bus.Register("k", self);
    bus.Register("k", handler(a));
    // The first post runs self and a, though self removes itself and adds b meanwhile. The list is
    // then a, b, which is what the second post runs.
    bus.Post("k", 1);
    EXPECT_THAT(calls, ElementsAre("self", "a1")) << "the remover still ran, and the newcomer waited";
    calls.clear();
    bus.Post("k", 2);
    EXPECT_THAT(calls, ElementsAre("a2", "b2"));
}

TEST_F(EventBusTest, PostsMayNestAndCallbacksMayClearTheBus) {
    bus.Register("outer", EventCallback::Of([this](const EventPayload&) {
                     // The inner post finishes before the outer one goes on, so "b5" comes first.
                     // Clear then empties the bus, yet a still receives 1, because the outer post
                     // already had its callbacks.
                     bus.Post("inner", 5);
                     bus.Clear();
                 }));
    bus.Register("outer", handler(a));
    bus.Register("inner", handler(b));
    bus.Post("outer", 1);
    EXPECT_THAT(calls, ElementsAre("b5", "a1"));
    EXPECT_FALSE(bus.HasKey("outer"));
}

TEST_F(EventBusTest, AThrowingCallbackStopsThePostAndReachesThePoster) {
    bus.Register("k", handler(a));
    bus.Register("k",
                 EventCallback::Of([](const EventPayload&) { throw std::runtime_error("bad handler"); }));
    bus.Register("k", handler(b));
    // The exception passes through Post to its caller. Callbacks before the throwing one have run,
    // and b after it is skipped.
    EXPECT_THROW(bus.Post("k", 3), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("a3"));
}

}  // namespace
}  // namespace convoy
