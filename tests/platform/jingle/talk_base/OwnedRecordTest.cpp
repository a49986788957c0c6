/*
 * Checks a copyable holder for one heap record: its copies share the record, the first Take
 * through one of them hands it to the caller, and a record nobody took is freed along with the
 * carriers. Deletions are counted through a pointer to a local int, so a leak or a double delete
 * shows as a wrong total.
 */
#include "jingle/talk_base/OwnedRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Counted {
  explicit Counted(int* freed) : freed_(freed) {}
  ~Counted() { ++*freed_; }
  int* freed_;
};

TEST(OwnedRecordTest, TheFirstTakeGetsTheRecordAndCopiesShareIt) {
  int freed = 0;
  talk_base::OwnedRecord<Counted> held(new Counted(&freed));
  const talk_base::OwnedRecord<Counted> copy = held;
  EXPECT_EQ(copy.get(), held.get());
  std::unique_ptr<Counted> taken(copy.Take());
  ASSERT_TRUE(taken);
  EXPECT_EQ(held.Take(), nullptr);
  EXPECT_EQ(held.get(), nullptr);
  EXPECT_EQ(freed, 0);
  taken.reset();
  EXPECT_EQ(freed, 1);
}

TEST(OwnedRecordTest, AFunctionDroppedUnrunFreesItsRecordOnce) {
  int freed = 0;
  {
    const talk_base::OwnedRecord<Counted> held(std::make_unique<Counted>(&freed));
    std::function<void()> job = [held] { delete held.Take(); };
    std::function<void()> copy = job;  // queues copy what they hold
    EXPECT_EQ(freed, 0);
  }
  // Three carriers of one record (held and the captures in job and copy) are gone, yet the count
  // rises by 1, not 3.
  EXPECT_EQ(freed, 1);
  // Run once: freed by the receiver, not again by the carrier.
  {
    const talk_base::OwnedRecord<Counted> held(new Counted(&freed));
    std::function<void()> job = [held] { delete held.Take(); };
    job();
    EXPECT_EQ(freed, 2);
  }
  EXPECT_EQ(freed, 2);
}

TEST(OwnedRecordTest, EmptyAndVoidCarriersHoldNothing) {
  talk_base::OwnedRecord<int> empty;
  EXPECT_EQ(empty.Take(), nullptr);
  talk_base::OwnedRecord<void> nothing(nullptr);
  EXPECT_EQ(nothing.Take(), nullptr);
}

}  // namespace
