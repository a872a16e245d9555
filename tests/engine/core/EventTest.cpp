/*
 * Tests how handles and events cope when targets vanish, and when listeners are added, removed,
 * throw or destroy the event during a raise. Counter sums up what reaches it, so its total shows
 * which listeners ran.
 */
#include "engine/core/Event.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

struct Counter : Owner {
    void Add(int amount) { total += amount; }
    void AddOne() { ++total; }
    int total = 0;
};

TEST(Handle, ReadsAsEmptyAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Handle<Counter> handle = *counter;
    handle->AddOne();
    counter.reset();

    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_THROW(handle->AddOne(), std::logic_error);
}

TEST(Event, ListenerIsRemovedByOwnerAndMethodAndDroppedWithItsOwner) {
    Event<int> event;
    Counter stays, leaves;
    auto dies = std::make_unique<Counter>();
    for (Counter* counter : {&stays, &leaves, dies.get()}) {
        event.Add(*counter, &Counter::Add);
        event.Add(*counter, &Counter::AddOne);
    }
    event.Remove(leaves, &Counter::Add);
    dies.reset();
    event.Raise(10);

    // 10 through Add and 1 through AddOne; the next counter has lost its Add and gets just the 1.
    EXPECT_EQ(stays.total, 11);
    EXPECT_EQ(leaves.total, 1);
}

TEST(Event, ChangesDuringARaiseSkipTheRemovedAndHoldBackTheAdded) {
    Event<int> event;
    Counter removed, added;
    // Added first, this listener removes `removed` before its turn comes. `added` joins during the
    // first raise but hears only the second; a total of 11 would mean that the first had reached
    // it.
    event.Add(Process(), [&] {
        event.Remove(removed, &Counter::Add);
        event.Add(added, &Counter::Add);
    });
    event.Add(removed, &Counter::Add);

    event.Raise(1);
    event.Raise(10);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(added.total, 10);
}

TEST(Event, MayBeDestroyedByItsOwnListener) {
    auto event = std::make_unique<Event<>>();
    Counter counter;
    // The event is destroyed while Raise is still running, so Raise must not touch the event's
    // members once this listener returns, nor call the next one.
    event->Add(counter, [&] { event.reset(); });
    event->Add(counter, &Counter::AddOne);
    event->Raise();
    EXPECT_EQ(counter.total, 0);
}

TEST(Event, ListenerThatThrowsIsLoggedAndTheNextStillRuns) {
    LogWatch log;
    log.allowExceptions = true;
    Event<> event;
    Counter counter;
    event.Add(counter, [] { throw std::runtime_error("broken listener"); });
    event.Add(counter, &Counter::AddOne);
    event.Raise();

    EXPECT_TRUE(log.Contains("broken listener"));
    EXPECT_EQ(counter.total, 1);
}

}  // namespace
}  // namespace huevella
