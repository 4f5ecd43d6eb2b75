#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

namespace brenlow {
namespace {

struct Counter : Owner {
    void count() { ++calls; }
    void addUp(int amount) { calls += amount; }
    int calls = 0;
};

TEST(Signal, KeepsOneOfTheSameHandlerAndTellsMethodsApart) {
    Signal<int> signal;
    Counter counter;
    signal.add(&counter, &Counter::addUp);
    signal.add(&counter, &Counter::addUp);
    signal.add(&counter, &Counter::count);
    signal.dispatch(10);
    EXPECT_EQ(counter.calls, 11);

    signal.remove(&counter, &Counter::addUp);
    signal.dispatch(10);
    EXPECT_EQ(counter.calls, 12);
}

TEST(Signal, MayBeChangedOrDestroyedWhileItDispatches) {
    auto signal = std::make_unique<Signal<>>();
    Owner owner;
    Counter removed, added;
    signal->add(owner, [&] {
        signal->remove(removed);
        signal->add(&added, &Counter::count);
    });
    signal->add(&removed, &Counter::count);
    signal->dispatch();
    EXPECT_EQ(removed.calls + added.calls, 0);

    signal->removeAll();
    signal->add(owner, [&] { signal.reset(); });
    signal->add(&added, &Counter::count);
    signal->dispatch();
    EXPECT_EQ(added.calls, 0);
}

TEST(Signal, ForgetsOwnersThatAreGoneAndPinsTheOneItCalls) {
    Signal<> signal;
    int calls = 0;
    Owner renewed;
    signal.add(renewed, [&] { calls += 100; });
    renewed.renew();
    signal.add(Owner(), [&] { calls += 100; });

    auto shared = std::make_shared<Counter>();
    signal.add(*shared, [&, self = shared.get()] {
        shared.reset();
        calls += ++self->calls;
    });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, HandsTypedEventsToListenersOfTheirTypeOnce) {
    struct Scored : Event {
        explicit Scored(int points) : Event("scored"), points(points) {}
        int points;
    };
    struct Board : Owner {
        void onScored(Scored& event) { total += event.points; }
        int total = 0;
    } board;

    EventDispatcher game;
    game.addEventListener("scored", &board, &Board::onScored);
    game.addEventListener("scored", &board, &Board::onScored);
    game.dispatchEventWith("other");
    game.dispatchEvent(Scored(3));
    game.removeEventListener("scored", &board, &Board::onScored);
    game.dispatchEvent(Scored(4));
    EXPECT_EQ(board.total, 3);
}

} // namespace
} // namespace brenlow
