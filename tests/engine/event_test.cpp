/*
 * Checks the order in which an event calls its handlers and what happens when they change the
 * event during a raise. Two listeners append to one shared string, so the string shows who was
 * called and when. A handler is known by its owner and method together, which is why one listener
 * can hold several.
 */
#include "engine/event.h"

#include "support/client_test.h"

namespace Corvane {
namespace {

struct Listener : Trackable {
    Listener(std::string& calls, char name) : calls(calls), name(name) {}
    void Hear() { calls += name; }
    void HearNumber(int number) { calls += std::to_string(number); }

    std::string& calls;
    char name;
};

class Events : public testing::Test {
protected:
    std::string calls;
    Listener a{calls, 'a'}, b{calls, 'b'};
    Event<int> event;
};

TEST_F(Events, AddingAgainMovesAHandlerToTheEnd) {
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::HearNumber);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Raise(7);
    EXPECT_EQ(calls, "7ba");
}

// In the first raise the lambda runs alone: b is removed, d is destroyed and a's Hear is too new.
// In the second, adding Hear again does not stop it from being called once.
TEST_F(Events, ARaiseSkipsHandlersRemovedOrDestroyedDuringItAndThoseAdded) {
    auto doomed = std::make_unique<Listener>(calls, 'd');
    event.Add(&a, [&] {
        event.Remove(&b, &Listener::Hear);
        event.Add(&a, &Listener::Hear);
        doomed.reset();
    });
    event.Add(&b, &Listener::Hear);
    event.Add(doomed.get(), &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(calls, "");
    event.Raise(2);
    EXPECT_EQ(calls, "a");
}

// The nested raise of 1 reaches b before the outer 0 does, which gives "10". At depth 2 the event
// is gone, so b hears nothing.
TEST_F(Events, AHandlerMayRaiseAgainOrDestroyTheEvent) {
    auto owned = std::make_unique<Event<int>>();
    owned->Add(&a, [&](int depth) { depth == 0 ? owned->Raise(1) : depth == 2 ? owned.reset() : void(); });
    owned->Add(&b, &Listener::HearNumber);
    owned->Raise(0);
    owned->Raise(2);
    EXPECT_EQ(calls, "10");
}

TEST_F(Events, AFailureReachesTheRaiserAndStopsTheLaterHandlers) {
    event.Add(&a, [](int number) { (void)std::vector{1}.at(number); });
    event.Add(&b, &Listener::Hear);
    EXPECT_THROW(event.Raise(5), std::out_of_range);
    event.Raise(0);
    EXPECT_EQ(calls, "b");
}

}  // namespace
}  // namespace Corvane
