/*
 * Checks that signals keep calling the right slots while connections change: slot objects die,
 * disconnect, get copied, or are connected from another thread. Most tests share one log, which
 * the fixture owns and the slot objects append to through a pointer. Comparing the whole vector
 * checks at once which slots ran, how often, and in what order. Slot objects are locals of the
 * test body, so they are gone before the fixture's log is.
 */
#include "jingle/sigslot/sigslot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Appends "<name>:<args>" to a shared log.
class Slot : public sigslot::has_slots<> {
 public:
  Slot(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Zero() { log_->push_back(name_); }
  void One(int a) { log_->push_back(name_ + ":" + std::to_string(a)); }
  void Two(const std::string& s, int a) { log_->push_back(name_ + ":" + s + std::to_string(a)); }
  void Five(int a, int b, int c, int d, int e) {
    // Logs only the sum, so arguments 1 to 5 appear as 15.
    log_->push_back(name_ + ":" + std::to_string(a + b + c + d + e));
  }

 protected:
  std::vector<std::string>* log_;
  std::string name_;
};

class SigslotTest : public ::testing::Test {
 protected:
  std::vector<std::string> log_;
};

TEST_F(SigslotTest, EmitCallsSlotsInConnectionOrderWithTheArguments) {
  Slot a(&log_, "a"), b(&log_, "b");
  sigslot::signal1<int> one;
  // b connects first although a is declared first, so "b:7" before "a:7" can only come from
  // connection order.
  one.connect(&b, &Slot::One);
  one.connect(&a, &Slot::One);
  one(7);
  one.emit(8);
  sigslot::signal2<const std::string&, int> two;
  two.connect(&a, &Slot::Two);
  two("x", 1);
  sigslot::signal5<int, int, int, int, int> five;
  five.connect(&b, &Slot::Five);
  five(1, 2, 3, 4, 5);
  EXPECT_EQ(log_, (std::vector<std::string>{"b:7", "a:7", "b:8", "a:8", "a:x1", "b:15"}));
}

TEST_F(SigslotTest, ADestroyedSlotObjectIsNeverCalled) {
  sigslot::signal0<> sig;
  auto gone = std::make_unique<Slot>(&log_, "gone");
  Slot stays(&log_, "stays");
  sig.connect(gone.get(), &Slot::Zero);
  sig.connect(&stays, &Slot::Zero);
  // Dies while still connected; its has_slots base must take the connection out of sig, so the
  // count falls from 2 to 1.
  gone.reset();
  sig();
  EXPECT_EQ(log_, (std::vector<std::string>{"stays"}));
  EXPECT_EQ(sig.connection_count(), 1u);
}

TEST_F(SigslotTest, ASlotObjectOutlivesItsSignal) {
  Slot slot(&log_, "s");
  {
    // The inner scope ends first, so the signal has to make slot forget it.
    sigslot::signal0<> sig;
    sig.connect(&slot, &Slot::Zero);
  }
  // slot's destructor must not touch the dead signal (checked by ASan)
}

TEST_F(SigslotTest, DisconnectCutsOnlyThatObject) {
  Slot a(&log_, "a"), b(&log_, "b");
  sigslot::signal0<> sig;
  sig.connect(&a, &Slot::Zero);
  sig.connect(&b, &Slot::Zero);
  sig.disconnect(&a);
  sig();
  EXPECT_EQ(log_, (std::vector<std::string>{"b"}));
  sig.disconnect_all();
  EXPECT_TRUE(sig.is_empty());
}

// Changes the connections of the signal it is called from.
class Meddler : public Slot {
 public:
  using Slot::Slot;
  void DisconnectOther() {
    log_->push_back(name_);
    sig->disconnect(other);
  }
  void DeleteOther() {
    log_->push_back(name_);
    doomed.reset();
  }
  void ConnectMore() {
    log_->push_back(name_);
    // Connects in the middle of an emit, so the list being walked grows.
    sig->connect(other, &Slot::Zero);
  }
  sigslot::signal0<>* sig = nullptr;
  Slot* other = nullptr;
  std::unique_ptr<Slot> doomed;
};

TEST_F(SigslotTest, SlotsDisconnectedOrDeletedDuringEmitAreSkipped) {
  sigslot::signal0<> sig;
  Meddler m(&log_, "m");
  Slot victim(&log_, "victim");
  m.sig = &sig;
  m.other = &victim;
  m.doomed = std::make_unique<Slot>(&log_, "doomed");
  // Both meddling slots connect ahead of their targets, so the emit has not yet reached victim or
  // doomed when they are cut. The log gets one "m" from each of the two methods.
  sig.connect(&m, &Meddler::DisconnectOther);
  sig.connect(&m, &Meddler::DeleteOther);
  sig.connect(&victim, &Slot::Zero);
  sig.connect(m.doomed.get(), &Slot::Zero);
  sig();
  EXPECT_EQ(log_, (std::vector<std::string>{"m", "m"}));
}

TEST_F(SigslotTest, SlotsConnectedDuringEmitRunFromTheNextEmit) {
  sigslot::signal0<> sig;
  Meddler m(&log_, "m");
  Slot late(&log_, "late");
  m.sig = &sig;
  m.other = &late;
  sig.connect(&m, &Meddler::ConnectMore);
  sig();
  EXPECT_EQ(log_, (std::vector<std::string>{"m"}));
  // Without this the second emit would run ConnectMore again and log another "m".
  sig.disconnect(&m);
  sig();
  EXPECT_EQ(log_, (std::vector<std::string>{"m", "late"}));
}

TEST_F(SigslotTest, CopiedSlotObjectsAndSignalsKeepTheirConnections) {
  sigslot::signal1<int> sig;
  Slot a(&log_, "a");
  sig.connect(&a, &Slot::One);
  // The copy joins sig by itself, so one emit of 1 logs "a:1" twice; sig_copy then takes over both
  // connections and logs "a:2" twice.
  Slot copy(a);  // same name, connected too
  sig(1);
  sigslot::signal1<int> sig_copy(sig);
  sig_copy(2);
  EXPECT_EQ(log_, (std::vector<std::string>{"a:1", "a:1", "a:2", "a:2"}));
}

class SingleThreadedSlot : public sigslot::has_slots<sigslot::single_threaded> {
 public:
  void On(int v) { value = v; }
  int value = 0;
};

TEST_F(SigslotTest, PoliciesMixAndRepeatersForward) {
  sigslot::signal1<int> source;
  sigslot::repeater1<int> repeater;
  // Makes the repeater a slot of source, so 42 travels from source through repeater to slot. After
  // stop, the 1 gets no further than source and the value stays 42.
  repeater.repeat(source);
  SingleThreadedSlot slot;
  repeater.connect(&slot, &SingleThreadedSlot::On);
  source(42);
  EXPECT_EQ(slot.value, 42);
  repeater.stop(source);
  source(1);
  EXPECT_EQ(slot.value, 42);
}

TEST_F(SigslotTest, ConnectingFromAnotherThreadWhileEmittingIsSafe) {
  sigslot::signal0<> sig;
  struct Counter : sigslot::has_slots<> {
    void On() { ++n; }
    std::atomic<int> n{0};
  };
  Counter always, churned;  // both outlive the emitting
  // Never disconnected, so it must count exactly one call per emit however the churn interleaves.
  // The calls churned gets depend on timing and are not checked.
  sig.connect(&always, &Counter::On);
  std::atomic<bool> stop{false};
  std::thread churn([&] {
    while (!stop) {
      sig.connect(&churned, &Counter::On);
      sig.disconnect(&churned);
    }
  });
  for (int i = 0; i < 20000; ++i) sig();
  // Must come before join, or the churn loop would never end.
  stop = true;
  churn.join();
  EXPECT_EQ(always.n.load(), 20000);
}

}  // namespace
